// Whether the setter's view still fits the puzzle.
#include "puzzle_core/setter_view.h"

#include "puzzle_core/known_solution.h"
#include "puzzle_core/puzzle_core.h"

#include "model_load.h"

namespace puzzle_core {

namespace {

// Ties a shown view to the board it was made for: madeForNow stores the converted board and mode
// beside it, and the two queries convert the board again and compare.
bool fits(const PuzzleCore& puzzle, const ShownSetterView& s)
{
    return s.mode == puzzle.gameMode && sameGivensAndGroups(s.madeFor, solver::puzzleFromBoard(puzzle.board));
}

}  // namespace

ShownSetterView madeForNow(const PuzzleCore& puzzle, SetterView view)
{
    return ShownSetterView{std::move(view), solver::puzzleFromBoard(puzzle.board), puzzle.gameMode};
}

const SetterView* fittingView(const PuzzleCore& puzzle)
{
    // The pointer leads into puzzle.setterView, so it lasts only until that is replaced.
    return puzzle.setterView && fits(puzzle, *puzzle.setterView) ? &puzzle.setterView->view : nullptr;
}

bool staleView(const PuzzleCore& puzzle)
{
    return puzzle.setterView && !fits(puzzle, *puzzle.setterView);
}

}  // namespace puzzle_core
