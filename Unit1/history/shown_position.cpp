// Taking the position the window shows and showing one again.
#include "Unit1/history/shown_position.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

namespace unit1 {

TShownPosition capturePosition(TForm1& form, const QString& caption)
{
    const WindowState& state = form.state;
    return TShownPosition{state.board, state.gameMode, state.selCell, state.hintCount, form.msglabel->text(), caption,
                          state.unsaved.ownFile};
}

bool samePuzzle(const TShownPosition& a, const TShownPosition& b)
{
    return a.mode == b.mode && a.board == b.board;
}

// The cursor goes while the old board is still in place; the hover is
// forgotten without a repaint, since the whole board is repainted. Cells
// above N keep their circles, as the board keeps their cells. A solved position is shown
// as an opened one: "zoek.." down and the size buttons off.
void showPosition(TForm1& form, const TShownPosition& p)
{
    form.state.pendingHint = 0;
    hideCursor(form);
    form.state.hoverCell = 0;
    form.state.hoverOption = 0;
    form.state.board = p.board;
    const int n = game_unit::cellCount(form.state.board);
    for (int c = 1; c <= n; ++c)
        form.state.marked[c] = 0;
    form.state.marksShown = false;
    placeBoard(form);
    showSize(form);
    if (p.mode == modeSolved) {
        form.playBtn->latch();
        enableSizeButtons(form, false);
    }
    setMode(form, p.mode);
    selectCell(form, p.selection);
    form.state.hintCount = p.hints;
    setMsg(form, p.message);
}

}  // namespace unit1
