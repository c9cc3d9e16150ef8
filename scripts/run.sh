#!/usr/bin/env bash
# Sets up, builds and starts the program. It runs in run/ (created here, not tracked by git),
# where it keeps its settings file RC444.INI and its saved cube C44Jotai.tmp.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
build="$(pwd)/${VX_BUILD_DIR:-build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (DISPLAY and WAYLAND_DISPLAY are empty): solving a scramble with the command-line tool instead."
  exec "$build/vorlix444-cli" solve "R+u-F2l+D-b2U+r2B-d+"
fi
mkdir -p run
cd run
exec "$build/vorlix444" "$@"
