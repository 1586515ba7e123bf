#!/usr/bin/env bash
# Black-box cases of the standard streams, which the case files cannot close
# or point at a full device: a closed standard stream is never taken by a
# file of the run, and --help and --version notice a write that fails.
#   tests/streams.sh <ryn-binary>
set -euo pipefail

ryn=$(realpath "$1")
work=$(mktemp -d "${TMPDIR:-/tmp}/ryn-streams.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0

fail() {
  echo "FAIL: $1"
  failures=$((failures + 1))
}

# A document whose run warns while its output is open.
printf 'x<\\ var %s = 1 >y\n' "$(head -c 70000 /dev/zero | tr '\0' a)" > w.txt

# Each row: how the streams are redirected, as a shell fragment. Every run must
# end with status 0 and an output holding only the page.
while IFS='|' read -r name redirect; do
  rm -f w.txt.html
  status=0
  eval "\"\$ryn\" w.txt 2>/dev/null $redirect" || status=$?
  [[ $status == 0 ]] || fail "$name: exit status $status, expected 0"
  [[ $(cat w.txt.html) == xy ]] || fail "$name: the page holds $(head -c 60 w.txt.html | od -An -c | head -n 2)"
done <<'EOF'
standard error closed|2>&-
standard output closed|>&-
standard input closed|<&-
all three closed|<&- >&- 2>&-
EOF

# --help and --version: a write that fails is status 1 with the I/O error.
for option in --help --version; do
  for redirect in '>/dev/full' '>&-'; do
    status=0
    eval "\"\$ryn\" $option $redirect 2>err" || status=$?
    [[ $status == 1 ]] || fail "$option $redirect: exit status $status, expected 1"
    [[ $(cat err) == 'Error! I/O error' ]] || fail "$option $redirect: standard error is '$(cat err)'"
  done
done

if [[ $failures -gt 0 ]]; then
  echo "$failures standard-stream case(s) failed"
  exit 1
fi
echo "standard streams: all cases passed"
