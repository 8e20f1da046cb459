// Circles on whole groups, taking all circles away, and the candidate under
// a point.
#include "Unit1/board/board_view.h"

#include "Unit1/window_state.h"

namespace unit1 {

// Each area is (optX-1, optY, optX+10, optY+16), except that candidate 5
// reaches one column further right.
const TRect optRect[6] = {
    {0, 0, 0, 0},
    {4, 5, 15, 21},
    {31, 5, 42, 21},
    {19, 16, 30, 32},
    {4, 28, 15, 44},
    {31, 28, 43, 44},
};

void markGroup(byte group)
{
    const int n = game_unit::cellCount(board);
    for (int c = 1; c <= n; ++c) {
        if (board.cells[c].group == group)
            markCell(static_cast<byte>(c));
    }
}

void clearMarks()
{
    const int n = game_unit::cellCount(board);
    for (int c = 1; c <= n; ++c) {
        if (marked[c]) {
            marked[c] = 0;
            paintCell(static_cast<byte>(c));
        }
    }
    marksShown = false;
}

void optionAt(std::int16_t x, std::int16_t y, byte& cell, byte& digit)
{
    cell = 0;
    digit = 0;
    const byte c = cellAt(x, y);
    if (c == 0)
        return;
    std::int16_t ox, oy;
    cellOrigin(c, ox, oy);
    if (board.cells[c].digit != 0)
        return;
    for (int d = 1; d <= 5; ++d) {
        if (!(board.cells[c].options & (1 << d)))
            continue;
        const TRect& r = optRect[d];
        if (ox + r.left < x && x < ox + r.right && oy + r.top < y && y < oy + r.bottom) {
            cell = c;
            digit = static_cast<byte>(d);
            return;
        }
    }
}

}  // namespace unit1
