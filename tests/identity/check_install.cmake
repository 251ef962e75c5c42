# Installs BUILD_DIR into a fresh PREFIX and checks the installed files.
# EXPECTED is "installed=source|..." with paths relative to PREFIX; a source
# of "-" asks only that the file exist.
# cmake -DBUILD_DIR=<dir> -DCONFIG=<config> -DPREFIX=<dir> -DEXPECTED=<list> -P check_install.cmake

cmake_policy(VERSION 3.25)

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}" --prefix "${PREFIX}"
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install failed (${rc}):\n${output}")
endif()

string(REPLACE "|" ";" expected "${EXPECTED}")
set(failures "")
foreach(pair IN LISTS expected)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
    set(installed "${PREFIX}/${CMAKE_MATCH_1}")
    set(source "${CMAKE_MATCH_2}")
    if(NOT EXISTS "${installed}" OR IS_DIRECTORY "${installed}")
        string(APPEND failures "\n  ${CMAKE_MATCH_1}: not installed")
    elseif(source STREQUAL "-")
        file(SIZE "${installed}" size)
        if(size EQUAL 0)
            string(APPEND failures "\n  ${CMAKE_MATCH_1}: empty")
        endif()
    else()
        execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${installed}" "${source}"
            RESULT_VARIABLE differ)
        if(NOT differ EQUAL 0)
            string(APPEND failures "\n  ${CMAKE_MATCH_1}: differs from ${source}")
        endif()
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "installed into ${PREFIX}:${failures}")
endif()
