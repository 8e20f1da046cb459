#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless:
# once in a normal build, once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh

export QT_QPA_PLATFORM=offscreen
if [ -z "${BROKKEL_CORPUS:-}" ] && [ -d ../shared/corpus ]; then
  export BROKKEL_CORPUS="$(cd ../shared/corpus && pwd)"
fi
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DBROKKEL_SANITIZE=ON -DBROKKEL_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure

# A short fuzz run of the puzzle-file reader under AddressSanitizer: a fixed
# number of iterations from a fixed seed, so a crash or out-of-bounds access
# on arbitrary file bytes fails the run. Needs clang (libFuzzer).
if command -v clang++ >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBROKKEL_FUZZ=ON -DBROKKEL_SANITIZE=ON -DBROKKEL_GUI=OFF -DBROKKEL_BENCH=OFF
  cmake --build build-fuzz -j"$jobs" --target fuzz_record
  if ! build-fuzz/io_unit/fuzz/fuzz_record -runs=200000 -seed=1 -use_value_profile=1 -max_len=1100 \
      -dict=io_unit/fuzz/record.dict -artifact_prefix=build-fuzz/ >build-fuzz/fuzz.log 2>&1; then
    cat build-fuzz/fuzz.log
    echo "puzzle-file fuzz run failed"
    exit 1
  fi
  tail -n 1 build-fuzz/fuzz.log
else
  echo "clang++ not found: puzzle-file fuzz run skipped"
fi
