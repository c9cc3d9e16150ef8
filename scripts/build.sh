#!/usr/bin/env bash
# Configures and builds into build/ (or $VX_BUILD_DIR); extra arguments go to cmake.
# Quiet on success; prints the build log on failure.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${VX_BUILD_DIR:-build}"
args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${CI:-}" = "true" ]; then args+=(-DVX_WERROR=ON); fi
mkdir -p "$dir"
if [ ! -f "$dir/build.ninja" ] || [ $# -gt 0 ] || [ "${CI:-}" = "true" ]; then
  cmake -S . -B "$dir" "${args[@]}" "$@" >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; exit 1; }
fi
cmake --build "$dir" -j "$(nproc)" >"$dir/build.log" 2>&1 || { cat "$dir/build.log"; exit 1; }
