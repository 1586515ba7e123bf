#!/usr/bin/env bash
# Runs ryn over real HTML pages as documents and tallies what it rejects.
#   bench/real_pages.sh RYN FOLDER... [-- RYN-OPTION...]
# Every *.html below the folders is copied into a scratch folder (the pages
# are never written in place) and processed alone: `RYN OPTION... page`, the
# options defaulting to -5. Prints how many pages were tried and passed, the
# first error of each failing page counted by message, the warnings of the
# pages that passed (other than "No rule file loaded") counted the same way,
# and, when -v is the first argument, each failing page with its error.
set -euo pipefail

list=0
if [ "${1:-}" = -v ]; then list=1; shift; fi
[ $# -ge 2 ] || { echo "usage: $0 [-v] RYN FOLDER... [-- RYN-OPTION...]" >&2; exit 2; }
ryn=$(readlink -f "$1")
shift
folders=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do folders+=("$1"); shift; done
[ "${1:-}" = -- ] && shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-5)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
n=0
while IFS= read -r -d '' page; do
  n=$((n + 1))
  cp "$page" "$scratch/$n.html"
  printf '%s\t%s\n' "$n" "$page" >>"$scratch/index"
done < <(find -L "${folders[@]}" -name '*.html' -type f -print0 | sort -z)

pass=0
: >"$scratch/failures"
: >"$scratch/warnings"
cd "$scratch"
while IFS=$'\t' read -r k page; do
  if "$ryn" "${options[@]}" "$k.html" >/dev/null 2>"$k.err"; then
    pass=$((pass + 1))
    grep 'Warning. ' "$k.err" | grep -v 'No rule file loaded' | sed 's/.*Warning\. //' >>warnings || true
  else
    # The first error, without its position: the kind of rejection.
    error=$(grep -m1 'Error! ' "$k.err" || echo "(no message, status $?)")
    printf '%s\t%s\n' "${error#*Error! }" "$page: ${error}" >>failures
  fi
done <index

echo "pages tried: $n, passed: $pass, failed: $((n - pass))"
cut -f1 failures | sort | uniq -c | sort -rn
if [ -s warnings ]; then
  echo "warnings of the pages that passed:"
  sort warnings | uniq -c | sort -rn
fi
if [ "$list" = 1 ]; then cut -f2 failures; fi
