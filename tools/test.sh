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
