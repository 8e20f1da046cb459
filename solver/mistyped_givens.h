// Which givens keep a puzzle without a solution: the fewest givens (one,
// else two) whose removal leaves a puzzle that has a solution, found within
// a fixed time budget. A mistyped given is the usual cause. In a minimal
// puzzle every given, the mistyped one too, leaves several solutions when
// it goes, so nothing tells the sets of the smallest size apart: all are
// named.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "puzzle.h"

namespace solver {

struct SuspectOptions {
    std::chrono::microseconds budget{std::chrono::milliseconds(250)};  // whole search
    std::uint64_t nodeLimit = 20000;  // per solve; a solve past it proves nothing
};

enum class SuspectVerdict {
    found,           // `sets` holds every explanation of the smallest size
    regionsBlocked,  // not even the empty board can be filled: no given is to blame
    notFound,        // no single given or pair explains it, or the budget ran out first
};

struct SuspectResult {
    SuspectVerdict verdict = SuspectVerdict::notFound;
    // Each set: 0-based cells, ascending, whose givens removed together
    // give a solution. All sets have the same size (1 or 2), in cell order.
    std::vector<std::vector<int>> sets;
    std::vector<int> cells;  // every cell of `sets`, ascending, once
    bool budgetSpent = false;  // the search stopped early; a smaller or other set may exist
    int solves = 0;            // solver runs made
};

// Precondition: shapeProblem(p) is empty and the puzzle has no solution
// (with a solution every given would be a suspect). Tries the empty board,
// then each given alone, then pairs when no single given explains it.
SuspectResult findSuspects(const Puzzle& p, const SuspectOptions& opt = {});

}  // namespace solver
