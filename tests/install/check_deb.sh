#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package: built by cpack from the build tree, it must carry the same
# files as `cmake --install` (moved to /usr), name its dependencies, and install and
# purge cleanly. The install goes into a private root with its own dpkg database,
# so the machine's packages are never touched.
# Usage: check_deb.sh BUILD_DIR WORK_DIR VERSION PREFIX
# (PREFIX holds the install tree; HAVE_GUI and HAVE_CLI in the environment).
set -uo pipefail
build=$1 work=$2 version=$3 prefix=$4
[ "$HAVE_GUI" = 1 ] || [ "$HAVE_CLI" = 1 ] || { echo "skipped: no program is built"; exit 77; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
deb=$work/mervalo_${version}_amd64.deb
[ -f "$deb" ] || { ls "$work" >&2; echo "FAIL: no $deb" >&2; exit 1; }

# Control fields, by exact value or by a part that must be there.
field() { dpkg-deb --field "$deb" "$1"; }
while IFS='|' read -r name kind want; do
  [ -n "$name" ] || continue
  got=$(field "$name")
  case $kind in
    is) [ "$got" = "$want" ] || fail "$name is '$got', want '$want'" ;;
    has) grep -qF -- "$want" <<<"$got" || fail "$name '$got' lacks '$want'" ;;
  esac
done <<FIELDS
Package|is|mervalo
Version|is|$version
Architecture|is|amd64
Section|is|utils
Maintainer|has|Mervalo developers <
FIELDS
# A dynamically linked program needs the C and C++ runtimes named (mervalo-cli may
# be linked statically and need nothing).
for program in "$prefix"/bin/*; do
  readelf -d "$program" 2>/dev/null | grep -q NEEDED || continue
  for want in libc6 libstdc++6; do
    field Depends | grep -qF -- "$want" || fail "Depends lacks $want for ${program##*/}"
  done
done
if [ "$HAVE_GUI" = 1 ]; then
  for want in libqt6widgets6 libqt6core6 'fonts-nanum | fonts-noto-cjk'; do
    field Depends | grep -qF -- "$want" || fail "Depends lacks $want"
  done
  # On a Wayland session the window draws natively only through Qt's Wayland plugin.
  field Recommends | grep -qw -- qt6-wayland || fail "Recommends lacks qt6-wayland"
else
  field Depends | grep -q 'qt6\|fonts-' && fail "Depends names the window's libraries without the window"
fi

# The same files as the install tree, under /usr.
packaged=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./usr/||' | sort)
installed=$(cd "$prefix" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
[ "$packaged" = "$installed" ] ||
  fail "package and install tree differ:"$'\n'"$(diff <(echo "$installed") <(echo "$packaged"))"
dpkg-deb --fsys-tarfile "$deb" | tar -tv | grep -v ' root/root ' && fail "files not owned by root"

# Install and purge into a private root; nothing may stay behind.
root=$work/root admin=$work/dpkg
mkdir -p "$root" "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(fakeroot)
dpkg_private() {
  "${as_root[@]}" dpkg --admindir="$admin" --instdir="$root" --log=/dev/null \
    --force-depends --force-not-root --force-bad-path "$@"
}
dpkg_private --install "$deb" >"$work/dpkg.log" 2>&1 || fail "dpkg --install: $(cat "$work/dpkg.log")"
for program in mervalo mervalo-cli; do
  [ -e "$prefix/bin/$program" ] || continue
  [ -x "$root/usr/bin/$program" ] || fail "dpkg --install left no /usr/bin/$program"
done
listed=$(dpkg --admindir="$admin" --listfiles mervalo | wc -l)
[ "$listed" -gt 0 ] || fail "dpkg does not list the package's files"
dpkg_private --purge mervalo >>"$work/dpkg.log" 2>&1 || fail "dpkg --purge: $(cat "$work/dpkg.log")"
left=$(cd "$root" && find . -mindepth 1)
[ -z "$left" ] || fail "left behind after purge:"$'\n'"$left"
dpkg --admindir="$admin" --status mervalo >/dev/null 2>&1 && fail "mervalo still known to dpkg after purge"

[ "$failures" -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo ok
