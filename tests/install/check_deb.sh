#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Debian package: built by cpack from the build tree, it must carry the same
# files as `cmake --install` (moved to /usr), name its dependencies, pass lintian
# (where it is installed), and install and purge cleanly. The install goes into a private root with its own dpkg database,
# so the machine's packages are never touched.
# Usage: check_deb.sh BUILD_DIR WORK_DIR VERSION PREFIX
# (PREFIX holds the install tree; HAVE_GUI, HAVE_CLI and MERVALO_PACKAGE_CONTACT,
# the configured Maintainer, in the environment).
set -uo pipefail
build=$1 work=$2 version=$3 prefix=$4
[ "$HAVE_GUI" = 1 ] || [ "$HAVE_CLI" = 1 ] || { echo "skipped: no program is built"; exit 77; }
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; echo "FAIL: cpack -G DEB" >&2; exit 1; }
# The target machine's architecture: this one's, or the cross build's (DEB_ARCH).
arch=${DEB_ARCH:-$(dpkg --print-architecture)}
deb=$work/mervalo_${version}_${arch}.deb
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
Architecture|is|$arch
Section|is|utils
Maintainer|is|$MERVALO_PACKAGE_CONTACT
FIELDS
# Each shared library a program loads is named by its package (mervalo-cli carries
# its own C++ runtime and needs only the C library).
for program in "$prefix"/bin/*; do
  needed=$(readelf -d "$program" 2>/dev/null | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
  for pair in libc.so.6:libc6 libstdc++.so.6:libstdc++6 libgcc_s.so.1:libgcc-s1; do
    grep -qxF "${pair%%:*}" <<<"$needed" || continue
    field Depends | grep -qF -- "${pair#*:}" || fail "Depends lacks ${pair#*:} for ${program##*/}"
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

# The packaged programs are position-independent executables that load the shared
# C library (address space layout randomisation, and the C library's fixes reach
# them), and stripped.
unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
for program in "$unpacked"/usr/bin/*; do
  name=${program##*/}
  type=$(readelf -h "$program" | sed -n 's/^ *Type: *\([A-Z]*\).*/\1/p')
  [ "$type" = DYN ] || fail "$name is ELF type '$type', not DYN (position-independent)"
  readelf -lW "$program" | grep -q 'Requesting program interpreter' ||
    fail "$name is statically linked"
  readelf -SW "$program" | grep -qE ' \.(symtab|debug_info) ' && fail "$name is not stripped"
done

# The changelog's latest entry is this version.
changelog=$unpacked/usr/share/doc/mervalo/changelog.gz
if [ -f "$changelog" ]; then
  top=$(gzip -dc "$changelog" | head -1)
  [[ $top == "mervalo ($version) "* ]] || fail "changelog starts with '$top', not version $version"
else
  fail "no /usr/share/doc/mervalo/changelog.gz"
fi
grep -qE '^Copyright: [0-9]{4}' "$unpacked/usr/share/doc/mervalo/copyright" ||
  fail "copyright file has no 'Copyright: YEAR holder' line"

# Debian's own checker: no error and no warning (informational tags may stay).
if command -v lintian >/dev/null; then
  lintian --info "$deb" >"$work/lintian.log" 2>&1
  grep -E '^[EW]: ' "$work/lintian.log" &&
    fail "lintian reports errors or warnings (all of it in $work/lintian.log)"
else
  lintian_missing=1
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
    --force-depends --force-not-root --force-bad-path --force-architecture "$@"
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
# Everything else passed; without lintian the check is incomplete, and says so as a skip.
if [ -n "${lintian_missing:-}" ]; then
  echo "SKIPPED: lintian is not installed (bash scripts/deps.sh test installs it)"
  exit 77
fi
echo ok
