# SPDX-License-Identifier: MIT
# Sourced by the install checks: sets `run_bin`, the folder from which the installed
# programs are started. It is PREFIX/bin, except in a cross build (EMULATOR names the
# emulator in the environment), where it holds one small wrapper per program that
# starts the installed one under the emulator.
installed_programs() {  # PREFIX
  run_bin=$1/bin
  [ -n "${EMULATOR:-}" ] || return 0
  run_bin=$1/../emulated-bin
  mkdir -p "$run_bin"
  local program
  # The checks run in parallel and share these wrappers: each is written aside and
  # renamed into place, so a check never starts one that another is still writing.
  for program in mervalo mervalo-cli; do
    [ -e "$1/bin/$program" ] || continue
    printf '#!/bin/sh\nexec %s "%s" "$@"\n' "$EMULATOR" "$1/bin/$program" >"$run_bin/$program.$$"
    chmod +x "$run_bin/$program.$$"
    mv -f "$run_bin/$program.$$" "$run_bin/$program"
  done
}
