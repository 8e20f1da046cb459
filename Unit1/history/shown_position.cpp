// Taking the position the window shows and showing one again.
#include "Unit1/history/shown_position.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

namespace unit1 {

TShownPosition capturePosition(const QString& caption)
{
    return TShownPosition{board, gameMode, selCell, hintCount, Form1->msglabel->text(), caption};
}

bool samePuzzle(const TShownPosition& a, const TShownPosition& b)
{
    return a.mode == b.mode && a.board == b.board;
}

// The cursor goes while the old board is still in place; the hover is
// forgotten without a repaint, since the whole board is repainted. Cells
// above N keep their circles, as the board keeps their cells. A solved position is shown
// as an opened one: "zoek.." down and the size buttons off.
void showPosition(const TShownPosition& p)
{
    pendingHint = 0;
    hideCursor();
    hoverCell = 0;
    hoverOption = 0;
    board = p.board;
    const int n = game_unit::cellCount(board);
    for (int c = 1; c <= n; ++c)
        marked[c] = 0;
    marksShown = false;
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
