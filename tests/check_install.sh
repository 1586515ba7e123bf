#!/usr/bin/env bash
# Checks what a user gets: `cmake --install` into a temporary prefix, and the
# Debian package that CPack builds, unpacked with dpkg -x. Each installed ryn
# and man page must give the project's version, and that ryn must turn the
# installed example site into the same page as the ryn of the build tree.
#   tests/check_install.sh [build-dir]     (default: build/release, already built)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/release}")
work=$(mktemp -d "${TMPDIR:-/tmp}/ryn-install.XXXXXX")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "check_install: $*" >&2
  exit 1
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

# site_build RYN SITE OUT: builds the example site in SITE with RYN into OUT.
site_build() {
  make -s -C "$2" RYN="$1" OUT="$3" >/dev/null
}

# The pages of the example site, made by the ryn of the build tree.
cp -r examples/site "$work/reference-site"
site_build "$build/ryn" "$work/reference-site" "$work/reference"

# check_tree NAME ROOT: ROOT holds bin/ryn, the man page, the README and the
# example site, and that ryn works.
check_tree() {
  local name=$1 root=$2 f
  for f in bin/ryn share/man/man1/ryn.1 share/doc/ryn/README.md \
           share/doc/ryn/examples/site/Makefile share/doc/ryn/examples/site/layout.ryn \
           share/doc/ryn/examples/site/pages/index.txt; do
    [ -f "$root/$f" ] || fail "$name: $f is missing"
  done
  [ -x "$root/bin/ryn" ] || fail "$name: bin/ryn is not executable"
  local banner
  banner=$("$root/bin/ryn" -v 2>&1)
  banner=${banner%%$'\n'*}
  [ "$banner" = "ryn $version" ] ||
    fail "$name: banner '$banner' does not give the project's version $version"
  grep -q "^\.TH RYN 1 .*\"ryn $version\"" "$root/share/man/man1/ryn.1" ||
    fail "$name: the man page does not give the project's version $version"
  cp -r "$root/share/doc/ryn/examples/site" "$work/$name-site"
  site_build "$root/bin/ryn" "$work/$name-site" "$work/$name-pages" ||
    fail "$name: ryn failed on the example site"
  local page
  for page in "$work/reference"/*.html; do
    cmp "$page" "$work/$name-pages/$(basename "$page")" ||
      fail "$name: $(basename "$page") of the example differs from the one of the build tree"
  done
  echo "==> $name: bin/ryn, man page, README and example site in place; example pages as built"
}

echo "==> cmake --install $build --prefix <temporary>"
cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree install "$work/prefix"

echo "==> cpack -G DEB in $build"
log=$(cd "$build" && cpack -G DEB -B "$work/package" 2>&1) || {
  echo "$log" >&2
  fail "cpack failed"
}
deb="$work/package/ryn_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/package")"

listing=$(dpkg-deb -c "$deb")
for f in ./usr/bin/ryn ./usr/share/man/man1/ryn.1; do
  grep -qE " $f\$" <<<"$listing" || fail "dpkg-deb -c does not list $f"
done
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ryn ] || fail "package name '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "package version '$(field Version)'"
[ "$(field Section)" = text ] || fail "section '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
[ "$(field Description | wc -l)" -gt 1 ] || fail "no long description"
# dpkg-shlibdeps computes the packages of the shared libraries the binary
# needs: each of them must be in Depends. A static ryn (RYN_STATIC, which the
# release preset turns on) needs none of the C++ runtime, and a fully static
# one none at all.
needed=$(objdump -p "$build/ryn" | awk '$1 == "NEEDED" { print $2 }')
if grep -q '^RYN_STATIC:BOOL=ON$' "$build/CMakeCache.txt"; then
  ! grep -qE '^(libstdc\+\+|libgcc_s)\.' <<<"$needed" ||
    fail "RYN_STATIC is on, yet ryn needs: $(echo $needed)"
fi
for lib in $needed; do
  case $lib in
    libc.so.* | libm.so.*) pkg=libc6 ;;
    libstdc++.so.*) pkg=libstdc++6 ;;
    libgcc_s.so.*) pkg=libgcc-s1 ;;
    *) fail "ryn needs $lib, which this check does not know" ;;
  esac
  grep -q "$pkg" <<<"$(field Depends)" || fail "Depends '$(field Depends)' lacks $pkg (for $lib)"
done
echo "==> $(basename "$deb"): needs $(echo ${needed:-no shared library}); Depends: $(field Depends)"

dpkg -x "$deb" "$work/unpacked"
check_tree package "$work/unpacked/usr"
