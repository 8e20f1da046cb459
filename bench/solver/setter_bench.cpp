// The setter's analysis timed. Usage: setter_bench [--seeds N]
// First on generated 15 x 15 puzzles (seeds 1..N, 40 unless asked) with one
// to five givens taken away at random: the analysis of one solve a cell
// that it replaced, kept here as the reference, and today's analysis, each
// with its median and worst time, and how often each proposal leaves one
// solution. Then, when BROKKEL_CORPUS names the corpus, the count to two
// and the analysis on every published puzzle (le5 and general) with one to
// five givens taken away, median and worst per board size. Last, minimal
// sets of givens from full generated 15 x 15 boards (every cell given),
// plain and symmetric, with the ladder kept and without: median and worst
// time, givens left and how many results the ladder finishes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "generate.h"
#include "setter.h"
#include "text_format.h"

namespace fs = std::filesystem;

namespace {

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The analysis as it was: one solve excluding the first solution's digit
// for every cell not yet seen to differ, then one count to two a cell for
// the proposal, whose digit comes from the first solution only. Only the
// answer for several solutions is kept, which is what the setter waits on.
struct Reference {
    solver::SolutionCount count = solver::SolutionCount::undecided;
    std::vector<std::uint8_t> agreed;
    bool settles = false;
    int solves = 0;
};

Reference referenceAnalyse(const solver::Puzzle& p) {
    Reference a;
    solver::Solver s(p);
    solver::SolveOptions two, one;
    one.cap = 1;
    const solver::SolveResult r = s.solve(p.givens, two);
    ++a.solves;
    if (r.count < 2) {
        a.count = r.count == 0 ? solver::SolutionCount::none : solver::SolutionCount::one;
        return a;
    }
    const int n = p.cellCount();
    std::vector<bool> open(static_cast<std::size_t>(n), false);
    for (int c = 0; c < n; ++c) {
        if (open[c] || p.givens[c]) continue;
        const solver::SolveResult other = s.solve(p.givens, one, c, r.solution[c]);
        ++a.solves;
        if (other.count == 0) continue;
        for (int d = 0; d < n; ++d)
            if (other.solution[d] != r.solution[d]) open[d] = true;
    }
    a.agreed.assign(static_cast<std::size_t>(n), 0);
    for (int c = 0; c < n; ++c)
        if (!open[c]) a.agreed[c] = r.solution[c];
    std::vector<std::uint8_t> givens = p.givens;
    for (int c = 0; c < n && !a.settles; ++c) {
        if (!open[c]) continue;
        givens[c] = r.solution[c];
        a.settles = s.solve(givens, two).count == 1;
        ++a.solves;
        givens[c] = 0;
    }
    a.count = solver::SolutionCount::several;
    return a;
}

struct Figures {
    std::vector<double> ms;
    int settles = 0;

