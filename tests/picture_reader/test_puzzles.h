// The puzzles the picture tests paint: a few small fixtures, and every
// corpus puzzle of 4..15 cells each way when BROKKEL_CORPUS names the
// collection.
#pragma once

#include <string>
#include <vector>

#include "solver/puzzle.h"

namespace picture_test {

struct NamedPuzzle {
    std::string name;
    solver::Puzzle puzzle;
};

// The fixtures: a 4x4, a wide 4x9, and a 6x6 with a group of five cells,
// groups of one cell and the digits 6..9 in groups too small for them.
std::vector<NamedPuzzle> fixturePuzzles();

// The corpus puzzles (le5 and general, sorted by name); empty when
// BROKKEL_CORPUS is not set.
std::vector<NamedPuzzle> corpusPuzzles();

}  // namespace picture_test
