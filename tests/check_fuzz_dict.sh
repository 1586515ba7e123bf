#!/usr/bin/env bash
# Checks that the fuzz target's dictionary holds every option of the option
# table (as `ryn --help` lists them), so that the fuzzer finds a new option at
# once; --help and --version, which the target leaves out, need none.
#   tests/check_fuzz_dict.sh ryn [dictionary]   (default: fuzz/ryn.dict)
set -euo pipefail
ryn=$1
dict=${2:-"$(dirname "$0")/../fuzz/ryn.dict"}
options=$("$ryn" --help | awk '/^  -/ && $1 != "--help" && $1 != "--version" { print $1 }')
if [ -z "$options" ]; then
  echo "$ryn --help: no option listed" >&2
  exit 1
fi
status=0
for opt in $options; do
  # An entry holds the option as a word of the command line: "-r r.ryn ".
  if ! grep -qE -- "^[A-Za-z_0-9]*=\"${opt} " "$dict"; then
    echo "$dict: no entry for the option $opt of $ryn --help" >&2
    status=1
  fi
done
[ "$status" -ne 0 ] || echo "fuzz dictionary: holds the options $(echo $options)"
exit "$status"
