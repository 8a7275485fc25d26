#!/usr/bin/env bash
# The bash completion of tork-tool, driven as bash drives it on a TAB, against the built tool.
#   bash completion_test.sh COMPLETION_FILE TORK_TOOL
set -uo pipefail

completion=$(realpath "$1") tool=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_RUNTIME_DIR="$work"
mkdir -p "$work/bin" "$work/cwd/folder"
ln -s "$tool" "$work/bin/tork-tool"
touch "$work/cwd/m.json"
export PATH="$work/bin:$PATH"
cd "$work/cwd" || exit 1

# shellcheck source=/dev/null
source /usr/share/bash-completion/bash_completion
# shellcheck source=/dev/null
source "$completion" || exit 1

# What a TAB at the end of LINE offers, sorted, on one line.
offered() {
    local line=$1
    COMP_LINE=$line
    COMP_POINT=${#line}
    read -ra COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _tork_tool tork-tool "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

passed=0
failed=0
# line | what the TAB must offer
while IFS='|' read -r line expected; do
    [[ -z $line || $line == \#* ]] && continue
    got=$(offered "$line")
    if [ "$got" = "$expected" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: \"$line\" offers \"$got\", expected \"$expected\""
    fi
done <<'CASES'
# The commands and the tool's own options.
tork-tool d|db device
tork-tool se|settings
tork-tool --v|--version
# The action words of a command, from its usage line.
tork-tool db |backup check connect migrate-to restore upgrade
tork-tool db c|check connect
tork-tool settings |set show
tork-tool device |probe
# A placeholder's values, from the command's help.
tork-tool chart b|balance-qiblood balance-yinyang bar body-energy
tork-tool chart --out x.png f|five-elements
# Options, also after the action word.
tork-tool chart --v|--variant
tork-tool db upgrade --p|--program-folder
tork-tool analyze --st|--stored
# Values of options: a folder, a file, or nothing to offer.
tork-tool db check --program-folder |folder
tork-tool chart bar --out |folder m.json
tork-tool analyze --stored |
# After the action word come files.
tork-tool chart bar |folder m.json
CASES

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
