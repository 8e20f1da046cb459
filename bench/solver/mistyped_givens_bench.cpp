// Time of the suspect-given search on the 15 x 15 puzzles of
// BROKKEL_CORPUS/general, each with one given altered at random (seeded) so
// that it has no solution: one benchmark per altered puzzle, so the slowest
// case shows by name. The goal is under 50 ms for every case.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "mistyped_givens.h"
#include "random.h"
#include "solver.h"
#include "text_format.h"

namespace fs = std::filesystem;

namespace {

constexpr int alterationsPerPuzzle = 10;

std::vector<std::pair<std::string, solver::Puzzle>> largestCorpusPuzzles() {
    std::vector<std::pair<std::string, solver::Puzzle>> out;
    const char* root = std::getenv("BROKKEL_CORPUS");
    if (!root || !*root) return out;
    const fs::path dir = fs::path(root) / "general";
    if (!fs::is_directory(dir)) return out;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const solver::TextReadResult r = solver::readText(ss.str());
        if (r.ok && r.puzzle.rows == 15 && r.puzzle.cols == 15) out.emplace_back(e.path().stem().string(), r.puzzle);
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

// A given changed to another digit of its region, retried until the puzzle
// has no solution; false when a thousand tries all left one.
bool alterOneGiven(const solver::Puzzle& original, solver::Random& rng, solver::Puzzle& p, int& cell) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
        p = original;
        cell = static_cast<int>(rng.below(static_cast<std::uint32_t>(p.cellCount())));
        const int size = static_cast<int>(std::count(p.regions.begin(), p.regions.end(), p.regions[cell]));
        if (!p.givens[cell] || size < 2) continue;
        p.givens[cell] = static_cast<std::uint8_t>(1 + (p.givens[cell] + rng.below(size - 1)) % size);
        if (solver::solve(p).count == 0) return true;
    }
    return false;
}

void searchSuspects(benchmark::State& state, const solver::Puzzle& p, int altered) {
    solver::SuspectResult r;
    for (auto _ : state) {
        r = solver::findSuspects(p);
        benchmark::DoNotOptimize(r.cells.data());
    }
    const bool named = std::find(r.cells.begin(), r.cells.end(), altered) != r.cells.end();
    if (!named) state.SkipWithError("the altered given is not among the suspects");
    state.counters["solves"] = r.solves;
    state.counters["suspects"] = static_cast<double>(r.cells.size());
}

}  // namespace

int main(int argc, char** argv) {
    const auto puzzles = largestCorpusPuzzles();
    if (puzzles.empty()) std::fprintf(stderr, "BROKKEL_CORPUS not set or without 15 x 15 puzzles\n");
    solver::Random rng(2026);
    for (const auto& [name, original] : puzzles)
        for (int i = 0; i < alterationsPerPuzzle; ++i) {
            int cell = 0;
            solver::Puzzle altered;
            if (!alterOneGiven(original, rng, altered, cell)) continue;
            const std::string label = "suspects/" + name + "/r" + std::to_string(cell / 15 + 1) + "c" +
                                      std::to_string(cell % 15 + 1);
            benchmark::RegisterBenchmark(label.c_str(), searchSuspects, altered, cell)
                ->Unit(benchmark::kMillisecond);
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
