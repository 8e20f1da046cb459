// Reports drawn from the known solution.
#include "Unit1/play/solution_report.h"

#include "Unit1/TForm1.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/known_solution.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include "mistyped_givens.h"
#include "model_load.h"
#include "translations/texts.h"

namespace unit1 {

namespace {

// Givens always agree (the solution is theirs), so only played digits are
// found. A wrong digit strikes its own digit from the neighbours that should
// hold it, so wrong digits are looked for first: they are the cause.
byte firstWrongDigit(TForm1& form, const SolutionDigits& solution)
{
    const int n = game_unit::cellCount(form.state.puzzle.board);
    for (int c = 1; c <= n; ++c)
        if (form.state.puzzle.board.cells[c].digit != 0 && form.state.puzzle.board.cells[c].digit != solution[c])
            return static_cast<byte>(c);
    return 0;
}

// Only empty cells: a filled cell's candidates are its digit alone.
byte firstLostCandidate(TForm1& form, const SolutionDigits& solution)
{
    const int n = game_unit::cellCount(form.state.puzzle.board);
    for (int c = 1; c <= n; ++c)
        if (form.state.puzzle.board.cells[c].digit == 0 && !(form.state.puzzle.board.cells[c].options & (1 << solution[c])))
            return static_cast<byte>(c);
    return 0;
}

// Message, red circle and cursor on one cell, as the check points at cells.
void pointAt(TForm1& form, byte cell, const QString& text)
{
    setMsg(form, text);
    markCell(form, cell);
    selectCell(form, cell);
}

}  // namespace

// Without a solution the suspect givens are searched; when not even the
// empty board can be filled the groups themselves are at fault.
bool givensSolvable(TForm1& form)
{
    if (solutionCount(form.state.knownSolution, form.state.puzzle.board) != SolutionCount::none)
        return true;
    const solver::SuspectResult suspects = solver::findSuspects(solver::puzzleFromBoard(form.state.puzzle.board));
    if (suspects.verdict == solver::SuspectVerdict::regionsBlocked) {
        setMsg(form, Texts::tr("geen oplossing, ook zonder cijfers: controleer de groepen"));
        return false;
    }
    setMsg(form, Texts::tr("geen oplossing: controleer de gegeven cijfers"));
    for (int c : suspects.cells)
        markCell(form, static_cast<byte>(c + 1));
    return false;
}

void warnUnlessUnique(TForm1& form)
{
    if (solutionCount(form.state.knownSolution, form.state.puzzle.board) == SolutionCount::several)
        setMsg(form, Texts::tr("let op: deze puzzel heeft meer dan één oplossing"));
}

bool reportDisagreement(TForm1& form)
{
    const SolutionDigits* solution = uniqueSolution(form.state.knownSolution, form.state.puzzle.board);
    if (solution == nullptr)
        return false;
    if (const byte cell = firstWrongDigit(form, *solution)) {
        pointAt(form, cell, Texts::tr("fout: dit cijfer klopt niet"));
        return true;
    }
    if (const byte cell = firstLostCandidate(form, *solution)) {
        pointAt(form, cell, Texts::tr("fout: de juiste optie is hier weggestreept"));
        return true;
    }
    return false;
}

}  // namespace unit1
