// The board: size, cell records, wall bits and the small set helpers.
#include "game_unit/game_unit.h"

namespace game_unit {

thread_local constinit byte gridWidth = 9;
thread_local constinit byte gridHeight = 9;
thread_local constinit TCell cells[maxCells + 1] = {};

const byte sizeMask[maxMembers + 1] = {0, 0x02, 0x06, 0x0E, 0x1E, 0x3E};

// Worked out afresh on every call, since the size buttons and the file
// reader change the size at any time; within 4..15 it never exceeds 225.
byte cellCount() {
    return static_cast<byte>(gridWidth * gridHeight);
}

// Bit 0 is not a digit and is never examined; bits 6 and 7 are, so a stray
// high bit still yields a non-zero answer.
byte firstOption(byte mask) {
    for (byte d = 1; d <= 7; ++d)
        if (mask & (1u << d))
            return d;
    return 0;
}

// Only the five digit bits count; stray bits 0, 6 and 7 are ignored.
byte optionCount(byte mask) {
    byte n = 0;
    for (int d = 1; d <= 5; ++d)
        if (mask & (1u << d))
            ++n;
    return n;
}

// A cell touches itself; the last cell of a row does not touch the first cell
// of the next one although their numbers are adjacent.
bool touching(byte a, byte b) {
    const int w = gridWidth;
    const int rowA = (a - 1) / w, rowB = (b - 1) / w;
    if (rowA - rowB > 1 || rowB - rowA > 1)
        return false;
    const int colA = (a - 1) % w, colB = (b - 1) % w;
    return colA - colB <= 1 && colB - colA <= 1;
}

// Top and bottom edges are assigned, left and right edges added, so the
// corners carry both bits. Inner walls are all gone afterwards.
void setOuterWalls() {
    const int n = cellCount(), w = gridWidth, h = gridHeight;
    for (int c = 1; c <= n; ++c)
        cells[c].walls = 0;
    for (int i = 1; i <= w; ++i) {
        cells[i].walls = wallTop;
        cells[n - w + i].walls = wallBottom;
    }
    for (int r = 1; r <= h; ++r) {
        cells[(r - 1) * w + 1].walls |= wallLeft;
        cells[r * w].walls |= wallRight;
    }
}

// Keeps the walls; the group tables are left for the next grouping.
void clearCells() {
    const int n = cellCount();
    for (int c = 1; c <= n; ++c) {
        TCell& cell = cells[c];
        cell.digit = 0;
        cell.origin = 0;
        cell.group = 0;
        cell.marked = 0;
        cell.options = 0;
    }
}

}  // namespace game_unit
