#!/usr/bin/env bash
# Builds the tests and the command-line tool with ASan and UBSan into build-asan/ and runs the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
VX_BUILD_DIR=build-asan bash scripts/build.sh -DVX_SANITIZE=ON -DVX_BENCH=OFF
cd build-asan
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j "$(nproc)"
