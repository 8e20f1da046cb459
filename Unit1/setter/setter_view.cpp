// The setter's views: what they were made for, and their cells drawn over
// the board.
#include "Unit1/setter/setter_view.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/colours.h"
#include "Unit1/play/known_solution.h"
#include "Unit1/window_state.h"
#include "solver/model_load.h"

#include <optional>

namespace unit1 {

namespace {

const QColor agreedTint{210, 245, 210};
const QColor proposedTint{255, 250, 170};
const QColor removableTint{255, 215, 170};

struct Shown {
    SetterView view;
    solver::Puzzle madeFor;
    byte mode = 0;
};

std::optional<Shown> shown;

bool fitsBoard(const Shown& s)
{
    return s.mode == gameMode && sameGivensAndGroups(s.madeFor, solver::puzzleFromBoard(board));
}

}  // namespace

void showSetterView(SetterView view)
{
    shown = Shown{std::move(view), solver::puzzleFromBoard(board), gameMode};
    Form1->PaintBox1->invalidate();
}

const SetterView* shownSetterView()
{
    return shown && fitsBoard(*shown) ? &shown->view : nullptr;
}

void endStaleSetterView()
{
    if (shown && !fitsBoard(*shown))
        endSetterView();
}

void endSetterView()
{
    if (!shown)
        return;
    shown.reset();
    if (Form1 != nullptr)
        Form1->PaintBox1->invalidate();
}

// Givens keep their colour; the other digits take the colour of their look.
void paintSetterView()
{
    const SetterView* view = shownSetterView();
    if (view == nullptr)
        return;
    const int n = std::min<int>(game_unit::cellCount(board), int(view->looks.size()));
    for (int c = 1; c <= n; ++c) {
        const byte digit = view->digits[c - 1];
        switch (view->looks[c - 1]) {
        case CellLook::asShown: break;
        case CellLook::solution: drawCellDigit(byte(c), digit, clBlack, clWhite); break;
        case CellLook::agreed: drawCellDigit(byte(c), digit, clBlack, agreedTint); break;
        case CellLook::differs: drawCellDigit(byte(c), digit, clBlue, clWhite); break;
        case CellLook::proposed: drawCellDigit(byte(c), digit, clTeal, proposedTint); break;
        case CellLook::removable: drawCellDigit(byte(c), digit, clMaroon, removableTint); break;
        }
    }
}

}  // namespace unit1
