// Undo and redo of the user's changes. A change is one user action: what
// happened between the press, key or command that began it and the
// release, the key's end or the command's end that ended it, recorded when
// the puzzle or the mode differ afterwards. The window's input handlers
// open a user action for each. Each entry holds a whole shown position, so
// an undo puts back exactly what was there.
#pragma once

#include "puzzle_core/puzzle_core.h"

#include <cstddef>
#include <optional>

namespace unit1 {

class TForm1;

// Starts a history from the position shown; after the commands are made,
// so that undo and redo are enabled as the history allows.
void installUndo(TForm1& form);
// Forgets every change; the position shown is the start of a new history
// and counts as saved. For a puzzle that has just replaced the old one.
void startHistory(TForm1& form);
// Ends a command of the window: its change is recorded (see
// PuzzleCore::commit), and the caption and the undo commands show the
// history as it stands.
void settleChange(TForm1& form);

// One user action of the window, from its start to the end of this object:
// the puzzle's changes in it are one step of the history, shown in the
// caption and the undo commands when it ends.
class UserAction {
public:
    explicit UserAction(TForm1& form);
    ~UserAction();
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

private:
    TForm1& form_;
    std::optional<puzzle_core::Action> action_;
};
// Shows the position before the last change; false when there is none.
bool undoChange(TForm1& form);
// Shows the position the last undo left; false when there is none.
bool redoChange(TForm1& form);
std::size_t undoCount(TForm1& form);
std::size_t redoCount(TForm1& form);

}  // namespace unit1
