#!/usr/bin/env bash
# Instructions executed from process start to the first paint, counted by callgrind,
# for mervalo's window, the bare Qt window (floor) and the bare window with one line of
# text, on the offscreen platform and, when xvfb-run is present, on a virtual X
# display. Unlike wall time on a shared machine, these counts repeat to within a few
# thousand from run to run, so they show what a change to start-up saves.
# Usage: bash bench/startup/instructions.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${BUILD_DIR:-build}

if [ "${1:-}" != "--inner" ]; then
  bash scripts/deps.sh bench
  cmake -S . -B "$build" -DMERVALO_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j2 --target mervalo-window-startup mervalo-bare-startup >/dev/null
  QT_QPA_PLATFORM=offscreen bash "$0" --inner offscreen
  if command -v xvfb-run >/dev/null; then
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inner xcb
  else
    echo "xcb: skipped (no xvfb-run)"
  fi
  exit 0
fi

platform=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$tmp}

# Both programs call QCoreApplication::exit() right after their first paint: the
# counts dumped before that call are those of start-up.
count() {
  valgrind --tool=callgrind --dump-before='QCoreApplication::exit*' \
    --callgrind-out-file="$tmp/callgrind.out" "$@" >/dev/null 2>&1
  awk '/^summary:/ { print $2 }' "$tmp/callgrind.out.1"
  rm -f "$tmp"/callgrind.out*
}
window=$(count "$build/bench/startup/mervalo-window-startup")
bare=$(count "$build/bench/startup/mervalo-bare-startup")
label=$(count "$build/bench/startup/mervalo-bare-startup" --label)
awk -v p="$platform" -v w="$window" -v b="$bare" -v l="$label" 'BEGIN {
  printf "%s, instructions to first paint (callgrind)\n", p
  printf "  mervalo window:          %12d\n", w
  printf "  bare Qt window (floor):  %12d\n", b
  printf "  bare window + one label: %12d\n", l
  printf "  window / floor:          %12.2fx\n", w / b
  printf "  window / labelled bare:  %12.2fx\n", w / l
}'
