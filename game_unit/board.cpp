// The board: its frame, emptying its cells, and walls drawn from regions.
#include "game_unit/game_unit.h"

#include <cstddef>

namespace game_unit {

const DigitSet sizeMask[maxMembers + 1] = {0, 0x02, 0x06, 0x0E, 0x1E, 0x3E, 0x7E, 0xFE, 0x1FE, 0x3FE};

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
