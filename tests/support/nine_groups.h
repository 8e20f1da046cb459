// A 15 x 15 puzzle with groups of up to nine cells, some of them of nine,
// made by the generator with a fixed seed: the rules up to pairs and
// triples finish it, striking candidates above five on the way. Shared by
// the core's and the window's tests of large groups.
#pragma once

#include "game_unit/game_unit.h"
#include "solver/generate.h"

namespace test_support {

inline solver::Puzzle nineGroupPuzzle()
{
    solver::GenerateOptions options;
    options.rows = options.cols = 15;
    options.seed = 10;
    options.level = solver::Level::rules34;
    options.largestGroup = game_unit::largeGroups;
    return solver::generate(options).puzzle;
}

}  // namespace test_support
