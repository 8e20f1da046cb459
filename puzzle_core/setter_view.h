// The setter's findings shown over the board for a while: two solutions
// that differ with the cells every solution agrees on, a proposed given,
// the givens that could go. A view belongs to the givens, groups and mode
// it was made for and ends as soon as any of them changes; it never changes
// the puzzle.
#pragma once

#include "game_unit/game_unit.h"
#include "solver/puzzle.h"

#include <optional>
#include <vector>

namespace puzzle_core {

using game_unit::byte;

struct PuzzleCore;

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

// `view` as made for the puzzle as it stands.
ShownSetterView madeForNow(const PuzzleCore& puzzle, SetterView view);
// The view shown, or null when there is none or it no longer fits the
// givens, groups and mode.
const SetterView* fittingView(const PuzzleCore& puzzle);
// True when a view is kept that no longer fits.
bool staleView(const PuzzleCore& puzzle);

}  // namespace puzzle_core
