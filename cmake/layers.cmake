# The program's folders form layers, each including only the layers below
# it. A layer is one library; its headers are reached as "folder/name.h"
# through an include folder of its own that holds links to them alone, so
# code sees the headers of exactly the layers that its library links. An
# include that climbs back up finds no header and fails to build.

# fenmo_layer(<target> <folder> [QT] SOURCES <file>... [LINKS <target>...])
function(fenmo_layer target folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "QT" "" "SOURCES;LINKS")
    set(root "${PROJECT_BINARY_DIR}/layers/${target}")
    file(REMOVE_RECURSE "${root}")
    file(MAKE_DIRECTORY "${root}/${folder}")
    file(GLOB headers CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    foreach(header IN LISTS headers)
        get_filename_component(name "${header}" NAME)
        file(CREATE_LINK "${header}" "${root}/${folder}/${name}" SYMBOLIC)
    endforeach()
    add_library(${target} STATIC ${layer_SOURCES})
    target_include_directories(${target} PUBLIC "${root}")
    if(layer_LINKS)
        target_link_libraries(${target} PUBLIC ${layer_LINKS})
    endif()
    if(layer_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
    endif()
endfunction()
