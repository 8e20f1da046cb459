// The one way a puzzle from outside replaces the position in the window,
// whether it comes from the open button, a dropped file, the clipboard or
// the new-puzzle command.
#pragma once

#include "game_unit/game_unit.h"

#include <QString>

#include <functional>

namespace unit1 {

class TForm1;

using game_unit::byte;

// A puzzle that has passed every check: `install` puts it into the model
// and enters its mode, and cannot fail.
struct IncomingPuzzle {
    std::function<void()> install;
    QString fileName;  // shown in the caption; empty for a puzzle without a file
    QString note;      // added to the mode's message line; may be empty
    bool asked = false;  // the user already agreed that unsaved changes may go
    // Runs once the new puzzle is shown, before its history starts: the
    // check a puzzle from outside goes through. May be empty.
    std::function<void()> arrived;
    // The replacement is one change on the undo history, so the position
    // before it comes back with undo, instead of a new history that counts
    // as saved: for a puzzle no file holds, read by guesswork.
    bool undoable = false;
    // The puzzle file that holds it, which saving may replace without a
    // question; empty when no puzzle file does.
    QString file = {};
};

// Replaces the position by `incoming` once unsaved changes may go (asked
// here unless `incoming.asked`): the hint shown for the old puzzle goes,
// the circles with their flags go, and a selection beyond the new board is
// dropped before the board is placed at the new size. The new puzzle starts
// a new history unless it is undoable. False when the position was kept.
bool replacePosition(TForm1& form, const IncomingPuzzle& incoming);

// The mode of an opened puzzle. The count of hints belongs to the puzzle
// that is replaced. A solved puzzle is shown as one solved in play mode.
void enterOpenedMode(TForm1& form, byte mode);

// Opens the file at `path` as the open button does: a name with the
// "brox_" or "brok_" prefix as a puzzle file, any other name as the text
// form when its content is one. A refusal leaves the position as it was
// and names the reason on the message line; false then. `asked`: the user
// already agreed that unsaved changes may go.
bool openPuzzleFile(TForm1& form, const QString& path, bool asked = false);

}  // namespace unit1
