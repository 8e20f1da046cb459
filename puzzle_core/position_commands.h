// The commands that set the open puzzle's whole position: entering a mode,
// undo and redo, and a puzzle from outside taking the open one's place.
// Each says what it changed, so that the window shows just that.
#pragma once

#include "puzzle_core/changes.h"
#include "puzzle_core/position.h"

#include "game_unit/game_unit.h"

namespace puzzle_core {

struct PuzzleCore;

// Enters mode `m` (0 grid, 1 digits, 2 play, 3 solved) with what goes with
// it: leaving grid mode takes the grid cursor away; the selection and the
// message as entering the mode has them; play mode starts a new count of
// hints. The document keeps its name in every mode: the puzzle is still
// the one of that file, changed or not. Entering
// solved mode keeps the mode buttons as they are. Other values are only
// stored.
Changes enterMode(PuzzleCore& puzzle, byte m);

// Puts `p` back as it was: the circles and the hint shown go, the mode is
// entered, and the selection (unless none), the count of hints, the message
// and the document are p's. A position with groups of more than five cells
// turns the setting of large groups on and says so after p's message.
// Settles nothing in the history.
Changes showPosition(PuzzleCore& puzzle, const Position& p);

// The position before the last change, the one it replaces going onto the
// redo list; only `history` changes when there is none.
Changes undo(PuzzleCore& puzzle);
// The same the other way: the position the last undo left.
Changes redo(PuzzleCore& puzzle);

// A puzzle from outside, ready to take the open one's place: its board (the
// open board's slots beyond its cells kept, as the board keeps them), the
// mode it opens in and the document it belongs to.
struct Arrival {
    game_unit::Board board;
    byte mode = modeDigits;
    Document document;
};

// Replaces the puzzle by `arrival`: the count of hints starts again, the
// mode is entered as for an opened puzzle, the hint shown and every circle
// go, and a selection beyond the new board, or none, becomes its first
// cell (except for a mode beyond solved). A puzzle with groups of more
// than five cells turns the setting of large groups on (`largeGroups` in
// what changed); the caller adds largeGroupsNote to what the arrival shows.
// The history is left to the caller: a new one, or one change on the old.
Changes replacePuzzle(PuzzleCore& puzzle, const Arrival& arrival);

// Ends a user action of the window: its change is recorded unless an
// action is still open (see PuzzleCore::commit); what undo and redo can do
// and the saved state may differ then.
Changes settle(PuzzleCore& puzzle);
// A new history from the position as it stands, which counts as saved.
Changes startHistory(PuzzleCore& puzzle);
// `written` is on disc now, in `file`, which becomes the document's own
// file, also in the position that counts as saved.
Changes savedAs(PuzzleCore& puzzle, Position written, const QString& file);
// `onDisc` counts as the position on disc from now on.
Changes markSaved(PuzzleCore& puzzle, Position onDisc);

}  // namespace puzzle_core
