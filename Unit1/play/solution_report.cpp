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

void warnUnlessUnique(TForm1& form)
{
    puzzle_core::PuzzleCore& puzzle = form.state.puzzle;
    showFound(form, puzzle_core::severalSolutionsFinding(puzzle.knownSolution, puzzle.board));
}

bool reportDisagreement(TForm1& form)
{
    puzzle_core::PuzzleCore& puzzle = form.state.puzzle;
    return showFound(form, puzzle_core::disagreementFinding(puzzle.knownSolution, puzzle.board));
}

}  // namespace unit1
