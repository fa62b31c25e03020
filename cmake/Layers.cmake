# One target a folder: src/roblox/web is oryn_roblox_web. A folder's sources are simply the files in it.

# Qt's headers cost more to compile than most of our files, so every target shares one precompiled copy.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(oryn_precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set_target_properties(oryn_precompiled PROPERTIES AUTOMOC OFF)
target_link_libraries(oryn_precompiled PUBLIC Qt6::Core QCoro6::Coro)
target_precompile_headers(oryn_precompiled PRIVATE
    <QCoroTask> <QAbstractListModel> <QDateTime> <QDir> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject> <QMap>
    <QRegularExpression> <QSet> <QTimer> <QUrl> <QUuid> <QVariant> <algorithm> <chrono> <functional> <ranges>)

function(oryn_precompile target)
    target_link_libraries(${target} PRIVATE Qt6::Core QCoro6::Coro)
    target_precompile_headers(${target} REUSE_FROM oryn_precompiled)
    # An executable would otherwise get -fPIE, which doesn't match the header's -fPIC.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
endfunction()
set_target_properties(oryn_precompiled PROPERTIES POSITION_INDEPENDENT_CODE OFF)
target_compile_options(oryn_precompiled PRIVATE -fPIC)

# oryn_layer([SUBFOLDERS folder...] [EXCEPT file...] [USES library...])
# Makes the current folder a static library and leaves its name in `layer`.
function(oryn_layer)
    cmake_parse_arguments(arg "" "" "SUBFOLDERS;EXCEPT;USES" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" target "oryn_${folder}")

    set(sources)
    foreach(place . ${arg_SUBFOLDERS})
        file(GLOB found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${place}/*.h ${place}/*.cpp ${place}/*.mm)
        list(APPEND sources ${found})
    endforeach()
    list(TRANSFORM sources REPLACE "^\\./" "")
    list(REMOVE_ITEM sources "" ${arg_EXCEPT})

    # AUTOMOC runs again only when a file that it knows has changed, and so would miss a header that is new.
    if(NOT "${sources}" STREQUAL "${${target}_sources}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(${target}_sources "${sources}" CACHE INTERNAL "")
    endif()

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_USES})
    oryn_precompile(${target})

    string(REPLACE ";" "," order "${ORYN_LAYERS}")
    add_custom_command(OUTPUT includes.checked
        COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DORDER=${order} -DSOURCES=${CMAKE_CURRENT_SOURCE_DIR}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
        COMMAND ${CMAKE_COMMAND} -E touch includes.checked
        DEPENDS ${sources}
        COMMENT "Checking the includes of ${folder}")
    target_sources(${target} PRIVATE includes.checked)

    set(layer ${target} PARENT_SCOPE)
endfunction()
