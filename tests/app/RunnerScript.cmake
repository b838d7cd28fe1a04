# ctest's check of one runner script (cmake -P): runs the runner on the script with a fresh home folder, shows
# its output, and fails when the runner exits non-zero, when the output holds a sanitizer report, or when it
# does not show the expected text. In the expected file a line "..." stands for any output; the blocks between
# such lines must appear in the output in order, each as written.
# The runner works in its home folder, so pictures it writes by a relative name land there; CHECK, when given, runs
# there afterwards and must exit with 0.
# With SAME_WITH_SHOTS the walk runs once more from a new home folder, taking a picture after every command, and must
# show exactly what it showed without them: drawing takes no app time and delivers nothing. TULO_WALKS_SAME_WITH_SHOTS=1
# in the environment asks that of every walk (ctest -L runner).
#   -DRUNNER=<the runner's command line, a list> -DSCRIPT=<file, or a list of files> -DEXPECTED=<file> -DRUNNER_HOME=<folder>
#   [-DCHECK=<a command line, a list>] [-DSAME_WITH_SHOTS=1] [-DBOOKINGS=<folder>]
# SCRIPT may be a list: each further script is run by a new start of the runner on the same home folder (a
# restart), and the outputs are read as one. Extra arguments (a folder for pictures) go to every start.
function(run_walk home echo)
    file(REMOVE_RECURSE "${home}")
    file(MAKE_DIRECTORY "${home}")
    set(ENV{TULO_HOME} "${home}")
    set(echoed)
    if(echo)
        set(echoed ECHO_OUTPUT_VARIABLE ECHO_ERROR_VARIABLE)
    endif()
    set(output "")
    set(errors "")
    foreach(script IN LISTS SCRIPT)
        execute_process(COMMAND ${RUNNER} --script "${script}" ${ARGN} WORKING_DIRECTORY "${home}"
            OUTPUT_VARIABLE part ERROR_VARIABLE part_errors RESULT_VARIABLE result ${echoed})
        string(APPEND output "${part}")
        string(APPEND errors "${part_errors}")
        if(NOT result STREQUAL "0")
            message(FATAL_ERROR "The runner ended with ${result}.")
        endif()
    endforeach()
    set(output "${output}" PARENT_SCOPE)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

# With BOOKINGS, each script's start writes what it books there (scripts/sending-controls reads it), afresh.
if(BOOKINGS)
    foreach(script IN LISTS SCRIPT)
        get_filename_component(stem "${script}" NAME_WE)
        file(REMOVE "${BOOKINGS}/${stem}.tsv")
    endforeach()
    file(MAKE_DIRECTORY "${BOOKINGS}")
    set(ENV{TULO_BOOKINGS_LOG} "${BOOKINGS}")
endif()
run_walk("${RUNNER_HOME}" TRUE)
unset(ENV{TULO_BOOKINGS_LOG})
if("${output}${errors}" MATCHES "(ERROR|WARNING|SUMMARY): [A-Za-z]*Sanitizer|runtime error: ")
    message(FATAL_ERROR "The runner's output holds a sanitizer report.")
endif()

file(READ "${EXPECTED}" expected)
set(expected "\n${expected}")
set(rest "${output}")
while(NOT expected STREQUAL "")
    string(FIND "${expected}" "\n...\n" cut)
    if(cut EQUAL -1)
        set(block "${expected}")
        set(expected "")
    else()
        string(SUBSTRING "${expected}" 0 ${cut} block)
        math(EXPR next "${cut} + 4")
        string(SUBSTRING "${expected}" ${next} -1 expected)
        if(expected STREQUAL "\n")
            set(expected "")
        endif()
    endif()
    string(REGEX REPLACE "^\n+" "" block "${block}")
    string(REGEX REPLACE "\n+$" "" block "${block}")
    if(block STREQUAL "")
        continue()
    endif()
    string(FIND "${rest}" "${block}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "The runner's output does not show, at this point:\n${block}")
    endif()
    string(LENGTH "${block}" length)
    math(EXPR after "${found} + ${length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
endwhile()

if(CHECK)
    execute_process(COMMAND ${CHECK} WORKING_DIRECTORY "${RUNNER_HOME}" RESULT_VARIABLE checked)
    if(NOT checked STREQUAL "0")
        message(FATAL_ERROR "The check after the script failed: ${CHECK}")
    endif()
endif()

if(SAME_WITH_SHOTS OR "$ENV{TULO_WALKS_SAME_WITH_SHOTS}")
    set(plain "${output}")
    set(shotsHome "${RUNNER_HOME}-shots")
    run_walk("${shotsHome}" FALSE --shots "${shotsHome}/shots")
    if(NOT output STREQUAL plain)
        file(WRITE "${shotsHome}/without-shots.txt" "${plain}")
        file(WRITE "${shotsHome}/with-shots.txt" "${output}")
        message(FATAL_ERROR "With pictures the walk showed something else: compare ${shotsHome}/without-shots.txt "
            "and ${shotsHome}/with-shots.txt.")
    endif()
    file(REMOVE_RECURSE "${shotsHome}")
endif()
