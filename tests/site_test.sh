#!/usr/bin/env bash
# The example site built three ways, each giving the same files: by its
# Makefile (a run per page), by batch.mk (one run over what is out of date,
# listed in an argument file) and by build.ninja (the same with ninja, when
# ninja is there). Each way: every page, the feed and the sitemap as
# expected (the last two well-formed XML, when xmllint is there), nothing
# rebuilt when nothing changed, a touched fragment or data file rebuilds
# exactly what uses it, a deleted fragment fails only its pages and removes
# them.
#   site_test.sh RYN-BINARY SITE-FOLDER
set -euo pipefail

ryn=$(realpath "$1")
site=$(realpath "$2")
command -v make >/dev/null || { echo "site_test: make is needed" >&2; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
out=$tmp/out
log=$tmp/built

# A ryn that notes the pages it builds, then runs: its last argument, or the
# sources that the argument file it names lists (each after -o and the output).
cat >"$tmp/ryn" <<EOF
#!/bin/sh
for page; do :; done
case "\$page" in
  @*) sed -n '/^-o\$/{n;n;p;}' "\${page#@}" >>"$log" ;;
  *) echo "\$page" >>"$log" ;;
esac
exec "$ryn" "\$@"
EOF
chmod +x "$tmp/ryn"

fail() {
  echo "site_test: $*" >&2
  exit 1
}

# build [-k | clean]: builds the copy the way under test; the pages built go to $log.
build() {
  : >"$log"
  case "$way" in
    make) make -s -C "$tmp/site" -j4 RYN="$tmp/ryn" OUT="$out" "$@" ;;
    batch) make -s -C "$tmp/site" -f batch.mk -j4 RYN="$tmp/ryn" OUT="$out" "$@" ;;
    ninja) if [ "${1-}" = clean ]; then rm -rf "$out"; else ninja -C "$tmp/site" ${1:+-k 0}; fi ;;
  esac >"$tmp/make.out" 2>&1
}

# expect_built PAGE...: the pages that the last build ran ryn for, in any order.
expect_built() {
  local want got
  want=$(printf '%s\n' "$@" | sed '/^$/d' | sort)
  got=$(sort "$log")
  [ "$want" = "$got" ] || fail "$(printf 'built:\n%s\nexpected:\n%s' "$got" "$want")"
}

# check_way: the whole sequence on a fresh copy of the site, built $way's way.
check_way() {
  rm -rf "$tmp/site" "$out"
  # A copy, so that its times can be set at will; the pages go outside it.
  cp -R "$site" "$tmp/site"
  sed -i -e "s|^ryn = .*|ryn = $tmp/ryn|" -e "s|^out = .*|out = $out|" "$tmp/site/build.ninja"
  pages=$(cd "$tmp/site" && ls pages/*.txt)
  all_pages=($pages)
  feeds=(feeds/feed.txt feeds/sitemap.txt)

  # Every source older than anything built, so that the times below decide.
  sources_old() { find "$tmp/site" -exec touch -d '2001-01-01 00:00' {} +; }
  sources_old

  build || fail "first build failed: $(cat "$tmp/make.out")"
  expect_built "${all_pages[@]}" "${feeds[@]}"
  built=()
  for p in "${all_pages[@]}"; do built+=("$(basename "$p" .txt).html"); done
  for p in "${feeds[@]}"; do built+=("$(basename "$p" .txt).xml"); done
  for name in "${built[@]}"; do
    cmp -s "$out/$name" "$site/expected/$name" ||
      fail "$name differs from expected/$name: $(diff "$site/expected/$name" "$out/$name" | head -20)"
  done
  if command -v xmllint >/dev/null; then
    xmllint --noout "$out/feed.xml" "$out/sitemap.xml" || fail "the feed or the sitemap is not well-formed XML"
  else
    echo "site_test: no xmllint here (Debian: libxml2-utils); the XML is not checked" >&2
  fi
  # The pages, the XML and their dependency files, and no temporary file left beside them.
  [ "$(ls "$out" | sed -n '/\.html$/!{/\.xml$/!{/\.d$/!{/^site\.stamp$/!p}}}')" = "" ] || fail "stray files in the output: $(ls "$out")"

  build || fail "second build failed"
  expect_built

  # touched FRAGMENT PAGE...: the fragment is newer than every page, which then
  # rebuilds exactly the given pages. ninja takes the pages' times from its
  # log, as it built them: the fragment is touched now.
  touched() {
    local fragment=$1
    shift
    sources_old
    if [ "$way" = ninja ]; then
      touch "$tmp/site/$fragment"
    else
      find "$out" -type f -exec touch -d '2002-01-01 00:00' {} +
      touch -d '2003-01-01 00:00' "$tmp/site/$fragment"
    fi
    build || fail "build after touching $fragment failed: $(cat "$tmp/make.out")"
    expect_built "$@"
  }
  touched fragments/hours.txt pages/contact.txt pages/index.txt   # intext in two pages
  touched fragments/story.txt pages/about.txt                      # inryn in one page
  touched data/news.txt pages/news.txt                             # open with "r", in one page
  touched posts/winter-menu.md pages/winter.txt                    # inmdbody, in one page
  touched fragments/nav.html "${all_pages[@]}"                     # inhtml, inside the header
  touched fragments/footer.html "${all_pages[@]}"                  # inbody, from the layout
  touched layout.ryn "${all_pages[@]}"                             # the rule file
  touched feeds/pages.txt "${feeds[@]}"                            # open "r", in both feeds
  touched feeds/feeds.ryn "${feeds[@]}"                            # their rule file

  # A deleted fragment: make runs the pages that included it (their empty rule
  # keeps make from stopping first), ryn fails there, and .DELETE_ON_ERROR
  # removes those pages while the others stay.
  rm "$tmp/site/fragments/hours.txt"
  if build -k; then fail "a build without hours.txt succeeded"; fi
  expect_built pages/contact.txt pages/index.txt
  grep -q "Can't open file 'hours.txt'" "$tmp/make.out" || fail "no ryn error: $(cat "$tmp/make.out")"
  for name in contact index; do [ ! -e "$out/$name.html" ] || fail "$name.html was left behind"; done
  for name in about.html fr.html menu.html news.html winter.html feed.xml sitemap.xml; do [ -e "$out/$name" ] || fail "$name is gone"; done

  build clean || fail "make clean failed"
  [ ! -e "$out" ] || fail "make clean left $out"
}

for way in make batch ninja; do
  if [ "$way" = ninja ] && ! command -v ninja >/dev/null; then
    echo "site_test: no ninja here (Debian: ninja-build); build.ninja is not checked" >&2
    continue
  fi
  check_way
  echo "site_test: $way: ok"
done
