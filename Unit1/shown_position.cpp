// Taking the position the window shows and showing one again.
#include "Unit1/shown_position.h"

#include "Unit1/TForm1.h"
#include "Unit1/board_view.h"
#include "Unit1/mode_display.h"
#include "Unit1/window_state.h"

namespace unit1 {

namespace {

// The model without its circle flags, which only say what was drawn.
game_unit::TModel withoutCircles(game_unit::TModel m)
{
    for (game_unit::TCell& cell : m.cells)
        cell.marked = 0;
    return m;
}

}  // namespace

TShownPosition capturePosition(const QString& caption)
{
    return TShownPosition{game_unit::saveModel(), gameMode, selCell, hintCount, Form1->msglabel->text(), caption};
}

bool samePuzzle(const TShownPosition& a, const TShownPosition& b)
{
    return a.mode == b.mode && withoutCircles(a.model) == withoutCircles(b.model);
}

// The cursor goes while the old board is still in place; the hover is
// forgotten without a repaint, since the whole board is repainted. Cells
// above N keep their flags, as the model does. A solved position is shown
// as an opened one: "zoek.." down and the size buttons off.
void showPosition(const TShownPosition& p)
{
    pendingHint = 0;
    hideCursor();
    hoverCell = 0;
    hoverOption = 0;
    game_unit::restoreModel(p.model);
    const int n = game_unit::cellCount();
    for (int c = 1; c <= n; ++c)
        game_unit::cells[c].marked = 0;
    marksShown = false;
    frameBoard(windowBackground());
    placeBoard();
    showSize();
    if (p.mode == modeSolved) {
        Form1->playBtn->latch();
        enableSizeButtons(false);
    }
    setMode(p.mode);
    selectCell(p.selection);
    hintCount = p.hints;
    setMsg(p.message);
}

}  // namespace unit1
