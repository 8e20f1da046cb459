// The option that marks every cell holding the digit of the selected cell,
// so that a player sees at once where a digit stands; remembered in the
// settings.
#pragma once

#include "game_unit/game_unit.h"

namespace unit1 {

class TForm1;

// The digit whose cells are marked now: the selected cell's while the
// option is on; 0 for none.
game_unit::byte markedDigit(TForm1& form);
// True when `cell` holds the digit marked now.
bool marksSameDigit(TForm1& form, game_unit::byte cell);

// Turns the option on or off, remembers it and repaints the board.
void toggleSameDigits(TForm1& form);

// Takes the remembered choice; its command's check mark follows it.
void installSameDigits(TForm1& form);

}  // namespace unit1
