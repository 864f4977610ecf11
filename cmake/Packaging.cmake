# Debian package of everything `cmake --install` puts under the prefix:
#   cmake --build build && (cd build && cpack -G DEB)  ->  mervalo_<version>_amd64.deb
# The package lives under /usr; its menu entry, icons and man pages are picked up by
# the desktop-file-utils, hicolor icon theme and man-db triggers, so it needs no
# maintainer scripts and leaves nothing behind on removal.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mervalo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Mervalo developers")
# The Maintainer field (MERVALO_PACKAGE_CONTACT, set at the top level).
set(CPACK_PACKAGE_CONTACT "${MERVALO_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Korean-language unit converter")
# Debian wants the long description wrapped; CPack indents each line.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Mervalo converts measurements between 465 units of 43 physical quantities,"
  "from length and pressure to heat transfer, viscosity and radiation dose, and"
  "shows the result to 7 significant digits computed in 80-bit extended"
  "precision. It comes as a Korean-language desktop window and as mervalo-cli"
  "for the command line. The arithmetic reproduces its reference table to the"
  "digit; the table's own factors are not all exact (some are short or follow"
  "older definitions, and temperature uses the offsets 273 and 460). The help's"
  "accuracy table gives each unit's definition and deviation.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/mervalo/mervalo")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The build keeps its symbols (a Debug build is debugged from the build tree); the
# package ships the programs stripped, as `cmake --install --strip` does.
set(CPACK_STRIP_FILES ON)
# Packages land in the build folder; the name follows Debian's own scheme.
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

# The target machine's architecture; CPack would name the build machine's.
if(MERVALO_DEB_ARCH)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${MERVALO_DEB_ARCH})
endif()

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# Shared-library dependencies are read off the binaries by dpkg-shlibdeps when it is
# at hand (Debian's dpkg-dev and file); otherwise they are named here.
find_program(MERVALO_DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(MERVALO_FILE_COMMAND file)
if(MERVALO_DPKG_SHLIBDEPS AND MERVALO_FILE_COMMAND)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(package_depends "")
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(package_depends "libc6, libstdc++6, libgcc-s1")
  if(TARGET mervalo)
    string(APPEND package_depends ", libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4)")
  endif()
endif()
# The window's texts are Hangul: it needs a Korean font, which Qt does not pull in.
if(TARGET mervalo)
  if(package_depends)
    string(APPEND package_depends ", ")
  endif()
  string(APPEND package_depends "fonts-nanum | fonts-noto-cjk")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${package_depends}")
if(TARGET mervalo)
  # Qt reads the SVG artwork (program icon) through this plugin; without it the
  # window draws a plainer stand-in. Qt's Wayland plugin lets the window draw natively
  # on a Wayland session instead of through XWayland.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, qt6-wayland")
  # The calculator button starts the first of these it finds (ui/Calculator.cpp).
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS
    "gnome-calculator | kcalc | qalculate-gtk | galculator | mate-calc | speedcrunch")
endif()

include(CPack)
