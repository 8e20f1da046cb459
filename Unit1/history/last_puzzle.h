// The puzzle that was open when the window was last closed: kept in the
// settings on close and offered again at the next start.
#pragma once

namespace unit1 {

class TForm1;

// Keeps the position shown, with its mode, caption and file names, and
// with its changes when it has some, whatever the save question's answer
// was: the file stays as it is. A board with nothing on it but its frame
// forgets what was kept.
void rememberLastPuzzle(TForm1& form);

// At start-up, once the window shows: opens the kept puzzle as a file is
// opened (a new history), when the setting says always or the user agrees;
// changes it had at the close are unsaved again, measured from the
// position saved then. A kept record that does not read is forgotten, and
// the message line says so; the position stays as it was.
void offerLastPuzzle(TForm1& form);

// Flips the setting to open the kept puzzle without asking.
void toggleAlwaysRestore(TForm1& form);
// Gives the setting's command its check mark; after installCommands.
void installLastPuzzle(TForm1& form);

}  // namespace unit1
