#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times mervalo-cli against GNU units on the same work:
#   1. batch: 1,000,000 values, metre to inch, read from a file on standard input;
#   2. one-shot: a whole process converting 1 metre to inches.
# Prints the time per value (batch), the median per process (one-shot) and the ratios.
# Usage: bench/cli_vs_units.sh [BUILD_DIR] [COUNT]   (defaults: build, 1000000)
# Needs: a built mervalo-cli, units (scripts/deps.sh bench); hyperfine is used when present.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
count=${2:-1000000}
cli="$build/cli/mervalo-cli"
[ -x "$cli" ] || { echo "no $cli: build first" >&2; exit 1; }
command -v units >/dev/null || { echo "units is not installed (bash scripts/deps.sh bench)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8

# Values of varied length and magnitude, the same for both programs.
awk -v n="$count" 'BEGIN { for (i = 1; i <= n; i++) printf "%.6g\n", (i * 7919 % 100003) * 0.0137 + i / 1000 }' \
  >"$work/values"
# units reads "have" and "want" on alternate lines.
awk '{ print $0 " meter"; print "inch" }' "$work/values" >"$work/units-in"

# Wall and CPU (user + system) seconds of one command, as "REAL CPU".
timed() {
  local TIMEFORMAT='%R %U %S' out
  out=$({ time "$@" >/dev/null; } 2>&1)
  awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }' <<<"$out"
}

read -r cli_real cli_cpu < <(timed sh -c '"$0" -c length - meter inch <"$1" >"$2"' \
  "$cli" "$work/values" "$work/cli-out")
read -r units_real units_cpu < <(timed sh -c 'units -t <"$0" >"$1"' "$work/units-in" "$work/units-out")

[ "$(wc -l <"$work/cli-out")" -eq "$count" ] || { echo "mervalo-cli wrote a wrong number of lines" >&2; exit 1; }
[ "$(wc -l <"$work/units-out")" -eq "$count" ] || { echo "units wrote a wrong number of lines" >&2; exit 1; }
awk -v cr="$cli_real" -v cc="$cli_cpu" -v ur="$units_real" -v uc="$units_cpu" -v n="$count" 'BEGIN {
  printf "batch, %d values (wall):  mervalo-cli %.3f s = %.0f ns/value   units %.3f s = %.0f ns/value   ratio %.1fx\n",
         n, cr, cr / n * 1e9, ur, ur / n * 1e9, ur / cr
  printf "batch, %d values (CPU):   mervalo-cli %.3f s = %.0f ns/value   units %.3f s = %.0f ns/value   ratio %.1fx\n",
         n, cc, cc / n * 1e9, uc, uc / n * 1e9, uc / cc }'

# One-shot: median wall time of whole processes.
if command -v hyperfine >/dev/null; then
  hyperfine -N --warmup 20 --runs 300 --export-json "$work/one.json" \
    "$cli 1 meter inch" "units -t '1 meter' inch" >/dev/null 2>&1
  python3 - "$work/one.json" <<'EOF'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
m, u = r[0]["median"], r[1]["median"]
print(f"one-shot (hyperfine median of {len(r[0]['times'])} runs):  mervalo-cli {m*1e3:.2f} ms   units {u*1e3:.2f} ms   ratio {u/m:.1f}x")
EOF
else
  median_ms() {
    local runs=200 i a b
    for ((i = 0; i < runs; i++)); do
      a=$(date +%s%N); "$@" >/dev/null; b=$(date +%s%N)
      echo $(((b - a) / 1000))
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%.3f", v[int((NR + 1) / 2)] / 1000 }'
  }
  m=$(median_ms "$cli" 1 meter inch)
  u=$(median_ms units -t '1 meter' inch)
  awk -v m="$m" -v u="$u" 'BEGIN {
    printf "one-shot (median of 200 runs):  mervalo-cli %.2f ms   units %.2f ms   ratio %.1fx\n", m, u, u / m }'
fi
