// Bounds-safe lookups shared by the library's own sources. The model trusts
// its callers, but a group number or size outside the tables must never make
// the library read or write beyond them.
#pragma once

#include "game_unit/game_unit.h"

namespace game_unit::detail {

// The highest group number that has a slot in the tables.
inline int usedGroups(const Board& b) {
    return b.groupCount <= maxGroups ? b.groupCount : maxGroups;
}

// True when g names a slot of the group tables.
inline bool inGroupTable(int g) {
    return g >= 1 && g <= maxGroups;
}

// The full candidate set of a group of n cells; empty for a size the tables
// cannot hold (0 or more than nine cells).
inline DigitSet maskOfSize(int n) {
    return n >= 1 && n <= maxMembers ? sizeMask[n] : 0;
}

// The full candidate set of the group that cell c belongs to.
inline DigitSet groupMask(const Board& b, int c) {
    const int g = b.cells[c].group;
    return inGroupTable(g) ? maskOfSize(b.groupSize[g]) : 0;
}

// The candidate bit of digit d; none for a value that is not a digit.
inline DigitSet digitBit(int d) {
    return d >= 1 && d <= maxMembers ? static_cast<DigitSet>(1u << d) : 0;
}

// Strikes digit d from the candidates of cell c; also clears bits 0, 10..15.
inline void strike(Board& b, int c, byte d) {
    b.cells[c].options &= static_cast<DigitSet>(digitBit(d) ^ allDigits);
}

// Empties entries 1..maxMarks of a marks list.
inline void clearMarks(THintMarks& marks) {
    for (int i = 1; i <= maxMarks; ++i)
        marks[i] = {0, 0, 0};
}

// Adds v to the rising list list[0..count) unless it is there already; a
// list holding `capacity` entries is left as it is.
inline void addRising(byte* list, byte& count, int capacity, int v) {
    int i = count;
    while (i > 0 && list[i - 1] > v)
        --i;
    if ((i > 0 && list[i - 1] == v) || count == capacity)
        return;
    for (int j = count; j > i; --j)
        list[j] = list[j - 1];
    list[i] = static_cast<byte>(v);
    ++count;
}

// Calls visit(chosen) for each choice of k of n members (n up to 9, bit m
// of `chosen` for member m) until it returns true, and says whether it did.
// Choices come in rising order of their masks when k is at most half of n;
// otherwise as the complements of the n - k others in their rising order, so
// that the order walks the smaller side of each split. Pairs of four and
// five members come as (1,2) (1,3) (2,3) (1,4) ..., triples of five as
// (3,4,5) (2,4,5) (1,4,5) (2,3,5) ....
template <typename Visit>
inline bool forEachChoice(int n, int k, Visit&& visit) {
    if (n < 1 || n > maxMembers || k < 0 || k > n)
        return false;
    const int side = 2 * k <= n ? k : n - k;
    const unsigned end = 1u << n, all = end - 1;
    // Masks of `side` bits among bits 0..n-1 in rising order, by taking the
    // lowest run of ones one place up and refilling the rest from bit 0.
    for (unsigned m = (1u << side) - 1; m < end;) {
        const unsigned chosen = side == k ? m : all ^ m;
        if (visit(chosen << 1))
            return true;
        if (m == 0)
            break;
        const unsigned low = m & (~m + 1), up = m + low;
        m = (((up ^ m) >> 2) / low) | up;
    }
    return false;
}

// Calls visit(t) for each cell t touching cell c of the board (diagonals
// included, c itself not), in rising order; the frame cuts the ring short.
template <typename Visit>
inline void forEachTouching(const Board& b, int c, Visit&& visit) {
    const int w = b.gridWidth, h = b.gridHeight;
    const int row = (c - 1) / w, col = (c - 1) % w;
    for (int r = row - 1; r <= row + 1; ++r)
        for (int k = col - 1; k <= col + 1; ++k)
            if (r >= 0 && r < h && k >= 0 && k < w && (r != row || k != col))
                visit(r * w + k + 1);
}

// The cells bound to each cell of the board: those touching it (diagonals
// included) and its group mates, at most 8 + 8, in rising cell order. Bound
// cells never hold the same digit.
struct BoundCells {
    byte count[maxCells + 1];
    byte cell[maxCells + 1][8 + maxMembers - 1];
};

// Fills `bound` from the current board and groups.
void findBoundCells(const Board& b, BoundCells& bound);

// True when b is among the cells bound to a.
inline bool isBound(const BoundCells& bound, int a, int b) {
    for (int i = 0; i < bound.count[a]; ++i)
        if (bound.cell[a][i] == b)
            return true;
    return false;
}

}  // namespace game_unit::detail
