#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The window under a Wayland compositor: starts Debian's weston headless on a private
# socket in a private runtime folder, runs PROGRAM (tests/app/wayland_window.cpp) on
# Qt's Wayland plugin and waits for its first paint. Exits 77 (skipped) when weston
# or Qt's Wayland plugin is missing or the compositor does not start; every wait has
# a time limit.
# Usage: wayland_test.sh PROGRAM QT_PLUGIN_DIR
set -uo pipefail
program=$1 plugins=$2
skip() { echo "SKIPPED: $*"; exit 77; }

command -v weston >/dev/null ||
  skip "weston is not installed ('bash scripts/deps.sh test' installs it)"
compgen -G "$plugins/platforms/libqwayland-*.so" >/dev/null ||
  skip "Qt's Wayland plugin is not in $plugins/platforms (package qt6-wayland)"

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=mervalo-test-$$
weston_pid=
cleanup() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null
    # weston leaves within a second of TERM; KILL it if it does not.
    for _ in $(seq 20); do kill -0 "$weston_pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  rm -rf "$runtime"
}
trap cleanup EXIT

XDG_RUNTIME_DIR=$runtime timeout 120 weston --backend=headless-backend.so --socket="$socket" \
  --idle-time=0 --no-config >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -S "$runtime/$socket" ]; then
  tail -n 5 "$runtime/weston.log"
  skip "the headless compositor did not start (weston log above)"
fi

out=$(env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  timeout 40 "$program" 2>&1)
status=$?
echo "$out"
[ "$status" -eq 0 ] || { echo "FAIL: the window exited with $status"; exit 1; }
grep -qx 'first paint on wayland' <<<"$out" || { echo "FAIL: no first paint on wayland"; exit 1; }
echo "first paint under weston (headless)"
