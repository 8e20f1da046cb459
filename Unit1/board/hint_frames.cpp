// The frames of a hint that strikes candidates: green around the
// candidates that stay, red around those it strikes.
#include "Unit1/board/board_view.h"

#include "Unit1/TForm1.h"
#include "Unit1/colours.h"
#include "Unit1/window_state.h"

namespace unit1 {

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

}  // namespace unit1
