// Digits given and played on the board, as keys, clicks and hints place
// them.
#pragma once

#include "game_unit/game_unit.h"

namespace unit1 {

class TForm1;

using game_unit::byte;

// Places a played digit as if typed; enters solved when it fills the last
// empty cell, else checks when warnings are on.
void playDigit(TForm1& form, byte cell, byte digit);
// What follows a played digit, once it is in the model: the repaint, then
// the solved state or the check as playDigit describes.
void showPlayedDigit(TForm1& form);
// Places a given digit and always checks.
void giveDigit(TForm1& form, byte cell, byte digit);

}  // namespace unit1
