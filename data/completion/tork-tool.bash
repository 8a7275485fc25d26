# bash completion for tork-tool
# The commands, their options, the options' values and the commands' words are read from the
# tool's own --help, so a new command or option completes without a change here.

_tork_tool_help()
{
    LC_ALL=C QT_QPA_PLATFORM=offscreen "$@" 2>/dev/null
}

_tork_tool()
{
    local cur prev words cword
    _init_completion || return
    local tool=$1

    if ((cword == 1)); then
        local commands
        commands=$(_tork_tool_help "$tool" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z-]*\) .*/\1/p')
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${words[1]} help valued
    help=$(_tork_tool_help "$tool" "$command" --help)
    # The options that take a value, each with its placeholder: "  --out <FILE>  ..." -> "--out FILE".
    valued=$(sed -n 's/^  \(-[a-z], \)\{0,1\}\(--[a-z-]*\) <\([A-Za-z]*\)>.*/\2 \3/p' <<<"$help")

    local placeholder
    placeholder=$(awk -v option="$prev" '$1 == option { print $2 }' <<<"$valued")
    case $placeholder in
        DIR) _filedir -d; return ;;
        FILE) _filedir; return ;;
        ?*) return ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_parse_help - <<<"$help")" -- "$cur"))
        return
    fi

    # The first word after the command: an action named in the usage line
    # ("db upgrade | db check | db backup DEST"), or one of the values the help lists for a
    # placeholder there ("KIND is one of: bar, slope, ...").
    local i positional=0
    for ((i = 2; i < cword; i++)); do
        if awk -v option="${words[i]}" '$1 == option { found = 1 } END { exit !found }' <<<"$valued"; then
            ((i++))
        elif [[ ${words[i]} != -* ]]; then
            ((positional++))
        fi
    done
    if ((positional == 0)); then
        local choices="" name first rest
        while read -r name first rest; do
            [[ $name == "$command" ]] || continue
            if [[ $first =~ ^[a-z][a-z-]*$ ]]; then
                # An action the usage line names twice ("db connect URL | db connect --local") is offered once.
                [[ " $choices " == *" $first "* ]] || choices+=" $first"
            elif [[ $first =~ ^[A-Z]+$ ]]; then
                choices+=" $(sed -n "s/.*$first is one of: \([^.]*\)\..*/\1/p" <<<"$help" | tr -d ',')"
            fi
        done < <(sed -n 's/^Usage: tork-tool //p' <<<"$help" | tr '|' '\n')
        if [[ -n ${choices// /} ]]; then
            COMPREPLY=($(compgen -W "$choices" -- "$cur"))
            return
        fi
    fi
    _filedir
}
complete -F _tork_tool tork-tool
