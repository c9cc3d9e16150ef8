#!/usr/bin/env bash
# Times the short solver against cubing.js's 4x4x4 random-state scramble on this machine, in one run:
# both solve COUNT uniformly random positions; prints time and outer-block turns per position of
# each (medians) and the ratios. Not part of CI.
#
#   bench/short_vs_cubingjs.sh [COUNT]        (default 20)
#   VORLIX_CLI=path/to/vorlix444-cli          (default build/vorlix444-cli)
#   CUBINGJS_DIR=folder for the npm package   (default ${TMPDIR:-/tmp}/vorlix444-cubingjs; installed there
#                                              on first use, never into the project)
#   SHORT_NODES=n                             (our node budget per position, default 2000000)
#   SHORT_TIME_LIMIT=ms                       (an optional cap on our time per position)
#   SHORT_THREADS=n                           (our search threads, default one per core, at most four)
set -euo pipefail
count=${1:-20}
here=$(cd "$(dirname "$0")" && pwd)
cli=${VORLIX_CLI:-$here/../build/vorlix444-cli}
dir=${CUBINGJS_DIR:-${TMPDIR:-/tmp}/vorlix444-cubingjs}
nodes=${SHORT_NODES:-2000000}
limit=()
if [ -n "${SHORT_TIME_LIMIT:-}" ]; then limit=(--time-limit "$SHORT_TIME_LIMIT"); fi
threads=()
if [ -n "${SHORT_THREADS:-}" ]; then threads=(--threads "$SHORT_THREADS"); fi

if [ ! -d "$dir/node_modules/cubing" ]; then
  mkdir -p "$dir"
  (cd "$dir" && npm init -y >/dev/null && npm install --no-audit --no-fund cubing@0.56 >/dev/null)
fi
cp "$here/short_vs_cubingjs.mjs" "$dir/"

median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

js=$(cd "$dir" && node short_vs_cubingjs.mjs "$count" 2>/dev/null | grep -E '^(first|scramble) ')
js_first=$(echo "$js" | awk '$1=="first" {print $2}')
js_ms=$(echo "$js" | awk '$1=="scramble" {print $2}' | median)
js_moves=$(echo "$js" | awk '$1=="scramble" {print $3}' | median)

ours=$("$cli" bench --short --random-state --count "$count" --seed 1 --nodes "$nodes" "${limit[@]}" "${threads[@]}")
our_ms=$(echo "$ours" | awk '/^time per position:/ {print $5}')
our_moves=$(echo "$ours" | awk '/^moves:/ {print $5}')
our_tables=$(echo "$ours" | awk '/^tables:/ {print $2}')

echo "positions: $count each"
echo "cubing.js 4x4x4 random-state scramble: median ${js_ms} ms, median ${js_moves} moves (first call ${js_first} ms)"
echo "vorlix444 short solver:                 median ${our_ms} ms, median ${our_moves} moves (tables ${our_tables} s)"
echo "$ours" | sed 's/^/  /'
awk -v a="$our_ms" -v b="$js_ms" -v c="$our_moves" -v d="$js_moves" \
  'BEGIN {printf "ratio time ours/cubing.js: %.2f   ratio moves ours/cubing.js: %.2f\n", a / b, c / d}'
