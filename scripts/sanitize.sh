#!/usr/bin/env bash
# Builds the tests and the command-line tool with ASan and UBSan into build-asan/ and runs every
# test there. VX_TEST_LIGHT=1 runs a tenth of the cases of the heaviest tests (as CI does).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Warnings are not errors here: the sanitizers' instrumentation makes GCC report uninitialised
# values inside the standard library (std::regex, std::function) that the plain build does not have.
args=(-DVX_SANITIZE=ON -DVX_BENCH=OFF -DVX_WERROR=OFF)
if command -v ccache >/dev/null; then args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
VX_BUILD_DIR=build-asan bash scripts/build.sh "${args[@]}"
cd build-asan
# A failing test is not run again (see scripts/test.sh).
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$(nproc)"
