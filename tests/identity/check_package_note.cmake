# Reads the notes of EXECUTABLE with READELF and checks that exactly one is an
# FDO_PACKAGING_METADATA note whose JSON object has exactly the expected members.
# cmake -DREADELF=<readelf> -DEXECUTABLE=<file> -P check_package_note.cmake

cmake_policy(VERSION 3.25)

set(expected
    type=deb
    os=debian
    name=fenmo5
    version=1.0.0.0
    fileName=FENMO5
    productName=FENMO5
    fileVersion=1.00
)

execute_process(COMMAND "${READELF}" --notes --wide "${EXECUTABLE}"
    OUTPUT_VARIABLE notes ERROR_VARIABLE errors RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${READELF} failed (${rc}): ${errors}")
endif()

string(REGEX MATCHALL "\n[ \t]*FDO[ \t]+0x[0-9a-f]+[ \t]+FDO_PACKAGING_METADATA[ \t\n]*Packaging Metadata: [^\n]*"
    found "${notes}")
list(LENGTH found count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "expected one package note, found ${count}:\n${notes}")
endif()
string(REGEX REPLACE ".*Packaging Metadata: " "" json "${found}")
string(STRIP "${json}" json)
message(STATUS "package note: ${json}")

string(JSON kind ERROR_VARIABLE error TYPE "${json}")
if(error OR NOT kind STREQUAL "OBJECT")
    message(FATAL_ERROR "package note is not a JSON object: ${error}")
endif()

set(failures "")
set(expected_keys "")
foreach(pair IN LISTS expected)
    string(REGEX MATCH "^([^=]+)=(.*)$" _ "${pair}")
    set(key "${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_2}")
    list(APPEND expected_keys "${key}")
    string(JSON member_type ERROR_VARIABLE error TYPE "${json}" "${key}")
    if(error)
        string(APPEND failures "\n  ${key}: missing")
        continue()
    endif()
    string(JSON actual GET "${json}" "${key}")
    if(NOT member_type STREQUAL "STRING" OR NOT actual STREQUAL value)
        string(APPEND failures "\n  ${key}: ${member_type} \"${actual}\", expected \"${value}\"")
    endif()
endforeach()

string(JSON members LENGTH "${json}")
math(EXPR last "${members} - 1")
foreach(i RANGE ${last})
    string(JSON key MEMBER "${json}" ${i})
    if(NOT key IN_LIST expected_keys)
        string(APPEND failures "\n  ${key}: not expected")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "package note ${json}:${failures}")
endif()
