# Every QML module is also laid out below this folder, where qmllint and editors find it.
set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

# oryn_qml_layer(URI uri [EXCEPT file...] [USES library...])
# A layer that is also a QML module: its .qml files and QML_ELEMENT types are there in whatever links it.
# A .qml file that uses a C++ type of its own module imports that module too; Qt 6.4 needs it.
# `<layer>_qmllint` checks it, `all_qmllint` checks them all.
function(oryn_qml_layer)
    cmake_parse_arguments(arg "" "URI" "EXCEPT;USES" ${ARGN})
    oryn_layer(EXCEPT ${arg_EXCEPT} USES Qt6::Quick ${arg_USES})
    # The generated type registration includes our headers by their bare names.
    target_include_directories(${layer} PRIVATE .)

    set(modules QtQuick)
    foreach(library IN LISTS arg_USES)
        if(library MATCHES "^oryn_views_" AND TARGET ${library})
            get_target_property(uri ${library} QT_QML_MODULE_URI)
            list(APPEND modules ${uri})
        endif()
    endforeach()
    list(FILTER modules EXCLUDE REGEX "NOTFOUND$")

    file(GLOB qml_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    list(REMOVE_ITEM qml_files "" ${arg_EXCEPT})
    set_target_properties(${layer} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${layer}
        URI ${arg_URI}
        VERSION 1.0
        RESOURCE_PREFIX /qt/qml
        NO_PLUGIN
        DEPENDENCIES ${modules}
        QML_FILES ${qml_files})

    # The bytecode files are only arrays behind a heavy header, so they are compiled as one.
    get_target_property(bytecode ${layer} SOURCES)
    list(FILTER bytecode INCLUDE REGEX "qmlcache/.*_qml\\.cpp$")
    set_source_files_properties(${bytecode} PROPERTIES UNITY_GROUP bytecode)
    set_target_properties(${layer} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)

    # Nothing in C++ calls the registration, so without this reference the linker would drop it.
    string(REPLACE "." "_" module ${arg_URI})
    file(CONFIGURE OUTPUT keep.cpp CONTENT
        "void qml_register_types_${module}();\nauto keep_${module} = &qml_register_types_${module};\n")
    add_library(${layer}_keep OBJECT ${CMAKE_CURRENT_BINARY_DIR}/keep.cpp)
    set_target_properties(${layer}_keep PROPERTIES AUTOMOC OFF)
    target_link_libraries(${layer} INTERFACE ${layer}_keep)
    target_sources(${layer} INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${layer}_keep>>)

    set(layer ${layer} PARENT_SCOPE)
endfunction()
