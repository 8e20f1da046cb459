// The touching-block rule now and as it was before it looked only at the
// groups around each cell, side by side in one run: the rule alone on every
// position met while 15 x 15 puzzles of the hardest level are graded, and
// whole gradings of those puzzles with either rule. Then the generation of
// such puzzles, which grades a puzzle for every given it tries to take away;
// it can only use the rule of its build, so compare it across builds.
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "game_unit/game_unit.h"
#include "generate.h"
#include "grade.h"
#include "model_load.h"
#include "support/touch_block_before.h"

namespace {

namespace gu = game_unit;
using TouchRule = bool (*)(const gu::Board&, gu::THintMarks&);

// Puzzles from seeds 1..8, made once, on first use.
const std::vector<solver::Puzzle>& veryHard15x15() {
    static const std::vector<solver::Puzzle> puzzles = [] {
        std::vector<solver::Puzzle> out;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            solver::GenerateOptions opt;
            opt.rows = opt.cols = 15;
            opt.seed = seed;
            opt.level = solver::Level::contradiction;
            const solver::GenerateResult made = solver::generate(opt);
            if (made.ok) out.push_back(made.puzzle);
        }
        return out;
    }();
    return puzzles;
}

// Rules 4..6 as findHint tries them; 0 when none finds anything.
gu::byte laterRules(const gu::Board& b, gu::THintMarks& marks) {
    gu::byte trial = 0;
    if (gu::findSubset(b, marks))
        return gu::hintSubset;
    if (gu::findClosedSet(b, marks))
        return gu::hintClosedSet;
    return gu::findContradiction(b, marks, trial) ? gu::hintContradiction : 0;
}

// The grader's loop (solver::grade) with `touchRule` as rule 3, calling
// seen(board) at every position before its hint is sought; the number of
// hints carried out, or -1 when the puzzle does not fit the board.
template <typename Seen>
int gradeWith(const solver::Puzzle& p, TouchRule touchRule, Seen seen) {
    gu::Board b;
    if (!solver::loadIntoBoard(p, b).fits())
        return -1;
    int steps = 0;
    for (; steps <= 6 * gu::maxCells && gu::checkPuzzle(b) == 0; ++steps) {
        seen(b);
        gu::TDigitHint place{};
        gu::THintMarks marks{};
        gu::byte kind = gu::findHint(b, gu::hintOnlyPlace, place, marks);
        if (kind == 0)
            kind = touchRule(b, marks) ? gu::hintTouchBlock : laterRules(b, marks);
        if (kind == 0)
            break;
        gu::carryOutHint(b, kind, place, marks);
    }
    return steps;
}

// Every position met while the puzzles are graded, collected once.
const std::vector<gu::Board>& gradedPositions() {
    static const std::vector<gu::Board> positions = [] {
        std::vector<gu::Board> out;
        for (const solver::Puzzle& p : veryHard15x15())
            gradeWith(p, gu::findTouchBlock, [&](const gu::Board& b) { out.push_back(b); });
        return out;
    }();
    return positions;
}

template <TouchRule rule>
void BM_touchBlockRule(benchmark::State& state) {
    const std::vector<gu::Board>& positions = gradedPositions();
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const gu::Board& b : positions) {
            gu::THintMarks marks;
            found += rule(b, marks) ? 1 : 0;
            benchmark::DoNotOptimize(marks);
        }
    }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["found"] = found;
    state.counters["us_per_position"] =
        benchmark::Counter(static_cast<double>(positions.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                      benchmark::Counter::kInvert);
}

// The bench's grading loop must be the grader's: both carry out as many
// hints, else the run stops with an error.
template <TouchRule rule>
void BM_grade15x15(benchmark::State& state) {
    const std::vector<solver::Puzzle>& puzzles = veryHard15x15();
    for (const solver::Puzzle& p : puzzles)
        if (gradeWith(p, rule, [](const gu::Board&) {}) != solver::grade(p).steps) {
            state.SkipWithError("the bench's grading loop differs from solver::grade");
            return;
        }
    for (auto _ : state)
        for (const solver::Puzzle& p : puzzles)
            benchmark::DoNotOptimize(gradeWith(p, rule, [](const gu::Board&) {}));
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
}

// One seed after another, as the new-puzzle dialog would ask.
void BM_generateVeryHard15x15(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        solver::GenerateOptions opt;
        opt.rows = opt.cols = 15;
        opt.seed = seed++;
        opt.level = solver::Level::contradiction;
        const auto t0 = Clock::now();
        const solver::GenerateResult r = solver::generate(opt);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (!r.ok)
            state.SkipWithError("no puzzle made");
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

BENCHMARK(BM_touchBlockRule<test_support::findTouchBlockBefore>)->Name("BM_touchBlockRule/before")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_touchBlockRule<gu::findTouchBlock>)->Name("BM_touchBlockRule/now")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grade15x15<test_support::findTouchBlockBefore>)->Name("BM_grade15x15/before")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_grade15x15<gu::findTouchBlock>)->Name("BM_grade15x15/now")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_generateVeryHard15x15)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
