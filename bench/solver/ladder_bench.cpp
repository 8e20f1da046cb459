// The hint ladder measured: how far each prefix of the ladder gets on the
// published puzzles of BROKKEL_CORPUS (le5/ with the design's groups of up
// to five cells, general/ with groups of up to eight taken as the larger
// genre) and how often each rule fires; the slowest hint and the slowest
// search of the closed set and contradiction rules on 15 x 15 positions of
// either genre, generated and published, above all where they find nothing;
// and the time to generate
// a 9 x 9 puzzle of the hardest level. Figures are counters; each benchmark
// runs its whole set once per iteration.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "game_unit/game_unit.h"
#include "generate.h"
#include "grade.h"
#include "model_load.h"
#include "text_format.h"

namespace {

namespace gu = game_unit;
using Clock = std::chrono::steady_clock;

double microsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
}

struct NamedPuzzle {
    std::string name;
    solver::Puzzle puzzle;
};

std::vector<NamedPuzzle> corpusFolder(const char* folder) {
    std::vector<NamedPuzzle> out;
    const char* corpus = std::getenv("BROKKEL_CORPUS");
    if (corpus == nullptr || *corpus == 0) return out;
    const std::filesystem::path dir = std::filesystem::path(corpus) / folder;
    if (!std::filesystem::is_directory(dir)) return out;
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const solver::TextReadResult r = solver::readText(ss.str());
        if (r.ok) out.push_back({f.filename().string(), r.puzzle});
    }
    return out;
}

// Per puzzle, the ladder prefix 1..k finishes exactly when the whole ladder
// finishes without a rule past k: the rules past k only run when the ones
// before find nothing. The puzzles the whole ladder leaves open are named
// on standard error.
void BM_ladderOnCorpus(benchmark::State& state, const char* folder, int largestGroup) {
    const auto puzzles = corpusFolder(folder);
    if (puzzles.empty()) {
        state.SkipWithError("BROKKEL_CORPUS not set or the folder empty");
        return;
    }
    int finishedBy[solver::ruleCount + 1] = {}, fired[solver::ruleCount + 1] = {}, stuck = 0;
    std::vector<std::string> open;
    for (auto _ : state) {
        std::fill(std::begin(finishedBy), std::end(finishedBy), 0);
        std::fill(std::begin(fired), std::end(fired), 0);
        stuck = 0;
        open.clear();
        for (const auto& [name, p] : puzzles) {
            const solver::GradeResult g = solver::grade(p, largestGroup);
            if (g.outcome != solver::GradeOutcome::solved) {
                ++stuck;
                open.push_back(name);
                continue;
            }
            for (int k = std::max(g.hardestRule, 1); k <= solver::ruleCount; ++k) ++finishedBy[k];
            for (int r = 1; r <= solver::ruleCount; ++r) fired[r] += g.perRule[r];
        }
    }
    state.counters["puzzles"] = static_cast<double>(puzzles.size());
    for (int k : {2, 4, 5, 6}) state.counters["finished_by_1-" + std::to_string(k)] = finishedBy[k];
    for (int r = 1; r <= solver::ruleCount; ++r) state.counters["fired_rule" + std::to_string(r)] = fired[r];
    state.counters["last_resort_needed"] = stuck;
    for (const std::string& name : open) std::fprintf(stderr, "%s/%s: the ladder stops short\n", folder, name.c_str());
}

// Times one search, the fastest of a few runs, in microseconds.
template <typename Search>
double searchTime(Search search) {
    double best = 1e18;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(search());
        best = std::min(best, microsSince(t0));
    }
    return best;
}

// Times a hint press (the whole ladder) on every open position, and rules 5
// and 6 on the position of a board when it is open and the four first rules
// find nothing there; keeps the slowest press, and for rules 5 and 6 the
// slowest search that finds nothing and the slowest of all.
struct SearchTimes {
    double worstHint = 0, worstEmpty[2] = {}, worstAny[2] = {};
    int emptyPositions[2] = {};

    void measure(const gu::Board& b) {
        gu::TDigitHint place{};
        gu::THintMarks marks{};
        if (gu::allFilled(b)) return;
        worstHint = std::max(worstHint, searchTime([&] { return gu::findHint(b, gu::lastRule, place, marks); }));
        if (gu::findHint(b, gu::hintSubset, place, marks) != 0) return;
        gu::byte steps = 0;
        bool found[2] = {};
        const double t[2] = {searchTime([&] { return found[0] = gu::findClosedSet(b, marks); }),
                             searchTime([&] { return found[1] = gu::findContradiction(b, marks, steps); })};
        for (int r = 0; r < 2; ++r) {
            worstAny[r] = std::max(worstAny[r], t[r]);
            if (found[r]) continue;
            worstEmpty[r] = std::max(worstEmpty[r], t[r]);
            ++emptyPositions[r];
        }
    }

