# SPDX-License-Identifier: MIT
# Cross build for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX thread
# model, which std::thread needs); programs built for the target run through wine, so
# ctest and the tests' discovery work on the build machine. scripts/cross.sh uses it.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(MERVALO_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MERVALO_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MERVALO_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${MERVALO_MINGW_TRIPLET}-windres)

# Libraries and packages of the target only; programs (cmake, ccache) of the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${MERVALO_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Debian's wine64 package has its loader outside PATH; the `wine` package adds the
# wrappers in /usr/bin.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(MERVALO_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
  if(MERVALO_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${MERVALO_WINE})
  endif()
endif()

# Test programs too are linked statically, so wine needs no path to the MinGW
# runtime DLLs to start them.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
