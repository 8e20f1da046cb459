// The window's buttons on the open puzzle: the mode buttons and clear, the
// reset of candidates, the hint button and a step of the board's size.
// Each is one step of the history and says what it changed.
#pragma once

#include "puzzle_core/changes.h"

namespace puzzle_core {

struct PuzzleCore;

// The mode buttons and clear; solved is what a full board leads to.
constexpr byte cmdGrid = 0;
constexpr byte cmdDigits = 1;
constexpr byte cmdPlay = 2;
constexpr byte cmdClear = 3;
constexpr byte cmdSolved = 5;
// Grid mode entered to correct the walls, the givens kept (see
// keepGivensOnly); nothing in grid mode.
constexpr byte cmdWalls = 6;

// Runs one of those commands for the current mode; unknown codes only drop
// the hint shown, as every one of them does. A refused change of mode
// (groups that do not hold, a check that finds something, givens without a
// solution) keeps the mode and shows its button down again, since the
// click has already put the other one down.
Changes modeCommand(PuzzleCore& puzzle, byte code);

// The candidates struck in play mode come back; nothing in other modes.
Changes resetCandidates(PuzzleCore& puzzle);

// The hint button, only in play mode: a hint shown is carried out, then the
// next is searched and shown, unless something stops the search (see
// hintBlocker) or the puzzle is solved.
Changes pressHint(PuzzleCore& puzzle);

// One step of the board's size in grid mode by a size button's tag (see
// sizeStep); the grid cursor keeps its row and column as far as the new
// size has them. Givens kept for a correction of the walls go when the
// size changes.
Changes stepSize(PuzzleCore& puzzle, byte action);

// The empty board of a window that has just opened, in grid mode.
Changes startEmpty(PuzzleCore& puzzle);

}  // namespace puzzle_core
