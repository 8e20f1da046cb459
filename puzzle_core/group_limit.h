// The setting of large groups on the open puzzle: groups of up to nine
// cells and digits 1..9 instead of five. A puzzle that needs it turns it
// on when it arrives; it cannot go off while such a puzzle is open.
#pragma once

#include "puzzle_core/changes.h"

#include "game_unit/game_unit.h"

#include <QString>

namespace puzzle_core {

struct PuzzleCore;

// The most cells of any group of `board` in mode `mode`; 0 in grid mode,
// where the walls are still being drawn and make no groups yet.
int largestGroupOf(const game_unit::Board& board, byte mode);

// Turns the setting on or off. Off is refused, nothing changed, while the
// open puzzle has a group of more than five cells: the message says so.
Changes setLargeGroups(PuzzleCore& puzzle, bool on);

// Turns the setting on when the puzzle now open needs it; true when it did.
// The caller names it on the message line with largeGroupsNote.
bool admitLargeGroups(PuzzleCore& puzzle);
// What the message line adds when a puzzle turned the setting on.
QString largeGroupsNote();

}  // namespace puzzle_core
