// The routines behind the mouse on the board and the keyboard.
#pragma once

#include "game_unit/game_unit.h"

#include <cstdint>

namespace unit1 {

class TForm1;

using game_unit::byte;

// Edits the wall under a board point while a stroke is held; points outside
// the stroke area or in no wall zone change nothing.
void wallStroke(TForm1& form, std::int16_t x, std::int16_t y);
// Sets or clears one wall bit of `cell` by wallPen and redraws its walls.
void editWall(TForm1& form, byte cell, byte bit);

}  // namespace unit1
