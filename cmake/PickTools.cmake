# Runs before project(): takes Debian's clang 19 and ccache where they are installed and nothing else was asked for.
if(NOT DEFINED CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(ORYN_CLANG clang++-19)
    if(ORYN_CLANG)
        set(CMAKE_CXX_COMPILER ${ORYN_CLANG} CACHE FILEPATH "The C++ compiler")
    endif()
endif()

find_program(ORYN_CCACHE ccache)
if(ORYN_CCACHE AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    # Without these allowances ccache passes over every file that uses the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${ORYN_CCACHE})
endif()
