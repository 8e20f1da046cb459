// The setter's live status on published puzzles: for every corpus puzzle
// (BROKKEL_CORPUS, le5 and general) with one to five givens taken away, the
// time of the count to two and of the whole analysis (agreed digits, two
// solutions, the proposal), median and worst per board size.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "setter.h"
#include "text_format.h"

namespace fs = std::filesystem;

namespace {

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main() {
    const char* root = std::getenv("BROKKEL_CORPUS");
    if (root == nullptr) {
        std::fprintf(stderr, "setter_bench: BROKKEL_CORPUS is not set\n");
        return 1;
    }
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
    std::printf("size    cases   count median/worst ms   analysis median/worst ms\n");
    for (auto& [size, ms] : analyses) {
        auto& c = counts[size];
        std::sort(ms.begin(), ms.end());
        std::sort(c.begin(), c.end());
        std::printf("%2dx%-4d %5zu   %8.2f %8.2f        %8.2f %8.2f\n", size.first, size.second, ms.size(),
                    c[c.size() / 2], c.back(), ms[ms.size() / 2], ms.back());
    }
    return 0;
}
