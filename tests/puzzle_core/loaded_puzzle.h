// The open puzzle as a test starts it: a puzzle in the text form loaded as
// digits mode holds it, then put in the mode asked for.
#pragma once

#include "puzzle_core/puzzle_core.h"

#include "model_load.h"
#include "text_format.h"

#include <gtest/gtest.h>

namespace core_test {

// A 4 x 4 puzzle of four 2 x 2 groups with one solution, all of it found
// by singles.
inline const char* const singles = "4 4\n0 0 0 2\n0 2 3 0\n0 0 0 0\n4 0 0 0\n1 1 4 4\n1 1 4 4\n3 3 2 2\n3 3 2 2\n";

// Fails the test when the text does not read or load.
inline puzzle_core::PuzzleCore loaded(const char* text, game_unit::byte mode)
{
    const auto read = solver::readText(text);
    EXPECT_TRUE(read.ok);
    puzzle_core::PuzzleCore puzzle;
    EXPECT_TRUE(solver::loadIntoBoard(read.puzzle, puzzle.board).fits());
    puzzle.gameMode = mode;
    return puzzle;
}

}  // namespace core_test
