// Which cells are bound to which: touching or sharing a group. The later
// hint rules reason over this relation, since bound cells never share a
// digit.
#include "game_unit/game_unit.h"
#include "model_access.h"

namespace game_unit::detail {

namespace {

// Adds b to a's list unless it is there already; keeps the list in rising
// order. Lists never outgrow their 12 slots: 8 touching cells plus at most 4
// group mates.
void addBound(BoundCells& bound, int a, int b) {
    byte* list = bound.cell[a];
    int n = bound.count[a];
    for (int i = 0; i < n; ++i)
        if (list[i] == b)
            return;
    if (n == 12)
        return;
    int i = n;
    for (; i > 0 && list[i - 1] > b; --i)
        list[i] = list[i - 1];
    list[i] = static_cast<byte>(b);
    bound.count[a] = static_cast<byte>(n + 1);
}

}  // namespace

// Cells without a valid group count only their touching cells.
void findBoundCells(const Board& b, BoundCells& bound) {
    const int w = b.gridWidth, h = b.gridHeight, n = cellCount(b);
    for (int c = 1; c <= n; ++c) {
        bound.count[c] = 0;
        const int row = (c - 1) / w, col = (c - 1) % w;
        for (int r = row - 1; r <= row + 1; ++r)
            for (int k = col - 1; k <= col + 1; ++k)
                if (r >= 0 && r < h && k >= 0 && k < w && (r != row || k != col))
                    addBound(bound, c, r * w + k + 1);
        const int g = b.cells[c].group;
        if (!inGroupTable(g) || g > usedGroups(b))
            continue;
        const int size = b.groupSize[g] <= maxMembers ? b.groupSize[g] : 0;
        for (int m = 1; m <= size; ++m) {
            const int mate = b.groupMember[m][g];
            if (mate != c && mate >= 1 && mate <= n)
                addBound(bound, c, mate);
        }
    }
}

}  // namespace game_unit::detail
