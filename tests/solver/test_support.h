// Helpers shared by the solver tests: building puzzles from row strings, an
// independent brute-force counter to check the solver against, and the
// published puzzles of BROKKEL_CORPUS.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "puzzle.h"
#include "support/corpus_files.h"
#include "text_format.h"

namespace solver_test {

// Rows of givens ('.' or '0' empty) and rows of region letters, same shape.
inline solver::Puzzle makePuzzle(const std::vector<std::string>& givens, const std::vector<std::string>& regions) {
    solver::Puzzle p;
    p.rows = static_cast<int>(givens.size());
    p.cols = static_cast<int>(givens[0].size());
    for (int r = 0; r < p.rows; ++r)
        for (int c = 0; c < p.cols; ++c) {
            const char g = givens[r][c];
            p.givens.push_back(g == '.' ? 0 : static_cast<std::uint8_t>(g - '0'));
            p.regions.push_back(regions[r][c]);
        }
    return p;
}

// True when the filled grid obeys the rules and agrees with the givens.
inline bool validSolution(const solver::Puzzle& p, const std::vector<std::uint8_t>& s) {
    const int n = p.cellCount();
    if (static_cast<int>(s.size()) != n) return false;
    for (int a = 0; a < n; ++a) {
        if (p.givens[a] && p.givens[a] != s[a]) return false;
        int size = 0;
        for (int b = 0; b < n; ++b) size += p.regions[b] == p.regions[a];
        if (s[a] < 1 || s[a] > size) return false;
        for (int b = a + 1; b < n; ++b) {
            const bool touch = std::abs(a / p.cols - b / p.cols) <= 1 && std::abs(a % p.cols - b % p.cols) <= 1;
            if ((touch || p.regions[a] == p.regions[b]) && s[a] == s[b]) return false;
        }
    }
    return true;
}

// Plain backtracking in cell order, no propagation: slow but obviously
// right. Calls `visit` with each solution until it returns false.
inline void bruteSolve(const solver::Puzzle& p, const std::function<bool(const std::vector<std::uint8_t>&)>& visit) {
    const int n = p.cellCount();
    std::vector<int> size(n, 0);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) size[a] += p.regions[a] == p.regions[b];
    std::vector<std::uint8_t> s(p.givens.begin(), p.givens.end());
    bool more = true;
    auto fits = [&](int a, int d) {
        for (int b = 0; b < n; ++b) {
            if (b == a || s[b] != d) continue;
            const bool touch = std::abs(a / p.cols - b / p.cols) <= 1 && std::abs(a % p.cols - b % p.cols) <= 1;
            if (touch || p.regions[a] == p.regions[b]) return false;
        }
        return true;
    };
    for (int a = 0; a < n; ++a)
        if (s[a] && (s[a] > size[a] || !fits(a, s[a]))) return;
    auto go = [&](auto&& self, int a) -> void {
        if (!more) return;
        if (a == n) {
            more = visit(s);
            return;
        }
        if (p.givens[a]) return self(self, a + 1);
        for (int d = 1; d <= size[a]; ++d)
            if (fits(a, d)) {
                s[a] = static_cast<std::uint8_t>(d);
                self(self, a + 1);
                s[a] = 0;
            }
    };
    go(go, 0);
}

// The number of solutions, counted up to `cap`.
inline int bruteCount(const solver::Puzzle& p, int cap) {
    int count = 0;
    bruteSolve(p, [&](const std::vector<std::uint8_t>&) { return ++count < cap; });
    return count;
}

// The puzzle files of the folder BROKKEL_CORPUS names (its le5/ and
// general/ subfolders) in name order; none when it is unset or empty.
inline std::vector<std::filesystem::path> corpusFiles() {
    return test_support::corpusFiles({"le5", "general"});
}

inline solver::TextReadResult readCorpusFile(const std::filesystem::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return solver::readText(ss.str());
}

}  // namespace solver_test
