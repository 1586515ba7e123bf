#!/usr/bin/env bash
# Loops over data take time in proportion to the data: a data file of 100 000
# records sorted by a number and grouped by a field of several values, and
# a folder of 40 000 files listed and sorted by a key of their headers, each
# against a quarter of it. Fails when the large run takes 8 times the small
# one or more, plus a slack (4 for linear time, 16 for quadratic). A timed
# measurement, so not part of the tests: run it on a quiet machine; with
# valgrind installed, `valgrind --tool=callgrind` over the printed commands
# gives counts that do not depend on the load.
#   bench/data_scale.sh RYN-BINARY
set -euo pipefail
ryn=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

# records N FILE: N records "itemK|price|tags", the prices and tags shuffled
# by a fixed rule so that the sort has work to do.
records() {
  awk -v n="$1" 'BEGIN { for (k = 0; k < n; k++)
    printf "item%d|%d|t%d, t%d\n", k, (k * 7919) % 100003, (k * 31) % 977, (k * 17) % 613 }' >"$2"
}
# files N FOLDER: N files with a header, their dates out of order.
files() {
  mkdir "$2"
  (cd "$2" && awk -v n="$1" 'BEGIN { for (k = 0; k < n; k++) {
    f = sprintf("p%06d.md", k)
    printf "date: 2025-%02d-%02d\ntitle: post %d\n\nx\n", (k * 7) % 12 + 1, (k * 13) % 28 + 1, k > f
    close(f) } }')
}

# seconds DOCUMENT: the time of one run over it.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$ryn" -c -o out.html "$1" 2>/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f", b - a }'
}

check() {
  local name=$1 small=$2 large=$3
  local ok
  ok=$(awk -v s="$small" -v l="$large" 'BEGIN { print (l < 8 * s + 0.2) ? 1 : 0 }')
  printf 'data_scale: %s: %.3f s for a quarter, %.3f s for all\n' "$name" "$small" "$large"
  [ "$ok" = 1 ] || { echo "data_scale: $name grows faster than its input" >&2; exit 1; }
}

records 25000 small.txt
records 100000 large.txt
for size in small large; do
  printf '<\\ for n, p, t in "%s.txt", "|", by p number desc >x<\\ end >\n<\\ for n, p, t in "%s.txt", "|", distinct t ", ", count c, by t >y<\\ end >\n' \
    "$size" "$size" >"records-$size.txt"
done
check records "$(seconds records-small.txt)" "$(seconds records-large.txt)"

files 10000 small
files 40000 large
for size in small large; do
  printf '<\\ for f in files "%s/*.md", header p., by p.date desc >x<\\ end >\n' "$size" >"files-$size.txt"
done
check files "$(seconds files-small.txt)" "$(seconds files-large.txt)"
