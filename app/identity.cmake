# The executable's identity: Windows version resource and icon, ELF package
# note, desktop entry, AppStream metainfo and icon, and their install rules.

include(GNUInstallDirs)

set(FENMO_WINDOW_ICON "${PROJECT_SOURCE_DIR}/assets/icons/window.ico"
    CACHE FILEPATH "Icon file whose one image becomes the executable's icon")
set(FENMO_RC_DATA_DIR "${PROJECT_BINARY_DIR}/identity")

# The desktop entry and the metainfo, named and filled in with the one
# desktop id (FENMO_APP_ID) that the program also uses.
configure_file(app/fenmo5.desktop.in "${FENMO_DESKTOP_ENTRY}" @ONLY)
configure_file(app/fenmo5.metainfo.xml.in "${FENMO_METAINFO}" @ONLY)

# Reads a little-endian unsigned value of `size` bytes at `offset` from a hex dump.
function(fenmo_ico_read hex offset size out)
    set(value "")
    foreach(i RANGE 1 ${size})
        math(EXPR pos "(${offset} + ${size} - ${i}) * 2")
        string(SUBSTRING "${hex}" ${pos} 2 byte)
        string(APPEND value "${byte}")
    endforeach()
    math(EXPR value "0x${value}")
    set(${out} ${value} PARENT_SCOPE)
endfunction()

# Writes the icon's one image and its directory entry as resource-script word
# lists: window_icon_image.rcdata and window_icon_entry.rcdata in `dir`.
function(fenmo_write_icon_rcdata ico dir)
    file(READ "${ico}" hex HEX)
    string(LENGTH "${hex}" hex_length)
    math(EXPR file_size "${hex_length} / 2")
    if(file_size LESS 22)
        message(FATAL_ERROR "${ico}: too short for an icon file")
    endif()
    fenmo_ico_read("${hex}" 0 2 reserved)
    fenmo_ico_read("${hex}" 2 2 type)
    fenmo_ico_read("${hex}" 4 2 count)
    if(NOT reserved EQUAL 0 OR NOT type EQUAL 1)
        message(FATAL_ERROR "${ico}: not an icon file")
    endif()
    if(NOT count EQUAL 1)
        message(FATAL_ERROR "${ico}: holds ${count} images, expected one")
    endif()

    fenmo_ico_read("${hex}" 6 1 width)
    fenmo_ico_read("${hex}" 7 1 height)
    fenmo_ico_read("${hex}" 8 1 colours)
    fenmo_ico_read("${hex}" 9 1 entry_reserved)
    fenmo_ico_read("${hex}" 10 2 planes)
    fenmo_ico_read("${hex}" 12 2 bits)
    fenmo_ico_read("${hex}" 14 4 image_size)
    fenmo_ico_read("${hex}" 18 4 image_offset)
    math(EXPR image_end "${image_offset} + ${image_size}")
    if(image_size EQUAL 0 OR image_end GREATER file_size)
        message(FATAL_ERROR "${ico}: image lies outside the file")
    endif()
    # Files may leave planes and bit count to the bitmap header.
    if(planes EQUAL 0 OR bits EQUAL 0)
        math(EXPR header_end "${image_offset} + 16")
        if(image_end LESS header_end)
            message(FATAL_ERROR "${ico}: image too short for a bitmap header")
        endif()
        math(EXPR at "${image_offset} + 12")
        fenmo_ico_read("${hex}" ${at} 2 planes)
        math(EXPR at "${image_offset} + 14")
        fenmo_ico_read("${hex}" ${at} 2 bits)
    endif()

    # Entry: four bytes as two words, planes, bit count, byte count.
    math(EXPR size_word "${height} * 256 + ${width}" OUTPUT_FORMAT HEXADECIMAL)
    math(EXPR colour_word "${entry_reserved} * 256 + ${colours}" OUTPUT_FORMAT HEXADECIMAL)
    file(CONFIGURE OUTPUT "${dir}/window_icon_entry.rcdata" CONTENT
        "    ${size_word}, ${colour_word}, ${planes}, ${bits}, ${image_size}L,\n")

    # Image: byte pairs as little-endian words, eight to a line; an odd last
    # byte goes in as a one-byte string.
    math(EXPR hex_offset "${image_offset} * 2")
    math(EXPR hex_size "${image_size} * 2")
    string(SUBSTRING "${hex}" ${hex_offset} ${hex_size} image)
    set(tail "")
    math(EXPR odd "${image_size} % 2")
    if(odd)
        math(EXPR even_size "${hex_size} - 2")
        string(SUBSTRING "${image}" ${even_size} 2 last)
        string(SUBSTRING "${image}" 0 ${even_size} image)
        set(tail "\"\\x${last}\"\n")
    endif()
    set(x "[0-9a-f]")
    string(REGEX REPLACE "(${x}${x})(${x}${x})" "0x\\2\\1, " image "${image}")
    set(w "0x${x}${x}${x}${x}, ")
    string(REGEX REPLACE "(${w}${w}${w}${w}${w}${w}${w}${w})" "\\1\n" image "${image}")
    string(REGEX REPLACE ", \n" ",\n" image "${image}")
    if(tail STREQUAL "")
        string(REGEX REPLACE ",[ \n]?$" "\n" image "${image}")
    else()
        string(REGEX REPLACE " $" "\n" image "${image}")
    endif()
    file(CONFIGURE OUTPUT "${dir}/window_icon_image.rcdata" CONTENT "${image}${tail}")
endfunction()

if(NOT EXISTS "${FENMO_WINDOW_ICON}")
    message(FATAL_ERROR "${FENMO_WINDOW_ICON} is missing")
endif()
fenmo_write_icon_rcdata("${FENMO_WINDOW_ICON}" "${FENMO_RC_DATA_DIR}")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${FENMO_WINDOW_ICON}")

if(WIN32)
    enable_language(RC)
    target_sources(FENMO5 PRIVATE app/fenmo5.rc)
    set_source_files_properties(app/fenmo5.rc PROPERTIES
        INCLUDE_DIRECTORIES "${FENMO_RC_DATA_DIR}"
        OBJECT_DEPENDS "${FENMO_RC_DATA_DIR}/window_icon_image.rcdata;${FENMO_RC_DATA_DIR}/window_icon_entry.rcdata")
endif()

# ELF package note (.note.package, FDO_PACKAGING_METADATA). Passed with
# -Xlinker so that the JSON's commas reach the linker intact.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    include(CheckLinkerFlag)
    check_linker_flag(CXX "LINKER:--package-metadata={}" FENMO_LINKER_HAS_PACKAGE_METADATA)
    if(FENMO_LINKER_HAS_PACKAGE_METADATA)
        set(FENMO_PACKAGE_METADATA
            "{\"type\":\"deb\",\"os\":\"debian\",\"name\":\"fenmo5\",\"version\":\"${PROJECT_VERSION}\",\"fileName\":\"FENMO5\",\"productName\":\"FENMO5\",\"fileVersion\":\"1.00\"}")
        target_link_options(FENMO5 PRIVATE "SHELL:-Xlinker '--package-metadata=${FENMO_PACKAGE_METADATA}'")
    else()
        message(WARNING "The linker takes no --package-metadata: FENMO5 gets no package note")
    endif()
endif()

install(TARGETS FENMO5 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(UNIX AND NOT APPLE)
    install(FILES "${FENMO_DESKTOP_ENTRY}" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES "${FENMO_METAINFO}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES assets/fenmo5.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
endif()

if(FENMO_BUILD_TESTS)
    add_subdirectory(tests/identity)
endif()
