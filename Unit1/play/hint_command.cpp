// The hint button: the ladder of techniques, each shown on one press and
// carried out on the next, and the last resort from the solution.
#include "Unit1/play/hint_command.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/colours.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/digit_entry.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "puzzle_core/hints.h"

namespace unit1 {

namespace {

// A hint that places a digit: the message ends in the digit and the cursor
// goes to its cell; the next press carries it out. A hint that strikes
// candidates: its frames and the message; the next press carries it out.
void offer(TForm1& form, const puzzle_core::HintOffer& offer)
{
    if (offer.hint.places()) {
        setMsg(form, offer.message);
        selectCell(form, offer.hint.place.cell);
    } else {
        showHintMarks(form, offer.hint.marks);
        setMsg(form, offer.message);
    }
    form.state.puzzle.pendingHint = offer.hint;
    puzzle_core::countHint(form.state.puzzle);
}

}  // namespace

// Striking hints repaint every cell they marked, which also wipes their
// frames.
void applyHint(TForm1& form)
{
    const puzzle_core::PendingHint hint = form.state.puzzle.pendingHint;
    form.state.puzzle.pendingHint = {};
    if (!puzzle_core::carryOut(hint, form.state.puzzle.board))
        return;
    if (hint.places()) {
        showPlayedDigit(form);
        return;
    }
    for (int i = 1; i <= 6; ++i)
        if (hint.marks[i].cell != 0)
            paintCell(form, hint.marks[i].cell);
}

void showHintMarks(TForm1& form, game_unit::THintMarks marks)
{
    platform::Canvas& canvas = boardOutlines(form, clHintGreen);
    for (int i = 1; i <= 6; ++i) {
        const game_unit::THintMark& mark = marks[i];
        if (mark.cell == 0)
            continue;
        std::int16_t x, y;
        cellOrigin(form, mark.cell, x, y);
        for (int d = 1; d <= 5; ++d) {
            const int left = x + optX[d] - 1;
            const int top = y + optY[d];
            const byte bit = static_cast<byte>(1 << d);
            if (mark.keep & bit) {
                canvas.pen.color = clHintGreen;
                canvas.rectangle(left, top, left + 10, top + 16);
            }
            if (mark.remove & bit) {
                canvas.pen.color = clRed;
                canvas.rectangle(left, top, left + 10, top + 16);
            }
        }
    }
}

void showPendingHint(TForm1& form)
{
    const game_unit::THintMarks& marks = form.state.puzzle.pendingHint.marks;
    for (int i = 1; i <= 6; ++i)
        if (marks[i].cell != 0) {
            showHintMarks(form, marks);
            return;
        }
}

// Only in play mode. The ladder runs up to the only place without
// "opties", to the end with it. A pending single or only-place hint that
// fills the last cell ends the game there: the solved message stays and
// nothing more is searched. Nothing is searched either on givens without a
// solution, however the puzzle came in (said as "zoek.." says it), or while
// the board disagrees with the known solution: rules that build on a wrong
// digit only spread it.
void TForm1::hintBtnClick()
{
    setActiveControlNone();
    if (state.puzzle.gameMode != modePlay)
        return;
    if (state.puzzle.pendingHint) {
        applyHint(*this);
        if (state.puzzle.gameMode != modePlay)
            return;
    }
    if (showFound(*this, puzzle_core::hintBlocker(state.puzzle)))
        return;
    const puzzle_core::HintOffer next = puzzle_core::searchHint(state.puzzle);
    if (next.hint)
        offer(*this, next);
    else if (next.solved)
        setMode(*this, modeSolved);
    else
        setMsg(*this, next.message);
}

}  // namespace unit1
