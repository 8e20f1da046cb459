// Temporary views of the setter's findings over the board: two solutions
// that differ with the cells every solution agrees on, a proposed given,
// the givens that could go. A view belongs to the givens, groups and mode
// it was made for and ends as soon as any of them changes; it never changes
// the puzzle.
#pragma once

#include "game_unit/game_unit.h"
#include "solver/puzzle.h"

#include <vector>

namespace unit1 {

class TForm1;

using game_unit::byte;

enum class CellLook {
    asShown,    // the board's own painting
    solution,   // a digit of the first solution
    agreed,     // a digit every solution has
    differs,    // the second solution's digit where the two differ
    proposed,   // the proposed extra given
    removable,  // a given that could go
};

struct SetterView {
    // Per cell, at c-1: how it looks and the digit it then shows.
    std::vector<CellLook> looks;
    std::vector<byte> digits;
    int proposedCell = -1;  // 0-based; the proposal's cell, -1 for other views
    byte proposedDigit = 0;
};

// A view with the givens, groups and mode it was made for.
struct ShownSetterView {
    SetterView view;
    solver::Puzzle madeFor;
    byte mode = 0;
};

// Shows `view` over the board of the givens, groups and mode shown now.
void showSetterView(TForm1& form, SetterView view);
// The view shown, or null when there is none or it no longer fits.
const SetterView* shownSetterView(TForm1& form);
// Ends the view once the givens, groups or mode it was made for changed.
void endStaleSetterView(TForm1& form);
// Ends any view and forgets what it was made for.
void endSetterView(TForm1& form);
// Draws the view over the board just painted; nothing without one.
void paintSetterView(TForm1& form);

}  // namespace unit1
