// The setter's views: what they were made for, and their cells drawn over
// the board.
#include "Unit1/setter/setter_view.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/colours.h"
#include "puzzle_core/known_solution.h"
#include "Unit1/window_state.h"
#include "solver/model_load.h"

#include <optional>

namespace unit1 {

namespace {

const QColor agreedTint{210, 245, 210};
const QColor proposedTint{255, 250, 170};
const QColor removableTint{255, 215, 170};

// The view carries a copy of the puzzle it was shown over, and each check rereads the board and
// compares. The mode goes first, so a changed mode settles it without converting the board.
bool fitsBoard(TForm1& form, const ShownSetterView& s)
{
    return s.mode == form.state.puzzle.gameMode && puzzle_core::sameGivensAndGroups(s.madeFor, solver::puzzleFromBoard(form.state.puzzle.board));
}

}  // namespace

void showSetterView(TForm1& form, SetterView view)
{
    // The copy is taken from the board as it is now, not from the puzzle that was analysed, so
    // this must run before the board changes. An earlier view is replaced.
    form.state.setterView =
        ShownSetterView{std::move(view), solver::puzzleFromBoard(form.state.puzzle.board), form.state.puzzle.gameMode};
    form.PaintBox1->invalidate();
}

const SetterView* shownSetterView(TForm1& form)
{
    // The pointer leads into the form's state and holds only until the view is replaced or ended.
    // A view that no longer fits is hidden here but stays stored.
    return form.state.setterView && fitsBoard(form, *form.state.setterView) ? &form.state.setterView->view : nullptr;
}

void endStaleSetterView(TForm1& form)
{
    if (form.state.setterView && !fitsBoard(form, *form.state.setterView))
        endSetterView(form);
}

void endSetterView(TForm1& form)
{
    if (!form.state.setterView)
        return;
    form.state.setterView.reset();
    form.PaintBox1->invalidate();
}

// Givens keep their colour; the other digits take the colour of their look.
void paintSetterView(TForm1& form)
{
    const SetterView* view = shownSetterView(form);
    if (view == nullptr)
        return;
    // Cells count from 1 and the vectors from 0. Only the length of looks is checked, so digits
    // must be at least as long.
    const int n = std::min<int>(game_unit::cellCount(form.state.puzzle.board), int(view->looks.size()));
    for (int c = 1; c <= n; ++c) {
        const byte digit = view->digits[c - 1];
        switch (view->looks[c - 1]) {
        case CellLook::asShown: break;
        case CellLook::solution: drawCellDigit(form, byte(c), digit, clBlack, clWhite); break;
        case CellLook::agreed: drawCellDigit(form, byte(c), digit, clBlack, agreedTint); break;
        case CellLook::differs: drawCellDigit(form, byte(c), digit, clBlue, clWhite); break;
        case CellLook::proposed: drawCellDigit(form, byte(c), digit, clTeal, proposedTint); break;
        case CellLook::removable: drawCellDigit(form, byte(c), digit, clMaroon, removableTint); break;
        }
    }
}

}  // namespace unit1
