#!/usr/bin/env bash
# The documentation runs: every shell example of README.md and doc/ryn.1 that
# is marked as runnable is run in a fresh copy of the example site, with the
# ryn under test first on the PATH, and must end with the status it is marked
# with; every message that the man page lists under DIAGNOSTICS must begin a
# string literal of the source (its placeholders, in italics, stand for any
# printf directive there).
#   check_docs.sh RYN-BINARY SOURCE-FOLDER
#
# A README example is the indented or fenced block right after a line
#   <!-- runnable -->          or   <!-- runnable: status N -->
# and a man page example the .nf ... .fi block after a line
#   .\" runnable               or   .\" runnable: status N
set -euo pipefail

ryn=$(realpath "$1")
src=$(realpath "$2")
site=$src/examples/site
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
  echo "check_docs: $*" >&2
  exit 1
}

mkdir "$tmp/bin" "$tmp/examples"
ln -s "$ryn" "$tmp/bin/ryn"

# Each example goes into a file of its own: "#status N", "#from FILE:LINE",
# then the commands.
awk -v out="$tmp/examples/readme" '
  function marked(line) {
    st = 0
    if (match(line, /status [0-9]+/)) st = substr(line, RSTART + 7, RLENGTH - 7)
    return st
  }
  function begin() {
    f = out "-" NR ".sh"
    printf "#status %s\n#from README.md:%d\n", st, NR > f
  }
  fence { if (/^```/) { fence = 0; close(f) } else print > f; next }
  indent {
    if (/^(    |\t)/ || /^$/) { sub(/^(    |\t)/, ""); print > f; next }
    indent = 0; close(f)
  }
  /^<!-- runnable(: status [0-9]+)? -->$/ { want = 1; marked($0); next }
  want && /^$/ { next }
  want && /^```/ { want = 0; fence = 1; begin(); next }
  want && /^(    |\t)/ { want = 0; indent = 1; begin(); sub(/^(    |\t)/, ""); print > f; next }
  want { print "README.md:" NR ": no code block after the runnable mark" > "/dev/stderr"; exit 1 }
' "$src/README.md" || fail "README.md has a runnable mark without its example"

awk -v out="$tmp/examples/man" '
  block { if (/^\.fi/) { block = 0; close(f) } else print > f; next }
  /^\.\\" runnable(: status [0-9]+)?$/ {
    want = 1; st = 0
    if (match($0, /status [0-9]+/)) st = substr($0, RSTART + 7, RLENGTH - 7)
    next
  }
  want && /^\.nf/ {
    want = 0; block = 1; f = out "-" NR ".sh"
    printf "#status %s\n#from doc/ryn.1:%d\n", st, NR > f
    next
  }
' "$src/doc/ryn.1"
# The man page's examples are roff: its escapes become what a reader sees.
for f in "$tmp"/examples/man-*.sh; do
  [ -e "$f" ] || break
  sed -i -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\&//g' \
    -e 's/\\f[BIRP]//g' -e 's/\\e/\\/g' "$f"
done

ls "$tmp"/examples/readme-*.sh >/dev/null 2>&1 || fail "README.md marks no example as runnable"
ls "$tmp"/examples/man-*.sh >/dev/null 2>&1 || fail "doc/ryn.1 marks no example as runnable"

count=0
for ex in "$tmp"/examples/*.sh; do
  want=$(sed -n '1s/^#status //p' "$ex")
  from=$(sed -n '2s/^#from //p' "$ex")
  rm -rf "$tmp/site"
  cp -R "$site" "$tmp/site"
  got=0
  (cd "$tmp/site" && PATH="$tmp/bin:$PATH" bash -e "$ex") >"$tmp/log" 2>&1 || got=$?
  [ "$got" = "$want" ] ||
    fail "$from: the example ends with status $got, not $want:
$(sed '1,2d' "$ex")
$(head -20 "$tmp/log")"
  count=$((count + 1))
done

# The messages: the first line after each .TP of DIAGNOSTICS, a .B line whose
# quoted text may list several messages separated by "\fR, \fB".
sed -n '/^\.SH DIAGNOSTICS/,/^\.SH /p' "$src/doc/ryn.1" |
  awk 'tp { tp = 0; if (/^\.B "/) print; next } /^\.TP/ { tp = 1 }' |
  sed -e 's/^\.B "//' -e 's/"$//' -e 's/\\fR, \\fB/\n/g' >"$tmp/messages"
[ -s "$tmp/messages" ] || fail "doc/ryn.1 lists no message under DIAGNOSTICS"

# The sources' lines, to look for the messages in.
find "$src"/{app,directives,rules,expr,markup,scanner,core,base} -name '*.cc' ! -name '*_test.cc' \
  -exec cat {} + >"$tmp/source"

messages=0
while IFS= read -r m; do
  # The label is not part of the message's text.
  text=${m#Warning. }
  # Roff escapes as a reader sees them; a placeholder becomes a mark (\001),
  # regular-expression characters are escaped, then the mark, digits and
  # blanks become what the source may hold there.
  pattern=$(printf '%s' "$text" |
    sed -e 's/\\-/-/g' -e 's/\\|//g' -e 's/\\&//g' -e 's/\\fI[^\\]*\(\\f[BR]\)\{0,1\}/\x01/g' |
    sed -e 's/[][\.*^$()+?{}|]/\\&/g' \
      -e 's/\x01/%[a-z]+/g' -e 's/[0-9][0-9]*/([0-9]+|%[a-z]+)/g' -e 's/ /([[:space:]]|\\\\t)+/g')
  grep -Eq "\"$pattern" "$tmp/source" ||
    fail "the man page's message \"$text\" is in no string of the source (looked for: \"$pattern)"
  messages=$((messages + 1))
done <"$tmp/messages"

echo "check_docs: $count examples ran as marked; $messages messages found in the source"
