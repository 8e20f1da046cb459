// The open puzzle as a test starts it: a puzzle in the text form loaded as
// digits mode holds it, then put in the mode asked for; or entered as a
// user enters it, by the commands alone.
#pragma once

#include "puzzle_core/button_commands.h"
#include "puzzle_core/input_commands.h"
#include "puzzle_core/puzzle_core.h"

#include "model_load.h"
#include "text_format.h"

#include <gtest/gtest.h>

#include <string_view>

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

// The puzzle of a text; an empty one, failing the test, when it does not
// read.
inline solver::Puzzle parsed(std::string_view text)
{
    solver::TextReadResult read = solver::readText(text);
    EXPECT_TRUE(read.ok);
    return read.puzzle;
}

// The puzzle entered by the commands with `options` chosen: an empty board,
// the walls of its regions in grid mode, "cijfers", each given typed, then
// "zoek.." when `play`. The mode reached says how far it got; the history
// starts there.
inline puzzle_core::PuzzleCore entered(const solver::Puzzle& p, bool play = true, puzzle_core::Options options = {})
{
    puzzle_core::PuzzleCore puzzle;
    puzzle_core::startEmpty(puzzle);
    puzzle.options = options;
    game_unit::wallsFromRegions(puzzle.board, p.cols, p.rows, p.regions);
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdDigits);
    for (int c = 1; c <= p.cellCount(); ++c)
        if (p.givens[c - 1] != 0)
            puzzle_core::placeDigit(puzzle, game_unit::byte(c), p.givens[c - 1]);
    if (play)
        puzzle_core::modeCommand(puzzle, puzzle_core::cmdPlay);
    puzzle.history.start(puzzle.position());
    return puzzle;
}
inline puzzle_core::PuzzleCore entered(std::string_view text, bool play = true)
{
    return entered(parsed(text), play);
}

// The cells 1..N that carry a red circle, in order.
inline std::vector<game_unit::byte> circledCells(const puzzle_core::PuzzleCore& puzzle)
{
    std::vector<game_unit::byte> cells;
    for (int c = 1; c <= game_unit::cellCount(puzzle.board); ++c)
        if (puzzle.marked[c])
            cells.push_back(game_unit::byte(c));
    return cells;
}

}  // namespace core_test
