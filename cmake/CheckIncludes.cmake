# Fails when a file in SOURCES (the layer FOLDER) includes a header of a layer that comes after it in ORDER.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" order "${ORDER}")
list(FIND order ${FOLDER} position)
list(SUBLIST order ${position} -1 later)
list(REMOVE_AT later 0)
list(JOIN later "|" forbidden)

file(GLOB_RECURSE files ${SOURCES}/*.h ${SOURCES}/*.cpp ${SOURCES}/*.mm)
foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#(include|import) [\"<](\\.\\.|${forbidden})/")
    if(lines)
        message(SEND_ERROR "${file} reaches into a layer that comes after ${FOLDER}: ${lines}")
    endif()
endforeach()
