#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ and runs each for a bounded
# time on a copy of its seed corpus (the repository is never written to). Prints
# executions and coverage per target; fails on the first target that finds a fault.
# Usage: scripts/fuzz.sh [seconds per target, default 20] [corpus folder name]
#   Crashing inputs land in build-fuzz/artifacts/; rerun one with
#   build-fuzz/fuzz/fuzz_<target> build-fuzz/artifacts/<file>
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
work=${2:-corpus}
bash scripts/deps.sh test
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMERVALO_FUZZ=ON -DMERVALO_BUILD_GUI=OFF -DMERVALO_BUILD_TESTS=OFF >/dev/null
cmake --build build-fuzz -j2 >/dev/null

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/artifacts build-fuzz/logs "build-fuzz/$work"
status=0
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  exe=build-fuzz/fuzz/fuzz_$target
  [ -x "$exe" ] || continue
  corpus=build-fuzz/$work/$target
  # The short run starts from the seeds alone, so its outcome does not depend on
  # what earlier runs found; the long run keeps growing its own corpus.
  [ "$work" = corpus ] && rm -rf "$corpus"
  mkdir -p "$corpus"
  cp -n "$seeds"* "$corpus"/
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  log=build-fuzz/logs/$target.log
  if "$exe" "$corpus" "${dict[@]}" -max_total_time="$seconds" -rss_limit_mb=2048 \
       -timeout=10 -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" \
       >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    status=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1 || true)
  cov=$(grep -Eo 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  printf '%-16s %-6s %6ss  %12s execs  %s  corpus %s files\n' "$target" "$result" "$seconds" \
    "${runs:-?}" "${cov:-cov: ?}" "$(ls "$corpus" | wc -l)"
  if [ "$result" != ok ]; then
    tail -40 "$log" >&2
  fi
done
exit $status
