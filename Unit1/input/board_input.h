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
// Sets (`on`) or clears one wall bit of `cell` and redraws its walls.
void setWall(TForm1& form, byte cell, byte bit, bool on);
// A key in grid mode: an arrow moves the cursor a cell, stopping at the
// board's edges; with `shift` it adds or removes the wall on that side of
// the cursor's cell, the neighbour's side with it. The frame stays: at an
// edge nothing changes.
void gridKey(TForm1& form, std::uint16_t key, bool shift);
// Removes the selected cell's digit where the mode allows it.
void deleteDigit(TForm1& form);

}  // namespace unit1
