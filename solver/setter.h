// What a puzzle setter needs to know of a set of givens: none, one or more
// solutions; with one, the givens that could go; with more, two solutions
// that differ, the digits every solution agrees on and one extra given that
// leaves fewer solutions (exactly one whenever a single given can); and a
// minimal set of givens. Plain C++, any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "puzzle.h"
#include "solver.h"

namespace solver {

enum class SolutionCount { none, one, several, undecided };

struct ExtraGiven {
    int cell = -1;           // -1: none to propose
    std::uint8_t digit = 0;  // from the first solution
    bool settles = false;    // the puzzle then has exactly one solution
};

struct SetterAnalysis {
    SolutionCount count = SolutionCount::undecided;
    std::vector<std::uint8_t> first;   // one: the solution; several: one of them
    std::vector<std::uint8_t> second;  // several: a solution differing from first
    // several: the digit of a cell that every solution has (givens
    // included), 0 where solutions differ.
    std::vector<std::uint8_t> agreed;
    std::vector<int> redundant;  // one: the cells of givens that could go
    ExtraGiven proposal;         // several
};

// How many solutions the givens have, counting to two. `budget` limits each
// solve (cap is set here); undecided when it ran out.
SolutionCount countSolutions(const Puzzle& p, const SolveOptions& budget = {});

// The whole analysis; every solve keeps to `budget`, and the analysis is
// undecided when one ran out. A cell agrees when no solution with another
// digit there exists: one solve a cell at most, fewer as each solution
// found rules out every cell where it differs. Precondition: shapeProblem
// is empty.
SetterAnalysis analyse(const Puzzle& p, const SolveOptions& budget = {});

// Takes givens away in reading order while the solution stays unique, so
// that none can go; with `symmetric`, a given and the one opposite it
// (180 degrees about the centre) go together, so givens that were
// symmetric stay so. Precondition: exactly one solution.
void minimizeGivens(Puzzle& p, bool symmetric);

}  // namespace solver
