#!/usr/bin/env bash
# Many documents under -j against the same run without it: pages that call
# rules, include shared fragments (one of them large enough to be mapped),
# read a data file, print -D values and give warnings with notes inside a
# rule's expansion, each given
# twice over (an output written by two documents), built one after another
# and on 8 threads. Outputs, dependency files (-M and -d), messages and the
# status must be the same; then one page in the middle fails, and the run
# under -j must leave what the run without it leaves.
#   jobs_many.sh RYN-BINARY
set -euo pipefail
ryn=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "jobs_many: $*" >&2
  exit 1
}

mkdir "$tmp/src"
cd "$tmp/src"
cat >rules.ryn <<'EOF'
<page($title)> = <div class="page" title="$title">
<item($n)> = [<li>item $n of <\ site ></li>]
<big> = [<\ inryn "big.txt" >]
<warn> = [<nte(x)>warned</nte>]
<bad> = [<\ nope >]
EOF
printf 'header <b>bold</b>\n' >head.txt
awk 'BEGIN { for (i = 0; i < 20000; i++) printf "line %d of the big fragment\n", i }' >big.txt
printf 'one\ntwo\n' >data.txt
pages=()
for i in $(seq 1 120); do
  {
    printf '<\\ inryn "head.txt" >\n'
    printf '<page(p%s)><\\ let n = %s; echo n, site >\n' "$i" "$i"
    printf '<item(%s)><item(x)>\n' "$i"
    printf '<\\ open f = "data.txt", "r"; f; close f >\n'
    if [ $((i % 7)) -eq 0 ]; then printf '<warn>\n'; fi
    if [ $((i % 31)) -eq 0 ]; then printf '<big>\n'; fi
    printf '</page>\n'
  } >"p$i.txt"
  pages+=("p$i.txt")
done
list() {
  for p in "$@"; do printf '%s\n' -o "out/${p%.txt}.html" "$p"; done
}
list "${pages[@]}" >pages.args
# The first ten again: their outputs are written twice.
list "${pages[@]:0:10}" >>pages.args
cd "$tmp"

# run NAME ARGUMENT...: a copy of the sources, ryn run in it with -w, -M
# and -d; what it leaves goes to NAME.
run() {
  local name=$1
  shift
  cp -R src "$name"
  mkdir "$name/out"
  local status=0
  (cd "$name" && "$ryn" -w -r rules.ryn -D site=example -M all.d -d "$@" >stdout 2>stderr) || status=$?
  echo "$status" >"$name/status"
}

compare() {
  diff -r "$1" "$2" >"$tmp/diff" || fail "$3: $(head -40 "$tmp/diff")"
}

run seq @pages.args
run par -j 8 @pages.args
[ "$(cat seq/status)" = 0 ] || fail "the run without -j failed: $(head seq/stderr)"
[ -s seq/stderr ] || fail "the run gave no warning"
compare seq par "-j 8 differs from the run without it"

# A page in the middle fails: the pages before it are written, those after
# it are not, and its message is the last.
printf '<bad>\n' >>src/p60.txt
rm -rf seq par
run seq @pages.args
run par -j 8 @pages.args
[ "$(cat seq/status)" = 1 ] || fail "the failing page did not fail the run"
compare seq par "-j 8 differs from the run without it when p60 fails"
[ ! -e par/out/p61.html ] || fail "the page after the failing one was left"
last=$(grep -v '\. Note: ' par/stderr | tail -1)
[[ $last == p60.txt:*Error!* ]] || fail "the failing page's message is not the last: $last"
echo "jobs_many: ok"
