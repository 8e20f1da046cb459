// Groups: the partition of the board by its walls, and the group tables.
#include "game_unit/game_unit.h"
#include "model_access.h"

namespace game_unit {

thread_local constinit byte groupCount = 0;
thread_local constinit byte groupSize[maxGroups + 1] = {};
thread_local constinit byte groupMember[maxMembers + 1][maxGroups + 1] = {};

namespace {

// Direction codes in the order the fill tries them; the reverse of d is d ^ 1.
constexpr int dirRight = 0, dirLeft = 1, dirUp = 2, dirDown = 3;
constexpr byte wallOf[4] = {wallRight, wallLeft, wallTop, wallBottom};

// The neighbour of c in direction d, or 0 at the board's edge.
int neighbour(int c, int d) {
    const int w = gridWidth;
    const int col = (c - 1) % w + 1, row = (c - 1) / w + 1;
    switch (d) {
    case dirRight: return col < w ? c + 1 : 0;
    case dirLeft: return col > 1 ? c - 1 : 0;
    case dirUp: return row > 1 ? c - w : 0;
    default: return row < gridHeight ? c + w : 0;
    }
}

// Only the wall bit of the cell being left is consulted.
bool canMove(int c, int d) {
    const int next = neighbour(c, d);
    return next != 0 && cells[next].group == 0 && (cells[c].walls & wallOf[d]) == 0;
}

// Clears the tables of groups 1..100, all five member slots of each.
void clearGroupTables() {
    for (int g = 1; g <= maxGroups; ++g) {
        groupSize[g] = 0;
        for (int k = 1; k <= maxMembers; ++k)
            groupMember[k][g] = 0;
    }
}

// Counts cell c into group g; only the five lowest cells are stored.
void addMember(int g, int c) {
    ++groupSize[g];
    if (groupSize[g] <= maxMembers)
        groupMember[groupSize[g]][g] = static_cast<byte>(c);
}

}  // namespace

// Depth-first walk without recursion or queue: cameFrom remembers how each
// cell was entered, which is all that is needed to step back. The start cell
// counts as entered from the left, so its left side is never tried; makeGroups
// only starts on cells whose left and upper neighbours are grouped already.
void fillGroup(byte start, byte nr) {
    byte cameFrom[maxCells + 1];
    const int n = cellCount();
    for (int i = 1; i <= n; ++i)
        cameFrom[i] = 0;
    int c = start;
    int d = dirRight;
    cells[start].group = nr;
    for (;;) {
        while (d <= dirDown) {
            if (canMove(c, d)) {
                c = neighbour(c, d);
                cameFrom[c] = static_cast<byte>(d);
                cells[c].group = nr;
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
            case dirUp: c += gridWidth; break;
            default: c -= gridWidth; break;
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
TGroupResult makeGroups() {
    const int n = cellCount();
    groupCount = 0;
    for (int c = 1; c <= n; ++c)
        cells[c].group = 0;
    for (int k = 1; k <= maxMembers; ++k)
        for (int g = 1; g <= maxGroups; ++g)
            groupMember[k][g] = 0;

    for (int c = 1; c <= n; ++c) {
        if (cells[c].group == 0) {
            ++groupCount;
            fillGroup(static_cast<byte>(c), groupCount);
        }
    }
    if (groupCount > maxGroups)
        return {tooManyGroups, 0};

    for (int g = 1; g <= maxGroups; ++g)
        groupSize[g] = 0;
    for (int c = 1; c <= n; ++c)
        addMember(cells[c].group, c);
    for (int g = 1; g <= groupCount; ++g)
        if (groupSize[g] > maxMembers)
            return {groupTooLarge, static_cast<byte>(g)};
    return {groupsOk, 0};
}

// Takes the stored group numbers as they are. A cell whose number has no
// slot in the tables (0 or above 100) is left out: it is neither counted nor
// stored, and does not raise groupCount.
void buildGroupTable() {
    const int n = cellCount();
    groupCount = 0;
    clearGroupTables();
    for (int c = 1; c <= n; ++c) {
        const int g = cells[c].group;
        if (!detail::inGroupTable(g))
            continue;
        addMember(g, c);
        if (g > groupCount)
            groupCount = static_cast<byte>(g);
    }
}

}  // namespace game_unit
