// The candidate under a point and the highlighted candidate.
#include "Unit1/board/board_view.h"

#include "Unit1/TForm1.h"

#include "Unit1/window_state.h"

namespace unit1 {

void optionAt(TForm1& form, std::int16_t x, std::int16_t y, byte& cell, byte& digit)
{
    cell = 0;
    digit = 0;
    const byte c = cellAt(form, x, y);
    if (c == 0)
        return;
    std::int16_t ox, oy;
    cellOrigin(form, c, ox, oy);
    if (form.state.puzzle.board.cells[c].digit != 0)
        return;
    const int last = lastCandidate(form);
    for (int d = 1; d <= last; ++d) {
        if (!(form.state.puzzle.board.cells[c].options & (1 << d)))
            continue;
        const TRect r = candidatePlace(form, d).hit;
        if (ox + r.left < x && x < ox + r.right && oy + r.top < y && y < oy + r.bottom) {
            cell = c;
            digit = static_cast<byte>(d);
            return;
        }
    }
}

// A loaded puzzle may be smaller than the board the hover was found on;
// its cell is then not repainted (the whole board is repainted anyway).
void dropHover(TForm1& form)
{
    if (form.state.hoverCell != 0 && form.state.hoverCell <= game_unit::cellCount(form.state.puzzle.board))
        paintCell(form, form.state.hoverCell);
    form.state.hoverCell = 0;
    form.state.hoverOption = 0;
}

}  // namespace unit1
