#!/usr/bin/env bash
# The emulator through which ctest starts the Windows build's tests under wine.
# Now and then wine fails to start a process at all: it exits at once with an error
# status having printed nothing. Only that gets one more try; a program that ran and
# failed is reported as it stands, so a flaky test still shows as a failure.
# Usage: wine-run.sh PROGRAM [ARG...]   (MERVALO_WINE names wine's loader)
set -u
wine=${MERVALO_WINE:-/usr/lib/wine/wine64}
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
for attempt in 1 2; do
  "$wine" "$@" >"$out" 2>"$err"
  status=$?
  [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ] && [ "$attempt" -eq 1 ] || break
  echo "wine-run: $1 did not start (status $status, no output); starting it once more" >&2
done
cat "$out"
cat "$err" >&2
exit "$status"
