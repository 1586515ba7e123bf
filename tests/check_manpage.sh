#!/usr/bin/env bash
# Checks the man page: it renders without a single groff warning, and every
# option of the README's command-line table has an entry under OPTIONS.
#   tests/check_manpage.sh [man-page] [readme]   (default: doc/ryn.1, README.md)
set -euo pipefail
cd "$(dirname "$0")/.."
page=${1:-doc/ryn.1}
readme=${2:-README.md}
status=0

warnings=$(groff -man -ww -z "$page" 2>&1) || status=1
if [ -n "$warnings" ]; then
  echo "$page: groff warnings:" >&2
  echo "$warnings" >&2
  status=1
fi

# The options are the first words of the table rows under "## Command line"
# that begin with a dash: "| `-r file` | ..." gives -r.
options=$(awk '
  /^## / { in_table = ($0 == "## Command line") }
  in_table && /^\| `-/ { sub(/^\| `/, ""); sub(/[ `].*/, ""); print }
' "$readme")
if [ -z "$options" ]; then
  echo "$readme: no option found in the table under \"## Command line\"" >&2
  exit 1
fi

# An entry is a line of the rendered OPTIONS section that starts with the
# option, alone or followed by its arguments.
section=$(groff -man -Tascii -P-cbou "$page" 2>/dev/null |
  awk '/^[A-Z]/ { in_options = ($0 == "OPTIONS") } in_options')
for opt in $options; do
  if ! grep -qE -- "^ +${opt}( |\$)" <<<"$section"; then
    echo "$page: option $opt of $readme has no entry under OPTIONS" >&2
    status=1
  fi
done

[ "$status" -ne 0 ] || echo "man page: renders cleanly and lists the options $(echo $options)"
exit "$status"
