// The hint button: a press carries out the hint shown by the press before,
// checks the position and shows the next hint found by the techniques.
#pragma once

#include "game_unit/game_unit.h"

namespace unit1 {

class TForm1;

// Carries out the pending hint, if any, and forgets it, through the
// model's one carry-out function. A digit
// that is no longer a candidate is not placed. Runs no check of its own.
void applyHint(TForm1& form);
// Draws the green (kept) and red (struck) frames of every used entry on the
// board, red over green; entries with cell 0 are passed over. Nothing keeps
// the frames: any repaint of a cell wipes them.
void showHintMarks(TForm1& form, game_unit::THintMarks marks);
// Draws again the frames of a striking hint that is shown and not yet
// carried out, after a full repaint of the board wiped them; nothing for a
// placing hint, whose cell is the selection, or when none is pending.
void showPendingHint(TForm1& form);

}  // namespace unit1
