// The last resort of the hint button: a digit of the kept solution.
#include "Unit1/play/hint_solution.h"

#include "Unit1/TForm1.h"

#include "puzzle_core/known_solution.h"
#include "Unit1/window_state.h"

namespace unit1 {

bool findSolutionDigit(TForm1& form, game_unit::TDigitHint& hint)
{
    const puzzle_core::SolutionDigits* solution = uniqueSolution(form.state.puzzle.knownSolution, form.state.puzzle.board);
    if (solution == nullptr)
        return false;
    const int n = game_unit::cellCount(form.state.puzzle.board);
    // Cells are numbered from 1, so the scan includes n. The first match ends it.
    for (int c = 1; c <= n; ++c) {
        const byte digit = (*solution)[c];
        // Candidates are bits numbered by digit: for digit 3 the mask is 1 << 3 = 8.
        if (form.state.puzzle.board.cells[c].digit == 0 && digit >= 1 && digit <= 5
            && (form.state.puzzle.board.cells[c].options & (1u << digit)) != 0) {
            // Written only on success; when the result is false the caller's hint keeps its old
            // value.
            hint = {static_cast<byte>(c), digit};
            return true;
        }
    }
    return false;
}

}  // namespace unit1
