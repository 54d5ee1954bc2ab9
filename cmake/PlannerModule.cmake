set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# The include root of the current folder: a folder of the build tree that holds a link to it and nothing else, so
# that "<folder>/Header.h" finds the folder's headers and no other folder's.
function(planner_folder_root out)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    set(${out} ${root} PARENT_SCOPE)
endfunction()

# Lets the target's own folder be included as "<folder>/Header.h", by it and by whatever links it. For what stands
# apart from the app's layers, such as the service.
function(planner_include_as_folder target)
    planner_folder_root(root)
    target_include_directories(${target} PUBLIC ${root} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# Makes a library of the current folder of src one of the app's modules, Planner::<name>, that sees the headers of
# its own folder and of the modules that USES names, and no others: not even those that a used module uses in turn.
# The modules link each other privately, so that only the link, and nothing of their include paths, is passed on.
# Planner::<name> is for a program or a test, which sees the module and every module beneath it.
#
#   planner_module_layer(<target> <name> [USES <module>...])
function(planner_module_layer target name)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES")
    string(TOLOWER ${name} folder)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME actual)
    if(NOT folder STREQUAL actual)
        message(FATAL_ERROR "The module ${name} lies in src/${actual}, not in src/${folder}")
    endif()
    planner_folder_root(root)
    set(roots ${root})
    set(used_modules)
    foreach(used IN LISTS arg_USES)
        string(TOLOWER planner_${used} used_target)
        if(NOT TARGET ${used_target})
            message(FATAL_ERROR "${name} uses ${used}, which is no module or is declared after it in src")
        endif()
        get_target_property(used_root ${used_target} PLANNER_INCLUDE_ROOT)
        list(APPEND roots ${used_root})
        list(APPEND used_modules Planner::${used})
    endforeach()
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${roots})
    list(TRANSFORM arg_USES TOLOWER)
    list(TRANSFORM arg_USES PREPEND planner_)
    target_link_libraries(${target} PRIVATE ${arg_USES})
    set_target_properties(${target} PROPERTIES PLANNER_INCLUDE_ROOT ${root} PLANNER_USES "${arg_USES}")

    add_library(${target}_module INTERFACE)
    target_include_directories(${target}_module INTERFACE ${root})
    target_link_libraries(${target}_module INTERFACE ${target} ${used_modules})
    if(TARGET ${target}plugin)
        target_link_libraries(${target}_module INTERFACE ${target}plugin)
    endif()
    add_library(Planner::${name} ALIAS ${target}_module)
    set_property(GLOBAL APPEND PROPERTY PLANNER_MODULES ${target})
endfunction()

# Makes the current folder a static library with a QML module, Planner.<name>.
# Others link Planner::<name>, which brings in the module's types and art as well.
# USES names the modules whose headers and QML it may use, and nothing else is on its include path (see
# docs/architecture.md for which layer may use which). An area that uses another area says why beside USES.
#
#   planner_add_module(<name> SOURCES ... QML ... [USES <module>...] [LIBRARIES <target>...])
function(planner_add_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;QML;USES;LIBRARIES")
    string(TOLOWER planner_${name} target)
    set(used_uris)
    foreach(used IN LISTS arg_USES)
        string(TOLOWER planner_${used} used_target)
        if(TARGET ${used_target}plugin)
            list(APPEND used_uris Planner.${used})
        endif()
    endforeach()

    qt_add_library(${target} STATIC)
    # The art holds next to no script, so compiling it further than bytecode gains nothing.
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    target_link_libraries(${target} PUBLIC Qt6::Quick ${arg_LIBRARIES})
    qt_add_qml_module(${target}
        URI Planner.${name}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
        DEPENDENCIES QtQuick ${used_uris}
        SOURCES ${arg_SOURCES}
        QML_FILES ${arg_QML}
    )
    planner_module_layer(${target} ${name} USES ${arg_USES})
    foreach(file IN LISTS arg_QML)
        planner_note_art(${CMAKE_CURRENT_SOURCE_DIR}/${file} ${QT_QML_OUTPUT_DIRECTORY}/Planner/${name}/${file}
                         qrc:/qt/qml/Planner/${name}/${file})
    endforeach()
endfunction()

# Makes the current folder an area of the app: a module whose screens the app adds to its stage by calling
# add<name>Screens(AppStage &), declared in <name>Area.h. Once the area is named in the list of areas in
# src/CMakeLists.txt, the app adds its screens and tests/<folder> is built, with no other word of CMake.
#
#   planner_add_area(<name> SOURCES ... QML ... USES <module>... [LIBRARIES <target>...])
function(planner_add_area name)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${name}Area.h)
        message(FATAL_ERROR "The area ${name} has no ${name}Area.h to declare add${name}Screens(AppStage &)")
    endif()
    planner_add_module(${name} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY PLANNER_AREAS ${name})
endfunction()

# Notes a file of art, so that lint and the art test find it: its source, the copy that qmllint reads (the
# source itself when it is in no QML module) and the address that a program loads it from.
function(planner_note_art source linted address)
    set_property(GLOBAL APPEND PROPERTY PLANNER_ART "${source}\t${linted}\t${address}")
endfunction()

# Adds QML files to a target as plain resources, apart from any QML module, and notes them as art. A file loads
# from qrc:<prefix>/<file>.
#
#   planner_add_art(<target> <resource name> PREFIX <prefix> FILES ...)
function(planner_add_art target resources)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX" "FILES")
    qt_add_resources(${target} ${resources} PREFIX ${arg_PREFIX} FILES ${arg_FILES})
    foreach(file IN LISTS arg_FILES)
        planner_note_art(${CMAKE_CURRENT_SOURCE_DIR}/${file} ${CMAKE_CURRENT_SOURCE_DIR}/${file}
                         qrc:${arg_PREFIX}/${file})
    endforeach()
endfunction()

# Writes the list of every file of art into build/<preset>/art.tsv, one a line: source, linted copy, address.
function(planner_write_art_list)
    get_property(art GLOBAL PROPERTY PLANNER_ART)
    list(SORT art)
    list(JOIN art "\n" lines)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/art.tsv CONTENT "${lines}\n")
endfunction()
