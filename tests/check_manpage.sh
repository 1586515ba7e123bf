#!/usr/bin/env bash
# Checks the man page and the README against the option table: the page
# renders without a single groff warning, every option that `ryn --help` lists
# (one line per row of the table in app/options.cc) has an entry under OPTIONS
# and a row in the README's command-line table, and that table names no other.
#   tests/check_manpage.sh [ryn] [man-page] [readme]
#   (default: build/dev/ryn, doc/ryn.1, README.md)
set -euo pipefail
cd "$(dirname "$0")/.."
ryn=${1:-build/dev/ryn}
page=${2:-doc/ryn.1}
readme=${3:-README.md}
status=0

warnings=$(groff -man -ww -z "$page" 2>&1) || status=1
if [ -n "$warnings" ]; then
  echo "$page: groff warnings:" >&2
  echo "$warnings" >&2
  status=1
fi

# The options of the table are the first words of the lines of --help that
# begin with a dash: "  -r file          load ..." gives -r.
options=$("$ryn" --help | awk '/^  -/ { print $1 }')
if [ -z "$options" ]; then
  echo "$ryn --help: no option listed" >&2
  exit 1
fi

# The README's are the first words of the table rows under "## Command line"
# that begin with a dash: "| `-r file` | ..." gives -r.
readme_options=$(awk '
  /^## / { in_table = ($0 == "## Command line") }
  in_table && /^\| `-/ { sub(/^\| `/, ""); sub(/[ `].*/, ""); print }
' "$readme")
for opt in $options; do
  if ! grep -qxF -- "$opt" <<<"$readme_options"; then
    echo "$readme: option $opt of $ryn --help has no row in the table under \"## Command line\"" >&2
    status=1
  fi
done
for opt in $readme_options; do
  if ! grep -qxF -- "$opt" <<<"$options"; then
    echo "$readme: option $opt of the table under \"## Command line\" is not in $ryn --help" >&2
    status=1
  fi
done

# An entry is a line of the rendered OPTIONS section that starts with the
# option, alone or followed by its arguments.
section=$(groff -man -Tascii -P-cbou "$page" 2>/dev/null |
  awk '/^[A-Z]/ { in_options = ($0 == "OPTIONS") } in_options')
for opt in $options; do
  if ! grep -qE -- "^ +${opt}( |\$)" <<<"$section"; then
    echo "$page: option $opt of $ryn --help has no entry under OPTIONS" >&2
    status=1
  fi
done

[ "$status" -ne 0 ] || echo "man page: renders cleanly and lists the options $(echo $options)"
exit "$status"
