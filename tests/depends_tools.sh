#!/usr/bin/env bash
# The dependency file as make and ninja read it. For each name in a table, a
# document creates a file of that name and reads it, so that -M would record
# it; the page is built by make and by ninja with the dependency file in
# force. A name that ryn keeps must be read back as that file (up to date,
# then rebuilt once the file changes); a name it refuses must leave no
# dependency file; and no name may run anything (make -n runs a '+' recipe).
#   tests/depends_tools.sh <ryn-binary>
# Without ninja the ninja half is skipped, and says so.
set -euo pipefail

ryn=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/ryn-depends.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

have_ninja=yes
command -v ninja >/dev/null || have_ninja=no
[[ $have_ninja == yes ]] || echo "SKIP: ninja is not installed: the ninja half of every case is skipped"

# The document's string for a name: '\' and '"' escaped, a tab as \t.
quoted() {
  local s=${1//\\/\\\\}
  s=${s//\"/\\\"}
  printf '%s' "${s//$'\t'/\\t}"
}

# case_dir NAME TOOL: a fresh folder holding the document and TOOL's build file.
case_dir() {
  local name=$1 tool=$2 q
  q=$(quoted "$name")
  dir=$(mktemp -d "$work/case.XXXXXX")
  printf '<\\ open f = "%s", "w"; close f; open f = "%s", "r"; close f >\n' "$q" "$q" > "$dir/page.txt"
  if [[ $tool == make ]]; then
    printf 'page.txt.html: page.txt\n\t%s -M deps.d page.txt\n-include deps.d\n' "$ryn" > "$dir/Makefile"
  else
    printf 'rule ryn\n  command = %s -M deps.d page.txt\n  depfile = deps.d\nbuild page.txt.html: ryn page.txt\n' \
      "$ryn" > "$dir/build.ninja"
  fi
}

# dry TOOL: what TOOL -n says it would do, one line.
dry() {
  if [[ $1 == make ]]; then make -n 2>&1 | tr '\n' ' '; else ninja -n 2>&1 | tr '\n' ' '; fi
}

# check NAME KEPT(yes|no) TOOL
check() {
  local name=$1 kept=$2 tool=$3 label out
  label="$(printf '%q' "$name") through $tool"
  case_dir "$name" "$tool"
  (
    cd "$dir"
    failures=0
    status=0
    "$tool" > build.log 2>&1 || status=$?
    if [[ $kept == no ]]; then
      [[ $status != 0 ]] || fail "$label: the build succeeded"
      grep -q "Error! Can't write dependency of '" build.log || fail "$label: no refusal in: $(cat build.log)"
      [[ ! -e deps.d ]] || fail "$label: a dependency file was written: $(cat deps.d)"
    else
      [[ $status == 0 ]] || fail "$label: the build failed: $(cat build.log)"
      touch -d "-1 minute" -- page.txt "$name"
      out=$(dry "$tool")
      [[ $out == *"up to date"* || $out == *"no work to do"* ]] || fail "$label: not up to date: $out"
      touch -- "$name"
      out=$(dry "$tool")
      [[ $out == *"$ryn -M deps.d page.txt"* ]] || fail "$label: a changed file rebuilds nothing: $out"
    fi
    out=$(dry "$tool")
    [[ $out != *PWNED* && $out != *"multiple target"* && $out != *"missing separator"* ]] ||
      fail "$label: misread: $out"
    [[ ! -e PWNED ]] || fail "$label: a command of the name was run"
    exit "$failures"
  ) || failures=$((failures + $?))
}

# name|kept, the name with the escapes of printf %b
while IFS= read -r row; do
  kept=${row##*|}
  name=$(printf '%b' "${row%|*}")
  check "$name" "$kept" make
  [[ $have_ninja == no ]] || check "$name" "$kept" ninja
done <<'EOF'
photo (1).jpg|yes
x y$z#.txt|yes
.hidden|yes
caf\xc3\xa9|yes
a~b,c@d+e!f{g}-h|yes
x()|yes
(y)|yes
-dash|yes
 lead|yes
trail |no
V=x;+touch${IFS}PWNED|no
x;+touch${IFS}PWNED|no
x:y|no
semi;colon|no
a|b|no
50%|no
x=1|no
.IGNORE|no
.DELETE_ON_ERROR|no
~root|no
lib(m.o)|no
back\\|no
hash\\#|no
tab\tname|no
it's|no
say"x"|no
glob*|no
what?|no
[x]|no
a&b|no
a<b|no
a>b|no
a^b|no
a`b|no
ctl\x01|no
EOF

# The place of the dependency file: the temporary file beside it is new, and
# only a regular file there is replaced.
place=$(mktemp -d "$work/place.XXXXXX")
cd "$place"
echo p > page.txt
echo kept > victim
# A link planted at the name an earlier temporary file had (the process id
# is the shell's, which exec hands to ryn).
status=0
sh -c 'ln -s victim deps.d.$$.tmp; ln -s victim deps.d.$$; umask 022; exec "$0" -M deps.d page.txt' "$ryn" 2>err ||
  status=$?
[[ $status == 0 ]] || fail "planted link: exit status $status: $(cat err)"
[[ $(cat victim) == kept ]] || fail "planted link: the file it points to was written"
[[ -f deps.d && ! -L deps.d && $(head -n 1 deps.d) == 'page.txt.html: page.txt' ]] ||
  fail "planted link: no dependency file"
[[ $(stat -c %a deps.d) == 644 ]] || fail "the dependency file has mode $(stat -c %a deps.d), not 644 under umask 022"
leftover=$(find . -name 'deps.d.*' ! -type l)
[[ -z $leftover ]] || fail "a temporary file was left: $leftover"

# A link, a FIFO or a device where the file goes is left as it is.
ln -s victim link
mkfifo fifo
device=dev
mknod dev c 1 3 2>/dev/null || device=/dev/null  # without the right to: one that exists
for target in link fifo "$device"; do
  kind=$(stat -c %F "$target")
  status=0
  timeout 10 "$ryn" -M "$target" page.txt 2>err || status=$?
  [[ $status == 1 && $(tail -n 1 err) == "page.txt:1:1. Error! Can't open file '$target'" ]] ||
    fail "-M onto a $kind: status $status: $(cat err)"
  [[ $(stat -c %F "$target") == "$kind" ]] || fail "-M onto a $kind replaced it by a $(stat -c %F "$target")"
done
[[ $(cat victim) == kept ]] || fail "-M onto a link wrote the file it points to"
leftover=$(find . -name '*.??????' ! -type l -newer page.txt)
[[ -z $leftover ]] || fail "a temporary file was left: $leftover"
cd "$work"

# The README's ninja rule: the file as depfile with deps = gcc, which ninja
# reads into its log and deletes. A fragment that changes rebuilds the page;
# one deleted, and no longer included, stops nothing.
if [[ $have_ninja == yes ]]; then
  nj=$(mktemp -d "$work/ninja.XXXXXX")
  cd "$nj"
  echo '<\ inryn "frag.txt" >' > page.txt
  echo frag > frag.txt
  printf 'rule ryn\n  command = %s -M $out.d -o $out $in\n  depfile = $out.d\n  deps = gcc\nbuild out/page.html: ryn page.txt\n' \
    "$ryn" > build.ninja
  mkdir out
  ninja > log 2>&1 || fail "ninja deps = gcc: the build failed: $(cat log)"
  [[ ! -e out/page.html.d ]] || fail "ninja deps = gcc: the dependency file was not taken into the log"
  [[ $(ninja -t deps out/page.html) == *frag.txt* ]] || fail "ninja deps = gcc: frag.txt not recorded: $(ninja -t deps)"
  [[ $(ninja -n) == *"no work to do"* ]] || fail "ninja deps = gcc: not up to date: $(ninja -n)"
  touch -d "+1 minute" frag.txt
  [[ $(ninja -n) == *"-M out/page.html.d"* ]] || fail "ninja deps = gcc: a changed fragment rebuilds nothing"
  echo page > page.txt
  rm frag.txt
  ninja > log 2>&1 || fail "ninja deps = gcc: a deleted fragment stops the build: $(cat log)"
  [[ $(cat out/page.html) == page ]] || fail "ninja deps = gcc: the page was not rebuilt"
  cd "$work"
fi

# The pages an output statement writes are targets beside the document's
# output: make rebuilds the document when its data changes, and so does
# ninja, with deps = gcc or with the pages declared as outputs of the build
# statement (without either it refuses targets it was not told of).
pages=$(mktemp -d "$work/pages.XXXXXX")
cd "$pages"
printf 'a|1\nb|2\n' > data.txt
echo '<\ for n, v in "data.txt", "|"; output n + ".html"; echo v; end >' > index.txt
printf 'index.html: index.txt\n\t%s -M index.d -o $@ $<\n-include index.d\n' "$ryn" > Makefile
make > log 2>&1 || fail "output pages through make: the build failed: $(cat log)"
[[ $(head -n 1 index.d) == 'index.html a.html b.html: index.txt data.txt' ]] ||
  fail "output pages: the dependency file reads $(cat index.d)"
[[ $(cat b.html) == 2 ]] || fail "output pages: b.html holds $(cat b.html)"
touch -d "-1 minute" index.txt data.txt index.html a.html b.html index.d
[[ $(make -n) == *"up to date"* ]] || fail "output pages through make: not up to date: $(make -n)"
touch data.txt
[[ $(make -n) == *"-M index.d"* ]] || fail "output pages through make: changed data rebuilds nothing"
if [[ $have_ninja == yes ]]; then
  for build in 'build index.html: ryn index.txt\n  deps = gcc' 'build index.html | a.html b.html: ryn index.txt'; do
    rm -f index.html a.html b.html index.d .ninja_log .ninja_deps
    touch -d "-2 minutes" data.txt index.txt
    printf "rule ryn\n  command = %s -M \$out.d -o \$out \$in\n  depfile = \$out.d\n$build\n" "$ryn" > build.ninja
    label="output pages through ninja ($(printf '%b' "$build" | tr '\n' ' '))"
    ninja > log 2>&1 || fail "$label: the build failed: $(cat log)"
    [[ $(ninja -n) == *"no work to do"* ]] || fail "$label: not up to date: $(ninja -n)"
    touch -d "+1 minute" data.txt
    [[ $(ninja -n) == *"-M index.html.d"* ]] || fail "$label: changed data rebuilds nothing"
  done
fi
cd "$work"

if [[ $failures -gt 0 ]]; then
  echo "$failures dependency-file case(s) failed"
  exit 1
fi
echo "dependency files through make and ninja: all cases passed"
