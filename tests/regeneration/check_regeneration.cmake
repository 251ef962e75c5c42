# Runs the picture generator into a scratch folder and compares every file it
# writes with the committed one, byte for byte; names the first that differs.
# cmake -DGENERATOR=<picturegen> -DASSETS=<committed assets> -DWORK=<scratch> -P check_regeneration.cmake

cmake_policy(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
# The contact sheet is written but not compared: its labels are drawn with
# the fonts installed on this machine, so its bytes depend on the machine.
execute_process(COMMAND "${GENERATOR}" "${WORK}/assets" "${WORK}/contact-sheet.png"
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the generator failed (${rc}):\n${output}")
endif()

file(GLOB_RECURSE written RELATIVE "${WORK}/assets" "${WORK}/assets/*")
file(GLOB_RECURSE committed RELATIVE "${ASSETS}" "${ASSETS}/*")
list(SORT written)
list(SORT committed)
foreach(file IN LISTS written)
    if(NOT EXISTS "${ASSETS}/${file}")
        message(FATAL_ERROR "assets/${file}: written by the generator, not committed")
    endif()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${WORK}/assets/${file}" "${ASSETS}/${file}"
        RESULT_VARIABLE differ)
    if(NOT differ EQUAL 0)
        message(FATAL_ERROR "assets/${file}: the generator writes other bytes than the committed file")
    endif()
endforeach()
foreach(file IN LISTS committed)
    if(NOT EXISTS "${WORK}/assets/${file}")
        message(FATAL_ERROR "assets/${file}: committed, but the generator no longer writes it")
    endif()
endforeach()
list(LENGTH written count)
message(STATUS "${count} files written, each equal to the committed one (the contact sheet is not compared)")
