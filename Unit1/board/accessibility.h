// What the window tells a screen reader: the names of the controls that
// have no command, each cell of the board as the board's table reads it,
// the selected cell told as the focus whenever it moves or changes, and
// every new text on the message line.
#pragma once

#include "game_unit/game_unit.h"

#include <QString>

namespace puzzle_core {
struct PuzzleCore;
}

namespace unit1 {

class TForm1;

// The cell as a screen reader says it: "rij 3, kolom 4, opties 1 2 4,
// groep van 4: rechts en onder", with "gegeven 3" or "gespeeld 2" for a
// digit, then the hint shown, a red circle and the setter's finding where
// they concern the cell. In grid mode, or before the cell has a group, its
// walls are named instead of its group.
// Precondition: 1 <= cell <= cells of the puzzle's board.
QString cellDescription(const puzzle_core::PuzzleCore& puzzle, game_unit::byte cell);

// Names the board, the size counts and the message line in the language in
// use.
void nameControls(TForm1& form);

// Tells the selected cell as the focus when the board has the keyboard and
// the cell or its description changed; nothing without a selection.
void announceSelection(TForm1& form);

// Tells the message line's new text, and speaks it.
void announceMessage(TForm1& form);

// What "where am I" says: the caption's name, "niet opgeslagen" while
// changes are unsaved, the setter's status, the mode, the board's size and
// the message line, each part that has something to say.
QString statusText(const puzzle_core::PuzzleCore& puzzle);
// Speaks statusText of the open puzzle.
void speakStatus(TForm1& form);

}  // namespace unit1
