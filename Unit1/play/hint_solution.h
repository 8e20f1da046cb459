// The hint button's last resort: a digit of the puzzle's one solution when
// no technique finds anything.
#pragma once

#include "game_unit/game_unit.h"

namespace unit1 {

class TForm1;

// The lowest empty cell whose solution digit is still one of its candidates,
// with that digit. False when the givens have no solution or more than one,
// or no such cell is left; played digits were compared with the solution
// before any hint is searched.
bool findSolutionDigit(TForm1& form, game_unit::TDigitHint& hint);

}  // namespace unit1
