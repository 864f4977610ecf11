#!/usr/bin/env bash
# Cross-builds the catalogue, mervalo-cli and their tests for another machine and
# runs the tests there through an emulator. Installs what is missing first.
# Usage: scripts/cross.sh TARGET
#   windows   64-bit Windows with MinGW-w64 into build-windows/ (mervalo-cli.exe),
#             tests under wine
#   arm64     64-bit ARM Linux into build-arm64/ (mervalo, mervalo-cli, an arm64
#             .deb), all tests under qemu-user, and its mervalo-cli against this
#             machine's over the whole catalogue
# With --cli, arm64 builds the catalogue, mervalo-cli and their tests alone into
# build-arm64-cli/ (the window's tests take a few minutes more under qemu).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: $0 windows|arm64 [--cli]" >&2
  exit 2
}

# ccache when the machine has it (its CCACHE_* settings are the caller's).
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))

cross_windows() {
  bash scripts/deps.sh windows

  local build=build-windows
  local toolchain=$PWD/cmake/toolchain-mingw64.cmake
  mkdir -p "$build"
  # Wine's own Windows folder lives in the build tree; -all keeps its diagnostics out
  # of the test output. Debian's wine64 keeps its loader outside PATH.
  export WINEPREFIX=$PWD/$build/wine WINEDEBUG=-all
  wineserver=/usr/lib/wine/wineserver  # global: the exit trap stops it
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "== creating the wine prefix ($build/wine, once)"
    # No prompts for wine's .NET and HTML engines, which nothing here uses.
    WINEDLLOVERRIDES="mscoree,mshtml=" /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
  fi
  # One wine server for the whole run: each of the many test processes starts in a
  # tenth of a second instead of seconds. Stopped again on the way out.
  # One left over (wineboot's, or an interrupted run's) would refuse the switch.
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -p
  trap '"$wineserver" -k 2>/dev/null || true' EXIT
  # Wine's background services start with the first program and keep its standard
  # streams open: started here on /dev/null, they never hold a test's pipes.
  /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true

  local gtest=$PWD/$build/googletest
  if [ ! -f "$gtest/install/lib/cmake/GTest/GTestConfig.cmake" ]; then
    echo "== GoogleTest for Windows from /usr/src/googletest ($build/googletest)"
    cmake -S /usr/src/googletest -B "$gtest/build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON \
      -DCMAKE_INSTALL_PREFIX="$gtest/install" "${launcher[@]}" >/dev/null
    cmake --build "$gtest/build" -j"$jobs" >/dev/null
    cmake --install "$gtest/build" >/dev/null
  fi

  echo "== mervalo-cli for Windows ($build)"
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMERVALO_BUILD_GUI=OFF -DMERVALO_BUILD_TESTS=ON \
    -DGTest_DIR="$gtest/install/lib/cmake/GTest" "${launcher[@]}" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-run.sh" >/dev/null
  cmake --build "$build" -j"$jobs"

  echo "== tests under wine"
  # wine takes the user's regional settings from the locale; C gives '.' as the
  # decimal separator, as the tests expect. scripts/wine-run.sh starts each test and
  # tries once more only where wine failed to start it at all.
  LC_ALL=C.UTF-8 ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$jobs"
}

# The target's mervalo-cli against the build machine's over the whole catalogue:
# every pair of units of every category at a few values (huge, tiny, ties of the
# seventh digit), by the table, by the definitions and to 18 digits, and every
# listing. The texts and exit statuses must be the same, byte for byte.
compare_with_native() {
  local target_cli=$1 work=$2 native=build-native-cli
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVALO_BUILD_GUI=OFF \
    -DMERVALO_BUILD_TESTS=OFF "${launcher[@]}" >/dev/null
  cmake --build "$native" -j"$jobs" --target mervalo-cli >/dev/null
  local cli=$native/cli/mervalo-cli
  local values=(1 0.1 -2.5 0 123456.789 3.14159265358979 9.99999995 0.000123456789 1E-300
    2.5E4000 1E-4940)
  rm -rf "$work" && mkdir -p "$work"
  local id from to v mode runs=0
  for id in $(seq 1 43); do
    "$cli" --list "$id" | cut -f2 >"$work/labels"
    while IFS= read -r from; do
      while IFS= read -r to; do
        for v in "${values[@]}"; do printf '%s %s %s\n' "$v" "$from" "$to"; done
      done <"$work/labels"
    done <"$work/labels" >"$work/lines.$id"
  done
  # Both machines' runs, each into its own file; a run's exit status ends it.
  run_all() {
    local side=$1; shift
    local out=$work/$side
    for mode in table --exact "-p 18"; do
      for id in $(seq 1 43); do
        # shellcheck disable=SC2086
        "$@" $( [ "$mode" = table ] || echo $mode ) -c "$id" - <"$work/lines.$id" >>"$out" 2>&1 ||
          echo "exit $?" >>"$out"
      done
    done
    for id in $(seq 1 43); do
      "$@" --list "$id" >>"$out" 2>&1 || echo "exit $?" >>"$out"
      "$@" --names "$id" >>"$out" 2>&1 || echo "exit $?" >>"$out"
    done
  }
  run_all native "$cli"
  run_all target "${emulator[@]}" "$target_cli"
  runs=$(cat "$work"/lines.* | wc -l)
  if cmp -s "$work/native" "$work/target"; then
    echo "same text on both machines: $((runs * 3)) conversions and 86 listings"
  else
    echo "mervalo: the arm64 mervalo-cli differs from this machine's:" >&2
    diff "$work/native" "$work/target" | head -20 >&2
    return 1
  fi
}

cross_arm64() {
  bash scripts/deps.sh arm64

  local build=build-arm64 gui=ON
  if [ "$cli_only" = 1 ]; then
    build=build-arm64-cli gui=OFF
  fi
  echo "== Mervalo for arm64 ($build)"
  cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchain-aarch64.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVALO_BUILD_TESTS=ON -DMERVALO_BUILD_GUI=$gui \
    "${launcher[@]}" >/dev/null
  cmake --build "$build" -j"$jobs"

  echo "== tests under qemu-user"
  # The toolchain names qemu as the emulator, so ctest starts every test through it.
  LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure \
    --no-tests=error -j"$jobs"

  echo "== the arm64 mervalo-cli under qemu-user against this machine's"
  emulator=("$(command -v qemu-aarch64-static || command -v qemu-aarch64)")
  compare_with_native "$build/cli/mervalo-cli" "$build/compare"

  [ "$cli_only" = 1 ] && return 0
  echo "== arm64 package"
  (cd "$build" && cpack -G DEB >/dev/null)
  local deb
  deb=$(ls "$build"/mervalo_*_arm64.deb)
  dpkg-deb -f "$deb" Package Version Architecture Depends
  file -L "$build/app/mervalo" "$build/cli/mervalo-cli" | sed "s|$PWD/||"
}

cli_only=0
if [ "${2:-}" = --cli ]; then
  cli_only=1
elif [ -n "${2:-}" ]; then
  usage
fi

case "${1:-}" in
  windows) cross_windows ;;
  arm64) cross_arm64 ;;
  "") usage ;;
  *)
    echo "mervalo: cross build for '$1' is not supported (windows and arm64 are)" >&2
    exit 2
    ;;
esac
