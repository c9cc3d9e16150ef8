#!/usr/bin/env bash
# Checks the includes of src/ against tools/layers.txt: a folder may include only itself and
# the folders its line names, each of which must stand on an earlier line (so the allowed
# edges cannot go round a cycle); every folder of src/ must have a line; core folders include
# no Qt header. Prints every breach as file:line and exits 1 if there is one.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
layers="$root/tools/layers.txt"
declare -A allowed kind seen
fail=0
while read -r folder k deps; do
    [[ -z "$folder" || "$folder" == \#* ]] && continue
    for d in $deps; do
        if [[ -z "${seen[$d]:-}" ]]; then
            echo "tools/layers.txt: $folder may include $d, which is not on an earlier line (upward, or a cycle)"
            fail=1
        fi
    done
    allowed[$folder]=" $deps "
    kind[$folder]="$k"
    seen[$folder]=1
done <"$layers"

for dir in "$root"/src/*/; do
    folder=$(basename "$dir")
    if [[ -z "${seen[$folder]:-}" ]]; then
        echo "src/$folder: no line in tools/layers.txt"
        fail=1
        continue
    fi
    while IFS=: read -r file line text; do
        if [[ "$text" =~ \#include[[:space:]]*\"([A-Za-z0-9_]+)/ ]]; then
            to="${BASH_REMATCH[1]}"
            if [[ "$to" != "$folder" && "${allowed[$folder]}" != *" $to "* ]]; then
                echo "${file#"$root"/}:$line: $folder may not include $to ($text)"
                fail=1
            fi
        elif [[ "${kind[$folder]}" == core && "$text" =~ \#include[[:space:]]*\<Q ]]; then
            echo "${file#"$root"/}:$line: the core includes no Qt header ($text)"
            fail=1
        fi
    done < <(grep -n -H '^[[:space:]]*#[[:space:]]*include' "$dir"* 2>/dev/null || true)
done
exit $fail
