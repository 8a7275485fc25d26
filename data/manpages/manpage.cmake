# Writes one compressed manual page with help2man from a program's own --help and a
# hand-written include file. With COMMANDS set, the program is tork-tool: each command listed
# by "tork-tool --help" adds its own --help to a section COMMANDS.
#   cmake -DPROGRAM=<file> -DINCLUDE=<file.h2m> -DOUTPUT=<page.1.gz> -DWORK=<dir>
#         -DVERSION=<version> -DDATE=<YYYY-MM-DD> [-DCOMMANDS=ON] -P manpage.cmake

foreach(var PROGRAM INCLUDE OUTPUT WORK VERSION DATE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "manpage.cmake needs -D${var}=...")
  endif()
endforeach()
get_filename_component(name "${PROGRAM}" NAME)
get_filename_component(dir "${PROGRAM}" DIRECTORY)
file(MAKE_DIRECTORY "${WORK}")

# The programs run without a screen and without the builder's settings.
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LC_ALL} C.UTF-8)
# Called by name, so that the usage lines show the name and not the build folder.
set(ENV{PATH} "${dir}:$ENV{PATH}")

function(run_help out)
  execute_process(COMMAND "${PROGRAM}" ${ARGN}
                  OUTPUT_VARIABLE text ERROR_QUIET RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${name} ${ARGN} failed (${status})")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Text from a program as roff: backslashes escaped, no line read as a request, hyphens kept
# as hyphens (minus signs) in option names.
function(roff_text out text)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(includes --include "${INCLUDE}")
if(COMMANDS)
  run_help(overview --help)
  string(REGEX MATCH "Commands:\n(.*)\n\n" _ "${overview}")
  string(REPLACE "\n" ";" command_lines "${CMAKE_MATCH_1}")
  set(section "[COMMANDS]\n")
  foreach(line ${command_lines})
    if(NOT line MATCHES "^  ([a-z-]+) +(.*)$")
      continue()
    endif()
    set(command "${CMAKE_MATCH_1}")
    run_help(help "${command}" --help)
    # "Usage: tork-tool <synopsis>", a blank line, the description, a blank line, "Options:".
    string(REGEX MATCH "^Usage: ([^\n]*)\n\n(.*)\nOptions:\n(.*)$" _ "${help}")
    if(NOT CMAKE_MATCH_COUNT EQUAL 3)
      message(FATAL_ERROR "${name} ${command} --help has no usage line and options")
    endif()
    roff_text(synopsis "${CMAKE_MATCH_1}")
    roff_text(description "${CMAKE_MATCH_2}")
    set(options "${CMAKE_MATCH_3}")
    string(STRIP "${description}" description)
    string(REPLACE "\n" "\n.br\n" description "${description}")
    string(APPEND section ".SS ${command}\n.B ${synopsis}\n.PP\n${description}\n")
    # Option lines start with two blanks and a dash; deeper indented lines continue the text.
    # The options every command shares are described once, above.
    string(REPLACE "\n" ";" option_lines "${options}")
    set(skip TRUE)
    foreach(option_line ${option_lines})
      if(option_line MATCHES "^  (-[^ ]+( <[^>]+>)?(, -[^ ]+( <[^>]+>)?)?)  +(.*)$")
        set(spec "${CMAKE_MATCH_1}")
        set(text "${CMAKE_MATCH_5}")
        set(skip FALSE)
        if(spec MATCHES "^--program-folder|^-h, --help|^--help-all")
          set(skip TRUE)
          continue()
        endif()
        roff_text(spec "${spec}")
        roff_text(text "${text}")
        string(REGEX REPLACE "<([^>]+)>" "\\\\fI\\1\\\\fR" spec "${spec}")
        string(APPEND section ".TP\n\\fB${spec}\\fR\n${text}\n")
      elseif(NOT skip AND option_line MATCHES "^ +([^ ].*)$")
        roff_text(text "${CMAKE_MATCH_1}")
        string(APPEND section "${text}\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE "${WORK}/${name}-commands.h2m" "${section}")
  list(APPEND includes --include "${WORK}/${name}-commands.h2m")
endif()

# The page carries the release date, not the day of the build.
execute_process(COMMAND date -u -d "${DATE} 12:00" +%s OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
execute_process(
  COMMAND help2man --no-info --section=1 --manual "User Commands" --version-string "${name} ${VERSION}" ${includes}
          --output "${WORK}/${name}.1" "${name}"
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed for ${name}")
endif()
execute_process(COMMAND gzip -9 -n -c "${WORK}/${name}.1" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed for ${name}.1")
endif()
