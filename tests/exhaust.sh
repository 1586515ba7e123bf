#!/usr/bin/env bash
# Black-box cases of resource exhaustion, too big or too bound to the machine
# for the case files: a run out of memory, a 200 MB document, a 100 MB line.
#   tests/exhaust.sh <ryn-binary> [sanitized: ON|OFF]
# The big inputs are generated on the fly; their outputs are checked by size
# and checksum against the expected output generated the same way.
set -euo pipefail
export LC_ALL=C  # lengths in bytes

ryn=$(realpath "$1")
sanitized=${2:-OFF}
work=$(mktemp -d "${TMPDIR:-/tmp}/ryn-exhaust.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# check_run NAME STATUS EXPECTED-STDERR-PATTERN: compares the last run's
# status and standard error (a whole-text extended regular expression).
check_run() {
  local name=$1 want_status=$2 want_err=$3
  if [[ $status != "$want_status" ]]; then
    fail "$name: exit status $status, expected $want_status"
    sed 's/^/    /' err | head -n 20
  elif ! [[ $(cat err) =~ ^${want_err}$ ]]; then
    fail "$name: standard error does not match"
    echo "    expected (regex): $want_err"
    sed 's/^/    got: /' err | head -n 20
  fi
}

# check_sum NAME FILE COMMAND...: FILE must hold exactly what COMMAND writes.
check_sum() {
  local name=$1 file=$2
  shift 2
  local got want
  got=$(cksum < "$file")
  want=$("$@" | cksum)
  [[ $got == "$want" ]] || fail "$name: output (cksum, size) $got, expected $want"
}

# A string that doubles until the memory runs out ends the run with the
# allocation error, and the output written before stays.
memory_limit() {
  local name="a string doubling past the memory limit is an allocation error"
  {
    printf 'before<\\var s = "0123456789abcdef"'
    for _ in $(seq 40); do printf '; s = s + s'; done
    printf '>after\n'
  } > grow.txt
  status=0
  if [[ $sanitized == ON ]]; then
    # The sanitizers reserve far more address space than any limit would
    # leave; their own bound on one allocation fails the same way.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1:max_allocation_size_mb=256" \
      "$ryn" grow.txt 2> err || status=$?
    # The sanitizer's note of the allocation it refused.
    sed -i '/^==[0-9]*==WARNING: AddressSanitizer failed to allocate 0x[0-9a-f]* bytes$/d' err
  else
    prlimit --as=$((256 << 20)) "$ryn" grow.txt 2> err || status=$?
  fi
  check_run "$name" 1 $'Warning. No rule file loaded\nError! Allocation error \\[[0-9]+ bytes\\]'
  [[ $(cat grow.txt.html) == before ]] || fail "$name: the output is not the text written before"
  rm -f grow.txt grow.txt.html
}

# Tags, rule calls with parameters, directive groups, bytes that become
# references and comments, among plain text.
rules() { printf '%s\n' '<b> = <strong>' '<r($a)> = [<i>$a</i>]'; }
unit_in=$(printf 'Plain text of a page, with some words in it. <b>bold</b> <r(x)> <\\ n > caf\351 &amp; <!-- c --> ')
# A text rule's expansion is processed as lines: it ends its last line.
unit_out=$(printf 'Plain text of a page, with some words in it. <strong>bold</strong> <i>x</i>\n 7 caf&eacute; &amp; <!-- c --> ')
# yes TEXT | head ...: yes ends on the broken pipe, which is no failure here.
lines() { yes "$1" | head "${@:2}" || (($? == 141)); }
repeat() {  # COUNT TEXT: TEXT written COUNT times
  local i
  for ((i = 0; i < $1; i++)); do printf '%s' "$2"; done
}

# 200 MB: 50 000 lines of 4 000 bytes (a file holds at most 65 536 lines).
big_document() {
  local name="a 200 MB document is processed whole"
  local line_in line_out
  line_in=$(repeat 40 "$unit_in")
  line_out=$(repeat 40 "$unit_out")
  rules > r.ryn
  lines "$line_in" -n 50000 > big.txt
  status=0
  "$ryn" -r r.ryn -i '<\var n = 7>' init.html big.txt 2> err || status=$?
  check_run "$name" 0 ''
  check_sum "$name" big.txt.html lines "$line_out" -c $((50000 * (${#line_out} + 1)))
  rm -f big.txt big.txt.html
}

expected_line() {  # COUNT CHUNK: the chunks, then the line end
  repeat "$1" "$2"
  echo
}

# 100 MB on one line, without a line end.
long_line() {
  local name="a line of 100 MB is processed whole"
  local chunk_in chunk_out
  chunk_in=$(repeat 100 "$unit_in")
  chunk_out=$(repeat 100 "$unit_out")
  rules > r.ryn
  local n=$((100000000 / ${#chunk_in} + 1))
  lines "$chunk_in" -n "$n" | tr -d '\n' > line.txt
  status=0
  "$ryn" -r r.ryn -i '<\var n = 7>' init.html line.txt 2> err || status=$?
  check_run "$name" 0 ''
  check_sum "$name" line.txt.html expected_line "$n" "$chunk_out"
  rm -f line.txt line.txt.html
}

memory_limit
big_document
long_line
if ((failures > 0)); then
  echo "$failures failed"
  exit 1
fi
echo "3 passed"
