// What the window tells a screen reader: the names of the controls that
// have no command, the selected cell read out as the selection moves, and
// every new text on the message line.
#pragma once

#include "game_unit/game_unit.h"

#include <QString>

namespace unit1 {

class TForm1;

// The cell as a screen reader says it: "rij 3, kolom 4, groep van 5
// cellen, opties 1 2 4", or with "gegeven 3" or "gespeeld 2" for a digit.
// Without groups (grid mode) the walls of the cell are named instead.
// Precondition: 1 <= cell <= cells of `board`.
QString cellDescription(const game_unit::Board& board, game_unit::byte cell, bool gridMode);

// Names the board and the controls the command table leaves without one,
// in the language in use.
void nameControls(TForm1& form);

// Tells the selected cell's description, or nothing when no cell is
// selected; called when the selection moves or its cell changes.
void announceSelection(TForm1& form);

// Tells the message line's new text.
void announceMessage(TForm1& form);

}  // namespace unit1
