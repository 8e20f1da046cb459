// Showing a position of the open puzzle again.
#include "Unit1/history/shown_position.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

namespace unit1 {

// The cursor goes while the old board is still in place; the hover is
// forgotten without a repaint, since the whole board is repainted. Cells
// above N keep their circles, as the board keeps their cells. A solved position is shown
// as an opened one: "zoek.." down and the size buttons off.
void showPosition(TForm1& form, const puzzle_core::Position& p)
{
    form.state.puzzle.pendingHint = {};
    hideCursor(form);
    form.state.hoverCell = 0;
    form.state.hoverOption = 0;
    form.state.puzzle.board = p.board;
    const int n = game_unit::cellCount(form.state.puzzle.board);
    for (int c = 1; c <= n; ++c)
        form.state.puzzle.marked[c] = 0;
    form.state.puzzle.marksShown = false;
    placeBoard(form);
    showSize(form);
    if (p.mode == modeSolved) {
        form.playBtn->latch();
        enableSizeButtons(form, false);
    }
    setMode(form, p.mode);
    selectCell(form, p.selection);
    form.state.puzzle.hintCount = p.hints;
    form.state.puzzle.document = p.document;
    setMsg(form, p.message);
}

}  // namespace unit1
