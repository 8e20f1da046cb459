#!/usr/bin/env bash
# Start-up of `brokkel` side by side with the previous release: the last
# commit before the booklet (and later the picture reader) was linked into
# `brokkel`, built in a throwaway worktree that is removed afterwards.
# Prints per small call the processor and wall time, memory and shared
# libraries of both with their ratios (bench/cli/startup_bench.cpp).
#
#   bash tools/compare_startup.sh [--runs N] [--previous REV] [--build DIR] [--all]
#
# --all also builds and runs the benchmarks that hold their own reference
# in one run: the touching-block rule now and before (with the ratios),
# the setter's analysis before and after (median and worst) and the
# decoding of a large photo and a page (alone and as a whole `brokkel scan`).
# Never run by the tests: it takes minutes and wants a quiet machine.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=200 previous="" build="$root/build" all=0
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=${2:?--runs needs a number}; shift 2 ;;
    --previous) previous=${2:?--previous needs a revision}; shift 2 ;;
    --build) build=${2:?--build needs a folder}; shift 2 ;;
    --all) all=1; shift ;;
    *) echo "usage: $0 [--runs N] [--previous REV] [--build DIR] [--all]" >&2; exit 2 ;;
  esac
done
jobs=$(( $(nproc) < 2 ? $(nproc) : 2 ))

if [ -z "$previous" ]; then
  linked=$(git -C "$root" log --reverse --format=%H -G 'target_link_libraries\(brokkel_cli .*booklet' -- cli/CMakeLists.txt | head -1)
  [ -n "$linked" ] || { echo "$0: no commit links the booklet into brokkel; give --previous" >&2; exit 2; }
  previous="$linked^"
fi
previous=$(git -C "$root" rev-parse --verify "$previous^{commit}")

scratch=$(mktemp -d)
cleanup() {
  git -C "$root" worktree remove --force "$scratch/previous" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

echo "previous release: $(git -C "$root" log -1 --format='%h %s' "$previous")"
git -C "$root" worktree add --detach "$scratch/previous" "$previous" >/dev/null
cmake -S "$scratch/previous" -B "$scratch/previous/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DBROKKEL_GUI=OFF -DBROKKEL_BENCH=OFF >/dev/null
cmake --build "$scratch/previous/build" -j"$jobs" --target brokkel >/dev/null

targets=(startup_bench)
[ "$all" = 1 ] && targets+=(touch_block_bench setter_bench picture_reader_bench)
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$jobs" --target "${targets[@]}" >/dev/null

echo
"$build/bench/cli/startup_bench" "$scratch/previous/build/cli/brokkel" "$runs"
[ "$all" = 1 ] || exit 0

echo
echo "touching-block rule, now against before (processor time, ratio now / before):"
# One family a run: the CSV form holds the counters of its first row only.
for family in BM_touchBlockRule BM_grade15x15; do
  "$build/bench/solver/touch_block_bench" --benchmark_filter="^$family/" --benchmark_format=csv 2>/dev/null |
    awk -F, -v family="$family" '/^"BM_/ { t[$1 ~ /before/ ? "before" : "now"] = $4 }
      END { if (!("before" in t) || !("now" in t) || t["before"] <= 0) { print "  " family ": did not run"; exit 1 }
            printf "  %-18s before %8.2f ms  now %8.2f ms  ratio %.2f\n", family, t["before"], t["now"], t["now"] / t["before"] }'
done
# Without the corpus: its puzzles would add minutes to these two.
echo
echo "setter's analysis on generated 15 x 15 puzzles, before and after:"
env -u BROKKEL_CORPUS "$build/bench/solver/setter_bench" --seeds 40
echo "decoding a 4000 x 3000 photo and a 3000 x 1200 page, alone and as a whole brokkel scan:"
env -u BROKKEL_CORPUS "$build/bench/picture_reader/picture_reader_bench" --benchmark_filter='^(decode|process)/'
