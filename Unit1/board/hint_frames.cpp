// The frames of a hint that strikes candidates: green around the
// candidates that stay, red around those it strikes.
#include "Unit1/board/board_view.h"

#include "Unit1/TForm1.h"
#include "Unit1/colours.h"
#include "Unit1/window_state.h"

namespace unit1 {

void showHintMarks(TForm1& form, game_unit::THintMarks marks)
{
    // boardOutlines supplies an unfilled one-pixel pen; its starting colour does not matter, as
    // the loop sets the pen before each rectangle.
    platform::Canvas& canvas = boardOutlines(form, clHintGreen);
    const int last = lastCandidate(form);
    for (int i = 1; i <= game_unit::maxMarks; ++i) {
        const game_unit::THintMark& mark = marks[i];
        if (mark.cell == 0)
            continue;
        std::int16_t x, y;
        cellOrigin(form, mark.cell, x, y);
        for (int d = 1; d <= last; ++d) {
            const TRect r = candidatePlace(form, d).frame;
            // Bit d stands for candidate d, so candidate 3 is tested with 8 and bit 0 is not used.
            const auto bit = static_cast<game_unit::DigitSet>(1u << d);
            // Both frames of a candidate are the same rectangle, so the order decides the colour:
            // a digit in both sets ends up red.
            for (const bool kept : {true, false}) {
                if (((kept ? mark.keep : mark.remove) & bit) == 0)
                    continue;
                canvas.pen.color = kept ? clHintGreen : clRed;
                canvas.rectangle(x + r.left, y + r.top, x + r.right, y + r.bottom);
            }
        }
    }
}

void showPendingHint(TForm1& form)
{
    const game_unit::THintMarks& marks = form.state.puzzle.pendingHint.marks;
    for (int i = 1; i <= game_unit::maxMarks; ++i)
        if (marks[i].cell != 0) {
            // One used entry is enough, because showHintMarks itself goes through them all.
            showHintMarks(form, marks);
            return;
        }
}

}  // namespace unit1
