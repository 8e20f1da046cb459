// The core tests' small puzzles entered through the window's own commands,
// and the hint button pressed as a user presses it.
#pragma once

#include "tests/puzzle_core/hint_puzzles.h"
#include "tests/support/puzzle_text.h"

#include <QString>

#include <string_view>

namespace window_test {

using core_test::blocksPuzzle;
using core_test::dominoPuzzle;
using core_test::onlyPlacePuzzle;
using core_test::singlesPuzzle;
using core_test::touchPuzzle;
using core_test::wholePuzzle;

solver::Puzzle parsed(std::string_view text);

// Draws the puzzle's walls on a board of its size and enters its givens in
// digits mode, all through the window's commands; the board is painted in
// full. False when digits mode was not reached.
bool enterGivens(const solver::Puzzle& puzzle);
// As enterGivens, then "zoek..". False when play mode was not reached.
bool enterPuzzle(const solver::Puzzle& puzzle);
bool enterPuzzle(std::string_view text);
// As enterGivens, then play mode straight away, as a puzzle saved in play
// mode opens: also for puzzles that "zoek.." refuses.
bool enterPuzzleAsOpened(std::string_view text);

// A left click on the hint button.
void pressHint();
QString message();

}  // namespace window_test
