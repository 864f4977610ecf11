# SPDX-License-Identifier: MIT
# Cross build for 64-bit ARM Linux with Debian's cross compilers and the arm64 packages
# of multiarch (dpkg --add-architecture arm64; qt6-base-dev:arm64). Programs built for
# the target run through qemu-user, so ctest, the tests' discovery and the help's
# generator work on the build machine. scripts/cross.sh arm64 uses it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(MERVALO_CROSS_TRIPLET aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${MERVALO_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MERVALO_CROSS_TRIPLET}-g++)
# pkg-config (Qt's dependencies) reads the target's .pc files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${MERVALO_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)

# Multiarch keeps the target's libraries beside the build machine's, under the same
# prefix: the search goes through /usr with the target's library folder first.
set(CMAKE_LIBRARY_ARCHITECTURE ${MERVALO_CROSS_TRIPLET})
set(CMAKE_FIND_ROOT_PATH /usr/${MERVALO_CROSS_TRIPLET} /usr)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(CMAKE_PREFIX_PATH /usr/lib/${MERVALO_CROSS_TRIPLET}/cmake)

# Qt's code generators (moc, uic, rcc) are the build machine's.
set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(MERVALO_QEMU NAMES qemu-aarch64-static qemu-aarch64 NO_CMAKE_FIND_ROOT_PATH)
  if(MERVALO_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${MERVALO_QEMU})
  endif()
endif()
