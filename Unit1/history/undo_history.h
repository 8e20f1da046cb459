// Undo and redo of the user's changes. A change is one user action: what
// happened between the press, key or command that began it and the
// release, the key's end or the command's end that ended it, recorded when
// the puzzle or the mode differ afterwards. The window's input handlers
// settle at both ends. Each entry holds a whole shown position, so an undo
// puts back exactly what was there.
#pragma once

#include <cstddef>

namespace unit1 {

class TForm1;

// Starts a history from the position shown; after the commands are made,
// so that undo and redo are enabled as the history allows.
void installUndo(TForm1& form);
// Forgets every change; the position shown is the start of a new history
// and counts as saved. For a puzzle that has just replaced the old one.
void startHistory(TForm1& form);
// Records the position shown as one change when its puzzle or mode differ
// from the last one recorded; the redo history then goes. The window state
// that goes with the position is taken along either way.
void settleChange(TForm1& form);
// Shows the position before the last change; false when there is none.
bool undoChange(TForm1& form);
// Shows the position the last undo left; false when there is none.
bool redoChange(TForm1& form);
std::size_t undoCount(TForm1& form);
std::size_t redoCount(TForm1& form);

}  // namespace unit1
