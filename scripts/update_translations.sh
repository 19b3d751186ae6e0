#!/usr/bin/env bash
# Refreshes the translation catalogues resources/translations/Quillgrid_*.ts from the texts of src/:
# a text the program gained is added (unfinished until a translator fills it), a text it no longer
# has goes, and the translations already made stay. The two Portuguese catalogues ("pt", "pt_BR")
# are kept without messages: both Portuguese languages show the English texts. The catalogues name
# no source lines, so an edit of the code changes them only where its texts changed.
# Usage: scripts/update_translations.sh   (QUILLGRID_LUPDATE=PATH picks another lupdate)
set -euo pipefail
cd "$(dirname "$0")/.."

# Qt's own lupdate, from the Qt installation the build uses.
find_lupdate() {
  local query dir
  for query in QT_INSTALL_BINS QT_HOST_BINS QT_HOST_LIBEXECS; do
    dir=$(qtpaths6 --query "$query" 2>/dev/null) || continue
    if [ -x "$dir/lupdate" ]; then
      echo "$dir/lupdate"
      return 0
    fi
  done
  return 1
}

lupdate=${QUILLGRID_LUPDATE:-}
if [ -z "$lupdate" ]; then
  lupdate=$(find_lupdate) || {
    echo "lupdate not found: install Qt's translation tools (scripts/setup.sh lists them)" >&2
    exit 1
  }
fi

empty=(pt pt_BR)
catalogues=()
for ts in resources/translations/Quillgrid_*.ts; do
  code=${ts#resources/translations/Quillgrid_}
  code=${code%.ts}
  if [[ " ${empty[*]} " == *" $code "* ]]; then
    printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' \
      "$code" >"$ts"
  else
    catalogues+=("$ts")
  fi
done
[ ${#catalogues[@]} -gt 0 ] || { echo "no catalogues in resources/translations" >&2; exit 1; }

# No guessed translations from like texts in other contexts: a catalogue holds what translators
# wrote, and lrelease compiles unfinished entries too, so a guess would reach the program unread.
"$lupdate" -locations none -no-obsolete -silent \
  -disable-heuristic sametext -disable-heuristic similartext -disable-heuristic number \
  src -ts "${catalogues[@]}"
echo "Refreshed ${#catalogues[@]} catalogues; kept empty: ${empty[*]}"
