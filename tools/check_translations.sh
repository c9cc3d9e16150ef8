#!/usr/bin/env bash
# Checks that translations/*.ts is what lupdate makes of the sources now, and that every text has
# its English: lupdate runs over the sources into a copy of each .ts file, and the copy must equal
# the file (no text missing, none left over) with no translation marked unfinished.
# Usage: check_translations.sh LUPDATE GENERATOR_SCRIPT PROJECT_CMAKE TS_FILE...
set -euo pipefail
lupdate="$1" generator="$2" project_in="$3"
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -DIN_FILE="$project_in" -DOUT_FILE="$work/project.json" -P "$generator"
fail=0
for ts in "$@"; do
    copy="$work/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -project "$work/project.json" -no-obsolete -locations none -silent -ts "$copy"
    if ! diff -u "$ts" "$copy" >"$work/diff"; then
        echo "$ts is not what lupdate makes of the sources now (a text added, changed or removed):"
        head -n 60 "$work/diff"
        fail=1
    fi
    if grep -n 'type="unfinished"' "$copy"; then
        echo "$ts: the texts above have no English yet"
        fail=1
    fi
done
if [[ $fail -ne 0 ]]; then
    echo "Bring the file up to date with: cmake --build build --target update_translations"
    echo "then write the English of every text marked unfinished (docs/translation.md)."
fi
exit $fail
