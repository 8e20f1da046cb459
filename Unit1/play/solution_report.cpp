// Reports drawn from the known solution.
#include "Unit1/play/solution_report.h"

#include "Unit1/TForm1.h"
#include "Unit1/play/check_report.h"
#include "Unit1/window_state.h"

namespace unit1 {

bool givensSolvable(TForm1& form)
{
    puzzle_core::PuzzleCore& puzzle = form.state.puzzle;
    return !showFound(form, puzzle_core::noSolutionFinding(puzzle.knownSolution, puzzle.board));
}

}  // namespace unit1
