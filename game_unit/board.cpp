// The board: size, cell records, wall bits and the small set helpers.
#include "game_unit/game_unit.h"

#include <cstddef>

namespace game_unit {


const byte sizeMask[maxMembers + 1] = {0, 0x02, 0x06, 0x0E, 0x1E, 0x3E};

// Worked out afresh on every call, since the size buttons and the file
// reader change the size at any time; within 4..15 it never exceeds 225.
byte cellCount(const Board& b) {
    return static_cast<byte>(b.gridWidth * b.gridHeight);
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
bool touching(const Board& board, byte a, byte b) {
    const int w = board.gridWidth;
    const int rowA = (a - 1) / w, rowB = (b - 1) / w;
    if (rowA - rowB > 1 || rowB - rowA > 1)
        return false;
    const int colA = (a - 1) % w, colB = (b - 1) % w;
    return colA - colB <= 1 && colB - colA <= 1;
}

// Top and bottom edges are assigned, left and right edges added, so the
// corners carry both bits. Inner walls are all gone afterwards.
void setOuterWalls(Board& b) {
    const int n = cellCount(b), w = b.gridWidth, h = b.gridHeight;
    for (int c = 1; c <= n; ++c)
        b.cells[c].walls = 0;
    for (int i = 1; i <= w; ++i) {
        b.cells[i].walls = wallTop;
        b.cells[n - w + i].walls = wallBottom;
    }
    for (int r = 1; r <= h; ++r) {
        b.cells[(r - 1) * w + 1].walls |= wallLeft;
        b.cells[r * w].walls |= wallRight;
    }
}

// Keeps the walls; the group tables are left for the next grouping.
void clearCells(Board& b) {
    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c) {
        TCell& cell = b.cells[c];
        cell.digit = 0;
        cell.origin = 0;
        cell.group = 0;
        cell.options = 0;
    }
}

// Two regions meet across a side exactly where their ids differ; the frame
// comes from setOuterWalls, so a region on the edge is closed too.
bool wallsFromRegions(Board& b, int width, int height, std::span<const int> regions) {
    if (width < 4 || width > maxSide || height < 4 || height > maxSide ||
        regions.size() != static_cast<std::size_t>(width * height))
        return false;
    b.gridWidth = static_cast<byte>(width);
    b.gridHeight = static_cast<byte>(height);
    setOuterWalls(b);
    clearCells(b);
    const int n = width * height;
    for (int i = 0; i < n; ++i) {
        TCell& cell = b.cells[i + 1];
        if (i % width + 1 < width && regions[i] != regions[i + 1]) {
            cell.walls |= wallRight;
            b.cells[i + 2].walls |= wallLeft;
        }
        if (i + width < n && regions[i] != regions[i + width]) {
            cell.walls |= wallBottom;
            b.cells[i + 1 + width].walls |= wallTop;
        }
    }
    return true;
}

}  // namespace game_unit
