#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks of the tree that `cmake --install` gives. Usage:
#   check_install.sh CHECK PREFIX
# with CHECK one of: setup tree desktop metainfo man cli window_help.
# The build passes HAVE_GUI and HAVE_CLI (1 or 0), BUILD_DIR and MERVALO_VERSION in
# the environment.
# A check of a program that was not built exits 77, which ctest reports as skipped.
set -uo pipefail

check=$1 prefix=$2
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
skip() { echo "skipped: $*"; exit 77; }
finish() { [ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }; echo ok; }
# shellcheck source=installed_programs.sh
source "$(dirname "$0")/installed_programs.sh"
installed_programs "$prefix"

app_id=io.github.mervalo.Mervalo
icon_sizes=(16 22 24 32 48 64 128 256)

# The files (and links) the install must hold, relative to the prefix. Whatever the
# help folder holds beside mervalo.html (pictures, style) is the help's own business.
expected_files() {
  echo share/doc/mervalo/copyright
  echo share/doc/mervalo/changelog.gz
  if [ "$HAVE_GUI" = 1 ]; then
    echo bin/mervalo
    echo share/applications/mervalo.desktop
    echo share/metainfo/$app_id.metainfo.xml
    echo share/man/man1/mervalo.1.gz
    echo share/mervalo/help/mervalo.html
    for size in "${icon_sizes[@]}"; do
      echo "share/icons/hicolor/${size}x${size}/apps/mervalo.png"
    done
    echo share/icons/hicolor/scalable/apps/mervalo.svg
  fi
  if [ "$HAVE_CLI" = 1 ]; then
    echo bin/mervalo-cli
    echo share/man/man1/mervalo-cli.1.gz
    echo share/bash-completion/completions/mervalo-cli
    echo share/zsh/vendor-completions/_mervalo-cli
    echo share/fish/vendor_completions.d/mervalo-cli.fish
  fi
}

# Width and height of a PNG, from its IHDR chunk.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

case $check in
setup)
  rm -rf "$prefix"
  cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null || fail "cmake --install into $prefix"
  ;;

tree)
  actual=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' |
    grep -v '^share/mervalo/help/' | sort)
  help_files=$(cd "$prefix" && find share/mervalo/help \( -type f -o -type l \) 2>/dev/null | sort)
  [ "$HAVE_GUI" = 1 ] && grep -qx share/mervalo/help/mervalo.html <<<"$help_files" &&
    actual=$(printf '%s\n%s\n' "$actual" share/mervalo/help/mervalo.html | sort)
  grep -q CMakeLists.txt <<<"$help_files" && fail "build rules installed with the help"
  [ "$HAVE_GUI" = 1 ] || [ -z "$help_files" ] || fail "help installed without the window"
  expected=$(expected_files | sort)
  missing=$(comm -23 <(echo "$expected") <(echo "$actual"))
  extra=$(comm -13 <(echo "$expected") <(echo "$actual"))
  [ -z "$missing" ] || fail "missing from the install:"$'\n'"$missing"
  [ -z "$extra" ] || fail "not expected in the install:"$'\n'"$extra"

  for program in mervalo mervalo-cli; do
    [ -e "$prefix/bin/$program" ] || continue
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is not executable"
    # An installed program must not look for libraries in the build tree.
    if readelf -d "$prefix/bin/$program" | grep -E 'R(UN)?PATH' | grep -qF "$BUILD_DIR"; then
      fail "bin/$program keeps a run path into the build tree"
    fi
  done
  if [ "$HAVE_GUI" = 1 ]; then
    for size in "${icon_sizes[@]}"; do
      png=$prefix/share/icons/hicolor/${size}x${size}/apps/mervalo.png
      [ -f "$png" ] || continue
      got=$(png_size "$png")
      [ "$got" = "${size}x${size}" ] || fail "$png is $got"
    done
  fi
  ;;

desktop)
  [ "$HAVE_GUI" = 1 ] || skip "the window program is not built"
  entry=$prefix/share/applications/mervalo.desktop
  # Hints (several main categories) are advice; warnings and errors are faults.
  report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate failed"
  grep -E 'error|warning' <<<"$report" && fail "desktop-file-validate objects to $entry"
  value() { sed -n "s/^$1=//p" "$entry"; }
  [ -x "$prefix/bin/$(value Exec | cut -d' ' -f1)" ] || fail "Exec=$(value Exec) is not an installed program"
  [ -f "$prefix/share/icons/hicolor/scalable/apps/$(value Icon).svg" ] || fail "Icon=$(value Icon) is not installed"
  for key in 'Name\[ko\]' 'GenericName\[ko\]' 'Comment\[ko\]' 'Keywords\[ko\]'; do
    grep -q "^$key=" "$entry" || fail "no $key in $entry"
  done
  grep -qx 'Categories=.*Utility;.*' "$entry" || fail "not in the Utility category"
  ;;

