#!/usr/bin/env bash
# A long randomized run against the main window on the offscreen platform: the
# soak_test of the test suite with more events. Prints the seed and the resident
# memory at the start, after a tenth of the run and at the end.
# Usage: scripts/gui-soak.sh [events, default 10000] [seed, default from the clock]
#   MERVALO_SOAK_SEED=<seed> replays a failing sequence.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j2 --target soak_test >/dev/null
export MERVALO_SOAK_EVENTS=${1:-10000}
[ -n "${2:-}" ] && export MERVALO_SOAK_SEED=$2
log=build/tests/ui/soak.log
status=0
# -maxwarnings 0: the offscreen platform warns at every raise() of the help viewer.
QT_QPA_PLATFORM=offscreen build/tests/ui/soak_test -maxwarnings 0 >"$log" 2>&1 || status=$?
grep -E 'soak:|FAIL|Loc:|Totals' "$log" || true
exit $status
