set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# Makes the current folder a static library with a QML module, Planner.<name>.
# Others link Planner::<name>, which brings in the module's types and art as well.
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
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src PRIVATE .)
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
