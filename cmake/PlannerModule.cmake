set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Lets the target's own folder be included as "<folder>/Header.h", by it and by what links it, and no other folder.
# Each folder gets an include root of its own in the build tree, holding a link to the folder alone; a module sees
# the roots of what it links, so an include of a folder it does not use is not found.
function(planner_include_as_folder target)
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
    set(root ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL INTERFACE_LIBRARY)
        target_include_directories(${target} INTERFACE ${root})
    else()
        target_include_directories(${target} PUBLIC ${root} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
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
    list(TRANSFORM arg_USES PREPEND Planner. OUTPUT_VARIABLE used_uris)
    list(TRANSFORM arg_USES PREPEND Planner:: OUTPUT_VARIABLE used_targets)

    qt_add_library(${target} STATIC)
    # The art holds next to no script, so compiling it further than bytecode gains nothing.
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    planner_include_as_folder(${target})
    target_link_libraries(${target} PUBLIC Qt6::Quick ${used_targets} ${arg_LIBRARIES})
    qt_add_qml_module(${target}
        URI Planner.${name}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        IMPORT_PATH ${QT_QML_OUTPUT_DIRECTORY}
        DEPENDENCIES QtQuick ${used_uris}
        SOURCES ${arg_SOURCES}
        QML_FILES ${arg_QML}
    )

    add_library(${target}_module INTERFACE)
    target_link_libraries(${target}_module INTERFACE ${target} ${target}plugin)
    add_library(Planner::${name} ALIAS ${target}_module)
endfunction()
