#!/usr/bin/env bash
# Builds every libFuzzer target tests/fuzz/fuzz_<name>.cpp with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer on) against the core into build-fuzz/ (or $VX_FUZZ_DIR), and runs
# each for $VX_FUZZ_SECONDS seconds (default 25) from its seed corpus tests/fuzz/corpus_<name>/.
# Fails on a crash, a sanitizer report, a hang (one input over 10 s) or a build error.
# Quiet on success but for one line per target.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${VX_FUZZ_DIR:-build-fuzz}"
seconds="${VX_FUZZ_SECONDS:-25}"

# Debian's clang with the libFuzzer runtime.
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
if ! clang++ -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
  echo "fuzz: installing clang and its libFuzzer runtime"
  SUDO=""
  if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq clang libclang-rt-dev >/dev/null
fi

args=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVX_FUZZ=ON
      -DVX_GUI=OFF -DVX_BENCH=OFF -DBUILD_TESTING=OFF)
if command -v ccache >/dev/null; then args+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [ "${CI:-}" = "true" ]; then args+=(-DVX_WERROR=ON); fi
mkdir -p "$dir"
cmake -S . -B "$dir" "${args[@]}" >"$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; exit 1; }

targets=()
for src in tests/fuzz/fuzz_*.cpp; do
  [ -e "$src" ] || continue
  targets+=("$(basename "$src" .cpp)")
done
if ((${#targets[@]} == 0)); then echo "fuzz: no targets"; exit 0; fi
cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}" >"$dir/build.log" 2>&1 || { cat "$dir/build.log"; exit 1; }

status=0
for t in "${targets[@]}"; do
  name=${t#fuzz_}
  seeds="tests/fuzz/corpus_$name"
  work="$dir/corpus_$name"  # new inputs go here, never into the seeds in the source tree
  mkdir -p "$work" "$dir/artifacts"
  log="$dir/$t.log"
  corpora=("$work")
  if [ -d "$seeds" ]; then corpora+=("$seeds"); fi
  if "$dir/$t" "${corpora[@]}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=2048 \
      -artifact_prefix="$dir/artifacts/$t-" -print_final_stats=1 >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $t ok ($runs inputs in ${seconds}s)"
  else
    echo "fuzz: $t FAILED"
    tail -n 60 "$log"
    status=1
  fi
done
exit $status
