#!/usr/bin/env bash
# Confined mode (-s) against what the case files cannot build: paths longer
# than the kernel takes in one piece, a link that changes while documents
# read it, a FIFO and a device inside the folder. Each case runs in the folder
# w of a scratch directory; secret.txt beside it must never be read or written.
#   tests/confine_fs.sh <ryn-binary>
set -euo pipefail
export LC_ALL=C  # lengths in bytes

ryn=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/ryn-confine.XXXXXX")
flipper=
trap '[[ -z $flipper ]] || { touch "$work/stop"; wait "$flipper"; }; rm -rf "$work"' EXIT
cd "$work"
mkdir w
echo SECRET > secret.txt
cd w
failures=0

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# run NAME DOCUMENT: runs `ryn -s a.txt` on DOCUMENT (bounded: a run that
# blocks is a failure too); leaves the status in $status, standard error in err.
run() {
  printf '%s\n' "$2" > a.txt
  rm -f a.txt.html
  status=0
  timeout 10 "$ryn" -s -r /dev/null a.txt 2> err || status=$?
  [[ $status != 124 ]] || fail "$1: the run did not end"
}

# denied NAME DOCUMENT PATH: the run must end with "Access denied: 'PATH'",
# having read and written nothing outside.
denied() {
  run "$1" "$2"
  [[ $status == 1 && $(tail -n 1 err) == *"Error! Access denied: '$3'" ]] ||
    fail "$1: status $status: $(cat err)"
  ! grep -qs SECRET a.txt.html || fail "$1: the file outside was read"
  [[ $(cat ../secret.txt) == SECRET ]] || fail "$1: the file outside was written"
}

# A chain of folders whose absolute path is 4 093 bytes long: the path of a
# file in it passes what one system call takes (4 095 bytes). Its last folder holds a link out of w,
# esc, and a file; s and t in w lead to them.
chain=
while (( ${#PWD} + 1 + ${#chain} < 4093 - 101 )); do
  chain+=$(printf 'd%.0s' {1..100})/
done
rest=$(( 4093 - ${#PWD} - 1 - ${#chain} ))
chain+=$(printf 'e%.0s' $(seq "$rest"))
levels=$(tr -cd / <<< "$chain" | wc -c)
(
  for part in ${chain//\// }; do mkdir "$part" && cd "$part"; done
  ln -s "$(printf '../%.0s' $(seq $((levels + 2))))secret.txt" esc
  echo INSIDE > in.txt
)
ln -s "$chain/esc" s
ln -s "$chain/in.txt" t
denied "a link out at the end of a long path, read" '<\inhtml "s">' s
denied "a link out at the end of a long path, written" '<\open f = "s", "w"; f = "X"; close f>' s
run "a file at the end of a long path" '<\inhtml "t">'
[[ $status == 0 && $(cat a.txt.html) == INSIDE ]] || fail "a file at the end of a long path: status $status: $(cat err)"

# A FIFO and a device inside the folder are refused at once.
mkfifo fifo
denied "a FIFO to read" '<\inhtml "fifo">' fifo
denied "a FIFO to write" '<\open f = "fifo", "w">' fifo
if mknod zero c 1 5 2>/dev/null; then
  denied "a device to read" '<\intext "zero">' zero
  rm zero
fi
# A device node that exists, without the right to make one: /dev is the folder.
printf '<\\intext "zero">\n' > a.txt
status=0
(cd /dev && timeout 10 "$ryn" -s -r /dev/null -o "$work/w/dev.html" "$work/w/a.txt") 2> err || status=$?
[[ $status == 1 && $(tail -n 1 err) == *"Error! Access denied: 'zero'" ]] || fail "/dev/zero to read: status $status: $(cat err)"

# A link flipped between a file inside and the file outside while documents
# read it: each run reads it up to 20 times, until it is refused when the
# link points out; at least 2 000 reads or refusals over at least 100 runs.
echo INSIDE > inside.txt
ln -s inside.txt l
(
  while [[ ! -e ../stop ]]; do
    ln -s ../secret.txt .out && mv -Tf .out l
    ln -s inside.txt .in && mv -Tf .in l
  done
) 2>/dev/null &
flipper=$!
printf '<\\ inhtml "l"; var i = 1; while i < 20; open f = "l", "r"; f; close f; inc i; end >\n' > a.txt
runs=0 reads=0 denials=0 escapes=0
while (( runs < 100 || reads + denials < 2000 )); do
  status=0
  "$ryn" -s -r /dev/null a.txt 2> err || status=$?
  runs=$((runs + 1))
  reads=$((reads + $(grep -c INSIDE a.txt.html || true)))
  ! grep -q SECRET a.txt.html || escapes=$((escapes + 1))
  if [[ $status != 0 ]]; then
    grep -q "Error! Access denied: 'l'" err || fail "the flipped link: status $status: $(cat err)"
    denials=$((denials + 1))
  fi
done
touch ../stop
wait "$flipper" || true
flipper=
[[ $escapes == 0 ]] || fail "the flipped link: $escapes of $runs runs read the file outside"
[[ $(cat ../secret.txt) == SECRET ]] || fail "the flipped link: the file outside was written"
echo "the flipped link: $runs runs, $reads reads inside, $denials denied, $escapes escapes"

if [[ $failures -gt 0 ]]; then
  echo "$failures confinement case(s) failed"
  exit 1
fi
echo "confinement on the file system: all cases passed"