    void print(const char* name) {
        std::sort(ms.begin(), ms.end());
        std::printf("%-10s %5zu   %8.2f %8.2f   %5d\n", name, ms.size(), ms[ms.size() / 2], ms.back(), settles);
    }
};

void benchGenerated(int seeds) {
    Figures before, after;
    int several = 0, differ = 0;
    std::vector<double> solvesBefore;
    for (int seed = 1; seed <= seeds; ++seed) {
        solver::GenerateOptions opt;
        opt.rows = opt.cols = 15;
        opt.seed = static_cast<std::uint64_t>(seed);
        solver::Puzzle p = solver::generate(opt).puzzle;
        p.solution.clear();
        solver::Random rng(static_cast<std::uint64_t>(seed));
        std::vector<int> givens;
        for (int c = 0; c < p.cellCount(); ++c)
            if (p.givens[c]) givens.push_back(c);
        for (int away = 1; away <= 5 && away <= static_cast<int>(givens.size()); ++away) {
            solver::Puzzle fewer = p;
            rng.shuffle(givens.begin(), givens.end());
            for (int k = 0; k < away; ++k) fewer.givens[givens[k]] = 0;

            auto t0 = std::chrono::steady_clock::now();
            const Reference ref = referenceAnalyse(fewer);
            before.ms.push_back(msSince(t0));
            before.settles += ref.settles;
            solvesBefore.push_back(ref.solves);
            t0 = std::chrono::steady_clock::now();
            const solver::SetterAnalysis now = solver::analyse(fewer);
            after.ms.push_back(msSince(t0));
            after.settles += now.proposal.settles;
            several += now.count == solver::SolutionCount::several;
            if (now.count != ref.count || (ref.count == solver::SolutionCount::several && now.agreed != ref.agreed))
                ++differ;
        }
    }
    std::sort(solvesBefore.begin(), solvesBefore.end());
    std::printf("generated 15x15, seeds 1..%d, 1..5 givens away: %d with several solutions\n", seeds, several);
    std::printf("analysis   cases   median ms  worst ms   settles\n");
    before.print("before");
    after.print("after");
    std::printf("solves before: median %.0f, worst %.0f; answers that differ: %d\n\n",
                solvesBefore[solvesBefore.size() / 2], solvesBefore.back(), differ);
}

void benchCorpus(const char* root) {
    std::map<std::pair<int, int>, std::vector<double>> counts, analyses;
    for (const char* folder : {"le5", "general"}) {
        for (const auto& entry : fs::directory_iterator(fs::path(root) / folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const solver::TextReadResult read = solver::readText(text.str());
            if (!read.ok) continue;
            solver::Puzzle p = read.puzzle;
            p.solution.clear();
            std::vector<int> givens;
            for (int c = 0; c < p.cellCount(); ++c)
                if (p.givens[c]) givens.push_back(c);
            // Givens taken away from the end of the list, one more each round.
            for (int away = 1; away <= 5 && away <= static_cast<int>(givens.size()); ++away) {
                solver::Puzzle fewer = p;
                for (int k = 0; k < away; ++k) fewer.givens[givens[givens.size() - 1 - k]] = 0;
                const auto size = std::make_pair(p.rows, p.cols);
                auto t0 = std::chrono::steady_clock::now();
                solver::countSolutions(fewer);
                counts[size].push_back(msSince(t0));
                t0 = std::chrono::steady_clock::now();
                solver::analyse(fewer);
                analyses[size].push_back(msSince(t0));
            }
        }
    }
    std::printf("corpus   cases   count median/worst ms   analysis median/worst ms\n");
    for (auto& [size, ms] : analyses) {
        auto& c = counts[size];
        std::sort(ms.begin(), ms.end());
        std::sort(c.begin(), c.end());
        std::printf("%2dx%-4d %5zu   %8.2f %8.2f        %8.2f %8.2f\n", size.first, size.second, ms.size(),
                    c[c.size() / 2], c.back(), ms[ms.size() / 2], ms.back());
    }
}

void benchMinimize(int seeds) {
    std::printf("minimize full 15x15, seeds 1..%d   median ms  worst ms   givens   ladder finishes\n", seeds);
    for (bool symmetric : {false, true}) {
        for (bool keepLadder : {false, true}) {
            Figures f;
            int givensLeft = 0, finished = 0;
            for (int seed = 1; seed <= seeds; ++seed) {
                solver::GenerateOptions opt;
                opt.rows = opt.cols = 15;
                opt.seed = static_cast<std::uint64_t>(seed);
                solver::Puzzle p = solver::generate(opt).puzzle;
                p.givens = p.solution;
                p.solution.clear();
                const auto t0 = std::chrono::steady_clock::now();
                const solver::MinimizeResult m = solver::minimizeGivens(p, {symmetric, keepLadder});
                f.ms.push_back(msSince(t0));
                givensLeft += static_cast<int>(p.givens.size() - std::count(p.givens.begin(), p.givens.end(), 0));
                finished += m.ladderAfter == solver::GradeOutcome::solved;
            }
            std::sort(f.ms.begin(), f.ms.end());
            std::printf("%-9s %-13s %14.1f %9.1f   %6.1f   %d of %d\n", symmetric ? "symmetric" : "plain",
                        keepLadder ? "ladder kept" : "ladder free", f.ms[f.ms.size() / 2], f.ms.back(),
                        static_cast<double>(givensLeft) / seeds, finished, seeds);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int seeds = 40;
    if (argc == 3 && std::strcmp(argv[1], "--seeds") == 0) seeds = std::max(1, std::atoi(argv[2]));
    benchGenerated(seeds);
    if (const char* root = std::getenv("BROKKEL_CORPUS")) benchCorpus(root);
    else std::printf("corpus skipped: BROKKEL_CORPUS is not set\n\n");
    benchMinimize(seeds);
    return 0;
}
