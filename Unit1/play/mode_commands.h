// Moving between grid, digits, play and solved mode, and the clear command.
#pragma once

#include "game_unit/game_unit.h"

namespace unit1 {

class TForm1;

using game_unit::byte;

constexpr byte cmdGrid = 0;
constexpr byte cmdDigits = 1;
constexpr byte cmdPlay = 2;
constexpr byte cmdClear = 3;
constexpr byte cmdSolved = 5;

// Runs one command for the current mode; unknown codes do nothing.
void modeCommand(TForm1& form, byte code);
// Builds and validates the groups from the walls; true when they are valid
// and every cell has its candidates. Never changes the mode.
bool finishGrid(TForm1& form);

}  // namespace unit1
