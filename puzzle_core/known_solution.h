// The solution of the position's givens and groups, as the exact solver
// finds it. It is worked out on first use and kept while the board size,
// the groups and the givens stay the same, so nothing that changes them
// (typing, delete, clear, open, undo) needs to call anything here.
#pragma once

#include "game_unit/game_unit.h"
#include "solver/puzzle.h"

#include <array>

namespace puzzle_core {

using game_unit::byte;

// Digits of cells 1..N in cell order; slot 0 and slots above N are 0.
using SolutionDigits = std::array<byte, game_unit::maxCells + 1>;

enum class SolutionCount {
    none,     // the givens and groups admit no solution
    unique,   // exactly one
    several,  // more than one
    unknown,  // groups not built, or the solver gave up within its limit
};

// The solution worked out last, kept with the puzzle it is for.
struct SolutionCache {
    bool filled = false;
    solver::Puzzle key;  // size, groups and givens it was worked out for
    SolutionCount count = SolutionCount::unknown;
    SolutionDigits digits{};
};

// Groups are built when every cell carries one and the solver can take them.
bool groupsBuilt(const solver::Puzzle& p);
// True when `a` and `b` have the same size, groups and givens.
bool sameGivensAndGroups(const solver::Puzzle& a, const solver::Puzzle& b);

// How many solutions the givens and groups of `board` have; the answer is
// kept in `cache` for the next call with the same givens and groups.
SolutionCount solutionCount(SolutionCache& cache, const game_unit::Board& board);
// The one solution of the givens and groups of `board`; null when there is
// not exactly one (none, several or unknown). Valid until the next call.
const SolutionDigits* uniqueSolution(SolutionCache& cache, const game_unit::Board& board);

}  // namespace puzzle_core
