// The one way a puzzle from outside replaces the position in the window,
// whether it comes from the open button, a dropped file, the clipboard or
// the new-puzzle command.
#pragma once

#include "game_unit/game_unit.h"
#include "io_unit/io_unit.h"
#include "puzzle_core/position_commands.h"
#include "solver/puzzle.h"

#include <QString>

#include <functional>

namespace unit1 {

class TForm1;

using game_unit::byte;

// A puzzle that has passed every check, with how it arrives.
struct IncomingPuzzle {
    puzzle_core::Arrival arrival;
    QString note;        // added to the mode's message line; may be empty
    bool asked = false;  // the user already agreed that unsaved changes may go
    // Runs once the new puzzle is shown, before its history starts: the
    // check a puzzle from outside goes through. May be empty.
    std::function<void()> arrived;
    // The replacement is one change on the undo history, so the position
    // before it comes back with undo, instead of a new history that counts
    // as saved: for a puzzle no file holds, read by guesswork.
    bool undoable = false;
};

// The puzzle of a puzzle file's record, on the slots of the board `open`,
// in the mode the record holds.
puzzle_core::Arrival arrivalOf(const game_unit::Board& open, const io_unit::TPuzzle& record, const puzzle_core::Document& document);
// `puzzle`'s groups (of up to nine cells) and givens on the slots of the
// board `open`, in mode `mode`.
puzzle_core::Arrival arrivalOf(const game_unit::Board& open, const solver::Puzzle& puzzle, byte mode,
                               const puzzle_core::Document& document);

// Replaces the position by `incoming` once unsaved changes may go (asked
// here unless `incoming.asked`); a new puzzle still being made stops. The
// new puzzle starts a new history unless it is undoable. A puzzle that
// turns the setting of large groups on says so on the message line. False
// when the position was kept.
bool replacePosition(TForm1& form, const IncomingPuzzle& incoming);

// Opens the file at `path` as the open button does: a name with the
// "brox_" or "brok_" prefix as a puzzle file, any other name as the text
// form when its content is one. A refusal leaves the position as it was
// and names the reason on the message line; false then. `asked`: the user
// already agreed that unsaved changes may go.
bool openPuzzleFile(TForm1& form, const QString& path, bool asked = false);

}  // namespace unit1
