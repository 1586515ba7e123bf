#!/usr/bin/env bash
# -w adds to standard error and changes nothing else: every black-box case
# but those of the notes themselves is run with -w in front of its arguments,
# and with what -w adds taken out of standard error (its note lines, and the
# warning "Tag <x( names no rule") must give what it gives without -w
# (outputs, messages, status). Under -w start tags take the general path, so
# this also holds that path to what the fast one does.
#   notes_silent.sh RYN-BINARY CASE-RUNNER CASE-FOLDER
set -euo pipefail
ryn=$(realpath "$1")
runner=$(realpath "$2")
cases=$(realpath "$3")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The runner starts the binary it is given with the case's arguments alone.
cat >"$tmp/ryn-w" <<WRAP
#!/usr/bin/env bash
{ "$ryn" -w "\$@" 2>&1 1>&3 3>&- | grep -Ev '^([^ ]*:[0-9]+:[0-9]+\\. )?(Note: |Warning\\. Tag <[^ ]*\\( names no rule\$)' >&2
  exit \${PIPESTATUS[0]}; } 3>&1
WRAP
chmod +x "$tmp/ryn-w"

status=0
for f in "$cases"/*.t; do
  [ "$(basename "$f")" = notes.t ] && continue
  "$runner" "$tmp/ryn-w" "$f" >"$tmp/log" 2>&1 || { cat "$tmp/log"; status=1; }
done
[ "$status" -ne 0 ] || echo "notes_silent: every case gives the same under -w, its notes taken out"
exit "$status"
