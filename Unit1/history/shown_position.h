// Showing a position of the open puzzle again: what undo and redo put back.
#pragma once

#include "puzzle_core/position.h"

namespace unit1 {

class TForm1;

// Shows `p` again as it was, as an opened puzzle is shown: circles and a
// shown hint are dropped, the board is placed for its size, the mode, the
// selection, the count of hints, the message and the document are p's.
// The caption's changed state is left to the caller.
void showPosition(TForm1& form, const puzzle_core::Position& p);

}  // namespace unit1
