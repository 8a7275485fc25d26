#!/usr/bin/env bash
# Fails when a translation file holds a text that is not finished or whose English source is
# gone from the program, naming each.
#   bash tools/check-translations.sh FILE.ts...
#   bash tools/check-translations.sh --against-sources SOURCE_DIR LUPDATE FILE.ts...
# The second form first brings copies of the files up to date with the texts of the sources
# (as lupdate would), so a text added to the program without its translations fails as well.
set -euo pipefail

if [ "${1:-}" = --against-sources ]; then
  sources="$2"; lupdate="$3"; shift 3
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  copies=()
  for ts in "$@"; do
    cp "$ts" "$work/"
    copies+=("$work/$(basename "$ts")")
  done
  "$lupdate" -silent -locations none -extensions cpp,h "$sources" -ts "${copies[@]}" >/dev/null
  exec bash "$0" "${copies[@]}"
fi

status=0
for ts in "$@"; do
  # Each message's source and its translation's type, one message a line.
  report="$(awk '
    /<source>/ { source = $0; sub(/.*<source>/, "", source); sub(/<\/source>.*/, "", source) }
    /<translation[ >]/ {
      if ($0 ~ /type="unfinished"/ && $0 !~ /type="(vanished|obsolete)"/) print "unfinished: " source
      else if ($0 ~ /type="(vanished|obsolete)"/) print "no longer in the program: " source
    }' "$ts")"
  if [ -n "$report" ]; then
    echo "$(basename "$ts"):" >&2
    printf '  %s\n' "$report" | head -40 >&2
    echo "  ($(printf '%s\n' "$report" | wc -l) texts)" >&2
    status=1
  fi
done
exit $status
