// Moving between grid, digits, play and solved mode, and the clear command.
#pragma once

#include "puzzle_core/button_commands.h"

namespace unit1 {

class TForm1;

using puzzle_core::cmdClear;
using puzzle_core::cmdDigits;
using puzzle_core::cmdGrid;
using puzzle_core::cmdPlay;
using puzzle_core::cmdSolved;
using puzzle_core::cmdWalls;

// Runs one command of the mode buttons and clear for the current mode and
// shows what it changed; unknown codes do nothing.
void modeCommand(TForm1& form, game_unit::byte code);

}  // namespace unit1
