# Checks that the installed desktop entry and metainfo agree on one desktop
# id: the entry's file name, the metainfo's file name, id and launchable.
# cmake -DPREFIX=<dir> -DDATADIR=<dir> -DID=<desktop id> -P check_desktop_id.cmake

cmake_policy(VERSION 3.25)

set(failures "")
file(GLOB entries RELATIVE "${PREFIX}/${DATADIR}/applications" "${PREFIX}/${DATADIR}/applications/*.desktop")
if(NOT entries STREQUAL "${ID}.desktop")
    string(APPEND failures "\n  desktop entries installed: '${entries}', expected '${ID}.desktop'")
endif()

file(GLOB metainfos RELATIVE "${PREFIX}/${DATADIR}/metainfo" "${PREFIX}/${DATADIR}/metainfo/*")
if(NOT metainfos STREQUAL "${ID}.metainfo.xml")
    string(APPEND failures "\n  metainfo files installed: '${metainfos}', expected '${ID}.metainfo.xml'")
else()
    file(READ "${PREFIX}/${DATADIR}/metainfo/${ID}.metainfo.xml" xml)
    string(REGEX MATCHALL "<id>[^<]*</id>" ids "${xml}")
    if(NOT ids STREQUAL "<id>${ID}</id>")
        string(APPEND failures "\n  metainfo ids: '${ids}', expected '<id>${ID}</id>'")
    endif()
    string(REGEX MATCHALL "<launchable[^>]*>[^<]*</launchable>" launchables "${xml}")
    if(NOT launchables STREQUAL "<launchable type=\"desktop-id\">${ID}.desktop</launchable>")
        string(APPEND failures "\n  metainfo launchables: '${launchables}', expected the desktop id ${ID}.desktop")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "installed into ${PREFIX}:${failures}")
endif()
