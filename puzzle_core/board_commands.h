// What the keys and the mouse do to the open puzzle, free of the pixels they
// came from: digits given and played, candidates struck, digits deleted,
// walls set and the selection moved. The window turns its input into these
// and shows what changed. Each command that changes the puzzle records its
// change (see PuzzleCore::commit).
#pragma once

#include "puzzle_core/findings.h"

#include "game_unit/game_unit.h"

#include <optional>

namespace puzzle_core {

struct PuzzleCore;

// A given digit in `cell` (digits mode): placed when it is still a
// candidate there, then the check runs. Its finding, if any.
std::optional<Finding> giveDigit(PuzzleCore& puzzle, byte cell, byte digit);
// A played digit in `cell` (play mode), placed when it is still a
// candidate there. True when the board is then full: the puzzle is solved.
bool playDigit(PuzzleCore& puzzle, byte cell, byte digit);
// After a played digit or a struck candidate, with warnings on: the
// check's finding, else the first disagreement with the one solution.
// Nothing with warnings off.
std::optional<Finding> warningFinding(PuzzleCore& puzzle);
// Strikes candidate `digit` from `cell`; false, nothing changed, when the
// cell holds a digit by now (one typed since the candidate was pointed at).
bool strikeCandidate(PuzzleCore& puzzle, byte cell, byte digit);
// True when the selected cell's digit may go: in grid and digits mode any
// digit, in play mode only a played one; false without a selection.
bool mayDelete(const PuzzleCore& puzzle);
// Takes the selected cell's digit away when it may go; false, nothing
// changed, otherwise.
bool deleteDigit(PuzzleCore& puzzle);

// Sets (`on`) or clears one wall bit of `cell`; the other bits stay.
void setWall(PuzzleCore& puzzle, byte cell, byte bit, bool on);

// One step of the board's size in grid mode by a size button's tag: 1
// wider, 2 narrower, 3 taller, 4 lower (others keep the size). At a limit
// the size stays; either way every wall but the frame goes. The cell that
// keeps the row and column of `cursor` (the grid cursor before the step)
// as far as the new size has them; 0 without a cursor.
byte sizeStep(game_unit::Board& board, byte action, byte cursor);

// A step of the selection or the grid cursor.
enum class Step { left, right, up, down };
// The cell one step from `cell` on the board; 0 past an edge.
byte neighbour(const game_unit::Board& board, byte cell, Step step);
// Adds the wall on the `step` side of the selected cell, or takes it
// away when it stands, the neighbour's side with it; the frame stays:
// false, nothing changed, at an edge or without a selection.
bool toggleWall(PuzzleCore& puzzle, Step step);
// The selection after a key outside grid mode: left and right walk the
// cells in order (stopping at the first and the last), up and down a row.
byte walked(const game_unit::Board& board, byte cell, Step step);

}  // namespace puzzle_core
