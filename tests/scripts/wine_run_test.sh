#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/wine-run.sh against a stand-in for wine that fails in a chosen way: only a
# start that printed nothing and failed is tried again; a program that ran and failed,
# with output, keeps its status and output; a success runs once.
set -u
wrapper=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The stand-in: counts its runs; behaves as the file $work/plan's line for that run says.
cat >"$work/wine" <<'STANDIN'
#!/usr/bin/env bash
count=$(( $(cat "$WORK/runs" 2>/dev/null || echo 0) + 1 ))
echo "$count" >"$WORK/runs"
case $(sed -n "${count}p" "$WORK/plan") in
  silent-failure) exit 1 ;;
  failure) echo "ran: $*"; echo "a real failure" >&2; exit 3 ;;
  success) echo "ran: $*"; exit 0 ;;
esac
STANDIN
chmod +x "$work/wine"

# plan (one line per run), expected status, expected runs, expected stdout
check() {
  local name=$1 plan=$2 want_status=$3 want_runs=$4 want_out=$5
  printf '%s\n' $plan >"$work/plan"
  rm -f "$work/runs"
  out=$(WORK=$work MERVALO_WINE=$work/wine bash "$wrapper" prog.exe --flag 2>"$work/err")
  status=$?
  runs=$(cat "$work/runs")
  [ "$status" = "$want_status" ] || fail "$name: status $status, expected $want_status"
  [ "$runs" = "$want_runs" ] || fail "$name: $runs runs, expected $want_runs"
  [ "$out" = "$want_out" ] || fail "$name: output [$out], expected [$want_out]"
}
check "a failed start gets one more try" "silent-failure success" 0 2 "ran: prog.exe --flag"
check "a real failure is not retried" "failure success" 3 1 "ran: prog.exe --flag"
grep -q "a real failure" "$work/err" || fail "a real failure's error output is lost"
check "two failed starts fail" "silent-failure silent-failure success" 1 2 ""
check "a success runs once" "success success" 0 1 "ran: prog.exe --flag"
[ "$failures" -eq 0 ] || exit 1
echo "ok"
