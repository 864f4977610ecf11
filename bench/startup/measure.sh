#!/usr/bin/env bash
# Start-up of mervalo's window against a bare Qt window built in the same tree: runs
# both alternately RUNS times (default 50) on the offscreen platform and, when
# xvfb-run is present, on a virtual X display, and prints for each the median time
# from process start to first paint, the median peak RSS and the window/bare ratios.
# A third program in the same rotation, the bare window with one line of text, shows
# how much of the difference is the font system that any text brings in.
# Usage: bash bench/startup/measure.sh   (RUNS=100 for more)
set -euo pipefail
cd "$(dirname "$0")/../.."
runs=${RUNS:-50}
build=${BUILD_DIR:-build}

if [ "${1:-}" != "--inner" ]; then
  bash scripts/deps.sh bench
  cmake -S . -B "$build" -DMERVALO_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j2 --target mervalo-window-startup mervalo-bare-startup mervalo-startup-runner >/dev/null
  QT_QPA_PLATFORM=offscreen bash "$0" --inner offscreen
  if command -v xvfb-run >/dev/null; then
    env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --inner xcb
  else
    echo "xcb: skipped (no xvfb-run)"
  fi
  exit 0
fi

platform=$2
runner="$build/bench/startup/mervalo-startup-runner"
window="$build/bench/startup/mervalo-window-startup"
bare="$build/bench/startup/mervalo-bare-startup"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$tmp}

# One warm-up run each, so the first measured run does not pay for cold caches.
"$runner" "$window" >/dev/null
"$runner" "$bare" >/dev/null
"$runner" "$bare" --label >/dev/null
for ((i = 0; i < runs; i++)); do
  "$runner" "$window" >>"$tmp/window"
  "$runner" "$bare" >>"$tmp/bare"
  "$runner" "$bare" --label >>"$tmp/label"
done

median() {  # column of file
  cut -d' ' -f"$1" "$2" | sort -g | awk '{ v[NR] = $1 } END {
    if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
wt=$(median 1 "$tmp/window"); bt=$(median 1 "$tmp/bare")
wm=$(median 2 "$tmp/window"); bm=$(median 2 "$tmp/bare")
lt=$(median 1 "$tmp/label"); lm=$(median 2 "$tmp/label")
awk -v p="$platform" -v n="$runs" -v wt="$wt" -v bt="$bt" -v wm="$wm" -v bm="$bm" \
    -v lt="$lt" -v lm="$lm" 'BEGIN {
  printf "%s, %d runs each (medians)\n", p, n
  printf "  mervalo window:         %7.1f ms to first paint, %6d KiB peak RSS\n", wt, wm
  printf "  bare Qt window (floor): %7.1f ms to first paint, %6d KiB peak RSS\n", bt, bm
  printf "  bare window + one label:%7.1f ms to first paint, %6d KiB peak RSS\n", lt, lm
  printf "  window / floor:         %7.2fx time, %13.2fx memory (goal: both <= 1.25x)\n", wt / bt, wm / bm
  printf "  window / labelled bare: %7.2fx time, %13.2fx memory\n", wt / lt, wm / lm
}'
