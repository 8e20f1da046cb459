// Groups: the partition of the board by its walls, and the group tables.
#include "game_unit/game_unit.h"
#include "model_access.h"

namespace game_unit {


namespace {

// Direction codes in the order the fill tries them; the reverse of d is d ^ 1.
constexpr int dirRight = 0, dirLeft = 1, dirUp = 2, dirDown = 3;
constexpr byte wallOf[4] = {wallRight, wallLeft, wallTop, wallBottom};

// The neighbour of c in direction d, or 0 at the board's edge.
int neighbour(const Board& b, int c, int d) {
    const int w = b.gridWidth;
    const int col = (c - 1) % w + 1, row = (c - 1) / w + 1;
    switch (d) {
    case dirRight: return col < w ? c + 1 : 0;
    case dirLeft: return col > 1 ? c - 1 : 0;
    case dirUp: return row > 1 ? c - w : 0;
    default: return row < b.gridHeight ? c + w : 0;
    }
}

// Only the wall bit of the cell being left is consulted.
bool canMove(const Board& b, int c, int d) {
    const int next = neighbour(b, c, d);
    return next != 0 && b.cells[next].group == 0 && (b.cells[c].walls & wallOf[d]) == 0;
}

// Clears the tables of groups 1..100, all nine member slots of each.
void clearGroupTables(Board& b) {
    for (int g = 1; g <= maxGroups; ++g) {
        b.groupSize[g] = 0;
        for (int k = 1; k <= maxMembers; ++k)
            b.groupMember[k][g] = 0;
    }
}

// Counts cell c into group g; only the nine lowest cells are stored.
void addMember(Board& b, int g, int c) {
    ++b.groupSize[g];
    if (b.groupSize[g] <= maxMembers)
        b.groupMember[b.groupSize[g]][g] = static_cast<byte>(c);
}

}  // namespace

// Depth-first walk without recursion or queue: cameFrom remembers how each
// cell was entered, which is all that is needed to step back. The start cell
// counts as entered from the left, so its left side is never tried; makeGroups
// only starts on cells whose left and upper neighbours are grouped already.
void fillGroup(Board& b, byte start, byte nr) {
    byte cameFrom[maxCells + 1];
    const int n = cellCount(b);
    for (int i = 1; i <= n; ++i)
        cameFrom[i] = 0;
    int c = start;
    int d = dirRight;
    b.cells[start].group = nr;
    for (;;) {
        while (d <= dirDown) {
            if (canMove(b, c, d)) {
                c = neighbour(b, c, d);
                cameFrom[c] = static_cast<byte>(d);
                b.cells[c].group = nr;
                if (d >= dirUp)
                    d = dirRight;
                continue;
            }
            ++d;
            if (d == (cameFrom[c] ^ 1))
                ++d;
        }
        // Step back until a cell with an untried direction is reached.
        for (;;) {
            if (c == start)
                return;
            const int e = cameFrom[c];
            switch (e) {
            case dirRight: c -= 1; break;
            case dirLeft: c += 1; break;
            case dirUp: c += b.gridWidth; break;
            default: c -= b.gridWidth; break;
            }
            d = e + 1;
            if (d == (cameFrom[c] ^ 1))
                ++d;
            if (d <= dirDown)
                break;
        }
    }
}

// The number of groups is tested before any size is counted: with more than
// 100 groups groupSize keeps its former contents and groupMember stays zero.
// Among groups that are too large the lowest number is reported.
TGroupResult makeGroups(Board& b, int largest) {
    const int limit = groupLimit(largest);
    const int n = cellCount(b);
    b.groupCount = 0;
    for (int c = 1; c <= n; ++c)
        b.cells[c].group = 0;
    for (int k = 1; k <= maxMembers; ++k)
        for (int g = 1; g <= maxGroups; ++g)
            b.groupMember[k][g] = 0;

    for (int c = 1; c <= n; ++c) {
        if (b.cells[c].group == 0) {
            ++b.groupCount;
            fillGroup(b, static_cast<byte>(c), b.groupCount);
        }
    }
    if (b.groupCount > maxGroups)
        return {tooManyGroups, 0};

    for (int g = 1; g <= maxGroups; ++g)
        b.groupSize[g] = 0;
    for (int c = 1; c <= n; ++c)
        addMember(b, b.cells[c].group, c);
    for (int g = 1; g <= b.groupCount; ++g)
        if (b.groupSize[g] > limit)
            return {groupTooLarge, static_cast<byte>(g)};
    return {groupsOk, 0};
}

// Takes the stored group numbers as they are. A cell whose number has no
// slot in the tables (0 or above 100) is left out: it is neither counted nor
// stored, and does not raise groupCount.
void buildGroupTable(Board& b) {
    const int n = cellCount(b);
    b.groupCount = 0;
    clearGroupTables(b);
    for (int c = 1; c <= n; ++c) {
        const int g = b.cells[c].group;
        if (!detail::inGroupTable(g))
            continue;
        addMember(b, g, c);
        if (g > b.groupCount)
            b.groupCount = static_cast<byte>(g);
    }
}

}  // namespace game_unit
