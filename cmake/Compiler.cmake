if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 19)
   AND NOT (CMAKE_CXX_COMPILER_ID STREQUAL "AppleClang" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 16))
    message(FATAL_ERROR
        "Oryn needs clang 19 (or Apple clang 16) or newer, and this is ${CMAKE_CXX_COMPILER_ID} "
        "${CMAKE_CXX_COMPILER_VERSION}. Older compilers and g++ 12 miscompile temporaries inside co_await. "
        "scripts/run installs a fit one.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_AUTOMOC ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers "SHELL:-Xclang -fno-pch-timestamp")

# libstdc++ 12 builds std::stable_sort on a function that it deprecates itself, and clang blames the caller.
add_compile_options(-Wno-deprecated-declarations)

find_program(ORYN_LLD ld.lld-19)
if(ORYN_LLD)
    add_link_options(--ld-path=${ORYN_LLD} LINKER:--as-needed)
endif()

if(ORYN_SANITIZE)
    # The vptr check needs run-time type information, which the web engine is built without.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=all -fno-omit-frame-pointer
                        -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/sanitizer-ignores.txt)
    add_link_options(-fsanitize=address,undefined)
endif()
if(ORYN_SANITIZE_THREAD)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
