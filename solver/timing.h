// Timing of whole solves (tables, propagation, search and uniqueness proof)
// over a set of puzzles, summed up per board size; shared by the benchmark
// and `brokkel solve --time`.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "puzzle.h"

namespace solver {

struct SizeTiming {
    int rows = 0, cols = 0;
    int puzzles = 0;
    double meanMicros = 0;   // mean over puzzles of each one's median time
    double worstMicros = 0;  // the slowest puzzle's median time
    double perSecond = 0;    // puzzles per second at the mean
    std::uint64_t nodes = 0; // search nodes of one solve of each, summed
};

// Solves each puzzle `repeat` times (at least once) with the uniqueness
// proof; the median of a puzzle's runs stands for it, which keeps one
// disturbed run on a busy machine from counting as the puzzle's time.
// Rows by board size, smallest first, then one row for all (rows = cols = 0).
std::vector<SizeTiming> timeSolves(const std::vector<Puzzle>& puzzles, int repeat);

// A table of the rows as `brokkel solve --time` prints it: size, puzzles,
// mean and worst in µs, puzzles/s, nodes; its headings and the word for all
// sizes are marked texts, each put through `translate` (Dutch as they are
// by default). The columns stay aligned whatever length a heading takes.
std::string formatTiming(const std::vector<SizeTiming>& rows,
                         const std::function<std::string(const char*)>& translate = [](const char* marked) {
                             return std::string(marked);
                         });

}  // namespace solver
