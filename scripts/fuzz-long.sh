#!/usr/bin/env bash
# Longer fuzzing: every target for the given time (default 5 minutes each) on a
# corpus kept in build-fuzz/corpus-long/ between runs, so each run starts where the
# last one stopped. Prints executions and coverage (libFuzzer's cov:/ft:) per target.
# Usage: scripts/fuzz-long.sh [seconds per target, default 300]
set -euo pipefail
cd "$(dirname "$0")/.."
exec bash scripts/fuzz.sh "${1:-300}" corpus-long