    // The puzzle's groups without any given, then every position met while
    // the ladder solves it from its givens.
    void measurePuzzle(const solver::Puzzle& p, int largestGroup) {
        solver::Puzzle bare = p;
        std::fill(bare.givens.begin(), bare.givens.end(), 0);
        gu::Board b;
        if (!solver::loadIntoBoard(bare, b, largestGroup).fits()) return;
        measure(b);
        if (!solver::loadIntoBoard(p, b, largestGroup).fits()) return;
        for (int step = 0; step < 2000 && gu::checkPuzzle(b) == 0; ++step) {
            measure(b);
            gu::TDigitHint place{};
            gu::THintMarks marks{};
            const gu::byte kind = gu::findHint(b, gu::lastRule, place, marks);
            if (kind == 0) break;
            gu::carryOutHint(b, kind, place, marks);
        }
    }
};

// Minimal 15 x 15 puzzles with groups of up to range(1) cells, each
// measured as SearchTimes::measurePuzzle does.
void BM_worstSearch15x15(benchmark::State& state) {
    const int largestGroup = static_cast<int>(state.range(1));
    SearchTimes times;
    for (auto _ : state) {
        for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(state.range(0)); ++seed) {
            solver::GenerateOptions opt;
            opt.rows = opt.cols = 15;
            opt.seed = seed;
            opt.largestGroup = largestGroup;
            const solver::GenerateResult made = solver::generate(opt);
            if (made.ok) times.measurePuzzle(made.puzzle, largestGroup);
        }
    }
    state.counters["hint_worst_us"] = times.worstHint;
    for (int r = 0; r < 2; ++r) {
        const std::string rule = "rule" + std::to_string(r + 5);
        state.counters[rule + "_worst_empty_us"] = times.worstEmpty[r];
        state.counters[rule + "_empty_positions"] = times.emptyPositions[r];
        state.counters[rule + "_worst_us"] = times.worstAny[r];
    }
}

// The same figures on the 15 x 15 puzzles of a corpus folder, taken with
// groups of up to `largestGroup` cells.
void BM_worstSearchOnCorpus15x15(benchmark::State& state, const char* folder, int largestGroup) {
    const auto puzzles = corpusFolder(folder);
    SearchTimes times;
    int boards = 0;
    for (auto _ : state) {
        for (const auto& [name, p] : puzzles) {
            if (p.rows != 15 || p.cols != 15) continue;
            ++boards;
            times.measurePuzzle(p, largestGroup);
        }
    }
    if (boards == 0) {
        state.SkipWithError("BROKKEL_CORPUS not set or no 15 x 15 puzzle in the folder");
        return;
    }
    state.counters["puzzles"] = boards;
    state.counters["hint_worst_us"] = times.worstHint;
    for (int r = 0; r < 2; ++r) {
        const std::string rule = "rule" + std::to_string(r + 5);
        state.counters[rule + "_worst_empty_us"] = times.worstEmpty[r];
        state.counters[rule + "_worst_us"] = times.worstAny[r];
    }
}

// A 9 x 9 of the hardest level, one seed after another.
void BM_generateVeryHard9x9(benchmark::State& state) {
    std::vector<double> ms;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        solver::GenerateOptions opt;
        opt.seed = seed++;
        opt.level = solver::Level::contradiction;
        const auto t0 = Clock::now();
        const solver::GenerateResult r = solver::generate(opt);
        ms.push_back(microsSince(t0) / 1000);
        if (!r.ok) state.SkipWithError("no puzzle made");
    }
    std::sort(ms.begin(), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
}

BENCHMARK_CAPTURE(BM_ladderOnCorpus, le5, "le5", gu::smallGroups)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_ladderOnCorpus, general, "general", gu::largeGroups)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_worstSearch15x15)
    ->Args({40, gu::smallGroups})
    ->Args({40, gu::largeGroups})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_worstSearchOnCorpus15x15, general, "general", gu::largeGroups)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_generateVeryHard9x9)->Unit(benchmark::kMillisecond)->Iterations(31);

}  // namespace