metainfo)
  [ "$HAVE_GUI" = 1 ] || skip "the window program is not built"
  metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
  appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli validate"
  # The whole tree: metadata together with the desktop entry it launches.
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"
  launchable=$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")
  [ -f "$prefix/share/applications/$launchable" ] || fail "launchable $launchable is not installed"
  for binary in $(sed -n 's|.*<binary>\(.*\)</binary>.*|\1|p' "$metainfo"); do
    [ -x "$prefix/bin/$binary" ] || fail "provided binary $binary is not installed"
  done
  grep -q 'xml:lang="ko"' "$metainfo" || fail "no Korean text in $metainfo"
  grep -q '<image>https://.*/docs/screenshot.png</image>' "$metainfo" || fail "no screenshot in $metainfo"
  ;;

man)
  pages=()
  [ "$HAVE_GUI" = 1 ] && pages+=(mervalo)
  [ "$HAVE_CLI" = 1 ] && pages+=(mervalo-cli)
  [ ${#pages[@]} -gt 0 ] || skip "no program is built"
  for page in "${pages[@]}"; do
    file=$prefix/share/man/man1/$page.1.gz
    warnings=$(gzip -dc "$file" | preconv | groff -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "groff warns about $page.1:"$'\n'"$warnings"
    gzip -dc "$file" | grep -q "^$page \\\\- " || fail "$page.1 has no NAME line for $page"
  done
  if [ "$HAVE_CLI" = 1 ]; then
    # Every option the program offers is documented.
    text=$(gzip -dc "$prefix/share/man/man1/mervalo-cli.1.gz" | preconv | groff -man -Tutf8 2>/dev/null |
      sed 's/.\x08//g; s/\xe2\x88\x92/-/g; s/\xe2\x80\x90/-/g')
    options=$("$run_bin/mervalo-cli" --help | grep -oE '(^|[][ ,|])--?[a-zA-Z][a-zA-Z-]*' |
      sed 's/^[][ ,|]//' | sort -u)
    [ -n "$options" ] || fail "mervalo-cli --help names no options"
    for option in $options; do
      grep -qe "$option\\b" <<<"$text" || fail "mervalo-cli.1 does not document $option"
    done
  fi
  ;;

cli)
  [ "$HAVE_CLI" = 1 ] || skip "mervalo-cli is not built"
  # The installed program works from its own place, away from the build tree.
  while IFS='|' read -r args expected; do
    # shellcheck disable=SC2086  # the table's arguments are split on blanks
    got=$(cd / && "$run_bin/mervalo-cli" $args 2>&1) || fail "mervalo-cli $args exited $?"
    [ "$got" = "$expected" ] || fail "mervalo-cli $args: got '$got', want '$expected'"
  done <<'CASES'
1 meter inch|39.37008
-c 온도 100 C F|212
CASES
  [ "$("$run_bin/mervalo-cli" --list | wc -l)" -eq 43 ] || fail "mervalo-cli --list is not 43 lines"
  ;;

window_help)
  [ "$HAVE_GUI" = 1 ] || skip "the window program is not built"
  # The window resolves its help as ../share/mervalo/help/mervalo.html from the
  # folder of its executable (ui/HelpFile.h) and opens it at Table_of_Contents.
  help=$prefix/bin/../share/mervalo/help/mervalo.html
  [ -s "$help" ] || fail "no help document at $help"
  grep -qE '(id|name)="Table_of_Contents"' "$help" || fail "$help has no Table_of_Contents anchor"
  # The installed program itself resolves that same file and finds it.
  resolved=$(cd / && env -u QT_QPA_PLATFORM "$run_bin/mervalo" --help-path) ||
    fail "installed mervalo does not find its help at '$resolved'"
  [ "$resolved" -ef "$help" ] || fail "installed mervalo looks for its help at '$resolved', not $help"
  # The installed program runs from there: it reports its version without a display,
  # and on the offscreen platform it starts and stays up until it is stopped.
  version=$(cd / && "$run_bin/mervalo" --version 2>&1)
  [ "$version" = "mervalo $MERVALO_VERSION" ] || fail "mervalo --version says '$version'"
  (cd / && QT_QPA_PLATFORM=offscreen timeout 3 "$run_bin/mervalo" >"$prefix/../window.log" 2>&1)
  status=$?
  [ "$status" -eq 124 ] || fail "mervalo ended by itself (status $status): $(cat "$prefix/../window.log")"
  ;;

*)
  echo "unknown check: $check" >&2
  exit 2
  ;;
esac
finish
