#!/usr/bin/env bash
# Installs the Debian packages Mervalo needs that this machine lacks.
# Usage: scripts/deps.sh build|test|bench|windows|arm64|web|browser
#   test and bench include build; windows and arm64 are the cross builds of
#   scripts/cross.sh (arm64 adds the architecture to dpkg for its libraries); web
#   builds the web page (scripts/web.sh), browser runs its tests (tests/web/).
set -euo pipefail

# fonts-nanum: NanumSquare covers every text of the windows (Hangul, ² ³ ⁴, μ τ σ π,
# ℃ ℉); the help falls back to NanumGothic, and to fontconfig's own DejaVu for U+2212.
build_pkgs=(cmake make g++ pkg-config qt6-base-dev libgl-dev fonts-nanum)
# locales: the CLI tests compile a locale with ',' as decimal separator. Validators
# of the desktop files, man-page and package tools: the install checks (tests/install/).
# clang and its runtime: the fuzz targets (libFuzzer). zsh and fish: their completions
# of mervalo-cli are checked by the shells themselves.
# weston and qt6-wayland: the window's first paint under a headless Wayland compositor.
# qt6-base-private-dev: switching Qt's accessibility on to hear a result announced.
# lintian: Debian's own checks of the package.
test_pkgs=(libgtest-dev libgmock-dev locales desktop-file-utils appstream groff-base dpkg-dev file
  fakeroot clang libclang-rt-14-dev zsh fish weston qt6-wayland qt6-base-private-dev lintian)
# valgrind: bench/startup/instructions.sh counts start-up's instructions.
bench_pkgs=(libbenchmark-dev units hyperfine valgrind)
# Windows: MinGW-w64 with POSIX threads (std::thread), wine64 alone (every program
# here is 64-bit), GoogleTest's sources to build for the target.
windows_pkgs=(cmake make g++-mingw-w64-x86-64-posix wine64 googletest)
# arm64: the cross compilers, the target's Qt and GoogleTest through multiarch (the
# build machine's Qt runs moc and uic), qemu-user to run what is built.
arm64_pkgs=(crossbuild-essential-arm64 qemu-user-static qt6-base-dev:arm64 libgl-dev:arm64
  libgtest-dev:arm64 libgmock-dev:arm64)

# The web page: emscripten compiles the core (it brings node, which also runs the
# help's generator); cmake and make drive it.
web_pkgs=(cmake make emscripten)
# The page's tests: headless Chromium driven through ChromeDriver by Selenium.
browser_pkgs=(chromium chromium-driver python3-selenium)

foreign=""
case "${1:-build}" in
  build) wanted=("${build_pkgs[@]}") ;;
  test) wanted=("${build_pkgs[@]}" "${test_pkgs[@]}") ;;
  bench) wanted=("${build_pkgs[@]}" "${test_pkgs[@]}" "${bench_pkgs[@]}") ;;
  windows) wanted=("${windows_pkgs[@]}") ;;
  arm64) wanted=("${build_pkgs[@]}" "${arm64_pkgs[@]}"); foreign=arm64 ;;
  web) wanted=("${web_pkgs[@]}") ;;
  browser) wanted=("${browser_pkgs[@]}") ;;
  *) echo "usage: $0 build|test|bench|windows|arm64|web|browser" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "mervalo: need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
if [ -n "$foreign" ] && ! dpkg --print-foreign-architectures | grep -qx "$foreign"; then
  echo "mervalo: adding the $foreign architecture to dpkg (its libraries install beside these)" >&2
  "${as_root[@]}" dpkg --add-architecture "$foreign"
fi
echo "mervalo: installing ${missing[*]}" >&2
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
