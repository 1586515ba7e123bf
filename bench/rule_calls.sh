#!/usr/bin/env bash
# Times rule calls: 60 000 lines of 4 calls each of a one-parameter text rule
# (240 000 calls), and the same document's tags looked up among 10 000 rules.
#   bench/rule_calls.sh [path/to/ryn] [runs]     (default: build/dev/ryn, 5 runs)
# Prints the best wall-clock time of the runs for each scenario.
set -euo pipefail
ryn=$(realpath "${1:-build/dev/ryn}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# One text rule with one parameter whose body opens and closes a tag, so a
# call also goes through the tag matching of the nested pass.
echo '<w($x)> = [<b>$x</b>]' > calls.r
awk 'BEGIN { for (i = 0; i < 60000; i++)
  printf "a <w(one)> b <w(\"two words\")> c <w(x%d)> d <w(y)>\n", i }' > calls.txt

# 10 000 rules that the document never calls: every start and end tag of it
# is looked up among them.
awk 'BEGIN { for (i = 0; i < 10000; i++) printf "<r%d> = [%d]\n", i, i }' > many.r
awk 'BEGIN { for (i = 0; i < 60000; i++)
  printf "<b>one</b> <i>two</i> <em>three</em> <u>%d</u>\n", i }' > tags.txt

# best_of NAME ARGS...: runs ryn ARGS `runs` times, prints the fastest.
best_of() {
  local name=$1
  shift
  local best=
  for _ in $(seq "$runs"); do
    local t0 t1 ms
    t0=$(date +%s%N)
    "$ryn" "$@"
    t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  printf '%-40s %6d ms\n' "$name" "$best"
}

best_of "240000 text rule calls" -r calls.r calls.txt
best_of "480000 tags among 10000 rules" -r many.r tags.txt
best_of "480000 tags, no rules (reference)" tags.txt 2>/dev/null
