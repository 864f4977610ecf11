#!/usr/bin/env bash
# A long randomized run against the main window on the offscreen platform: the
# soak_test of the test suite with more events and a new seed each run (the suite's
# run keeps one fixed seed). Prints the seed, the resident memory at the start, after
# a tenth of the run and at the end, and how long the run took.
# Usage: scripts/gui-soak.sh [--asan] [events, default 10000] [seed, default random]
#   --asan  builds and runs it with AddressSanitizer, LeakSanitizer and UBSan in
#           build-asan/, as the second pass of scripts/test.sh does.
#   MERVALO_SOAK_SEED=<seed> (or the second argument) replays a failing sequence.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
sanitize=OFF
if [ "${1:-}" = --asan ]; then
  build=build-asan
  sanitize=ON
  shift
fi
bash scripts/deps.sh test
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMERVALO_SANITIZE=$sanitize >/dev/null
cmake --build "$build" -j"$(nproc)" --target soak_test >/dev/null
export MERVALO_SOAK_EVENTS=${1:-10000}
export MERVALO_SOAK_SEED=${2:-${MERVALO_SOAK_SEED:-$(od -An -N8 -tu8 /dev/urandom | tr -d ' ')}}
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
log=$build/tests/ui/soak.log
status=0
start=$(date +%s)
# -maxwarnings 0: the offscreen platform warns at every raise() of the help viewer.
QT_QPA_PLATFORM=offscreen "$build"/tests/ui/soak_test -maxwarnings 0 >"$log" 2>&1 || status=$?
elapsed=$(( $(date +%s) - start ))
grep -E 'soak:|FAIL|Loc:|Totals|ERROR: (Address|Leak)Sanitizer|runtime error' "$log" || true
echo "soak: $MERVALO_SOAK_EVENTS events in $elapsed s ($build, seed $MERVALO_SOAK_SEED; log in $log)"
exit $status
