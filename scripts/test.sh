#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
cd "${VX_BUILD_DIR:-build}"
# A failing test is not run again: tests wait on conditions, never on the clock, so a failure is
# a fault to mend.
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"
