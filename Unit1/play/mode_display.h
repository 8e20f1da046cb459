// The mode display, the message line and the size display of the window.
#pragma once

#include "game_unit/game_unit.h"
#include "platform/language.h"
#include "puzzle_core/position_commands.h"

#include <QString>

namespace unit1 {

class TForm1;

using game_unit::byte;

// Enters mode m (0 grid, 1 digits, 2 play, 3 solved) and shows it in the
// caption, the message line and the latched mode button; other values are
// only stored.
void setMode(TForm1& form, byte m);
// Shows what a command of the open puzzle changed.
void showChanges(TForm1& form, const puzzle_core::Changes& changes);
// Enables undo and redo as the history allows.
void showHistory(TForm1& form);
// The caption of the document, with a "*" after it while there are unsaved
// changes, then the setter's status in digits mode. Text that Qt would take
// as its own modified placeholder in a file name is shown as it is.
void showCaption(TForm1& form);
// Selects `cell` and shows it; 0 takes the selection away.
void selectCell(TForm1& form, byte cell);
// Replaces the message line; an empty text empties it.
void setMsg(TForm1& form, const QString& text);
// Shows the open puzzle's message on the message line.
void showMessage(TForm1& form);
// Shows gridWidth and gridHeight in the two size counts.
void showSize(TForm1& form);
// Enables or disables the four size buttons and their commands.
void enableSizeButtons(TForm1& form, bool on);
// The address the help button opens: the configured one, or the page in
// the source tree for a program run from its build tree (see below); in
// English the English page beside it (englishHelpAddress).
QString helpAddress(platform::Language language);
// The English page that goes with the Dutch page at `dutch`: "en/index.html"
// in the Dutch page's folder.
QString englishHelpAddress(const QString& dutch);
// `configured`, unless it is the file: address of a page that does not
// exist: then, for a program run from `buildAppDir` (not installed yet), the
// file: address of `sourcePage`; for a program installed under another
// prefix than the configured one (a package), the page at `besideApp`
// relative to `appDir` when it exists. Folders are compared by their
// canonical paths, so a folder that does not exist never matches.
QString chooseHelpAddress(const QString& configured, const QString& appDir, const QString& buildAppDir,
                          const QString& sourcePage, const QString& besideApp);

}  // namespace unit1
