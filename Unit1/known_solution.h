// The solution of the position's givens and groups, as the exact solver
// finds it. It is worked out on first use and kept while the board size,
// the groups and the givens stay the same, so nothing that changes them
// (typing, delete, clear, open, undo) needs to call anything here.
#pragma once

#include "game_unit/game_unit.h"

#include <array>

namespace unit1 {

using game_unit::byte;

// Digits of cells 1..N in cell order; slot 0 and slots above N are 0.
using SolutionDigits = std::array<byte, game_unit::maxCells + 1>;

enum class SolutionCount {
    none,     // the givens and groups admit no solution
    unique,   // exactly one
    several,  // more than one
    unknown,  // groups not built, or the solver gave up within its limit
};

// How many solutions the current givens and groups have.
SolutionCount solutionCount();
// The one solution of the current givens and groups; null when there is not
// exactly one (none, several or unknown).
const SolutionDigits* uniqueSolution();

}  // namespace unit1
