// Bounds-safe lookups shared by the library's own sources. The model trusts
// its callers, but a group number or size outside the tables must never make
// the library read or write beyond them.
#pragma once

#include "game_unit/game_unit.h"

namespace game_unit::detail {

// The highest group number that has a slot in the tables.
inline int usedGroups() {
    return groupCount <= maxGroups ? groupCount : maxGroups;
}

// True when g names a slot of the group tables.
inline bool inGroupTable(int g) {
    return g >= 1 && g <= maxGroups;
}

// The full candidate set of a group of n cells; empty for a size the puzzle
// cannot have (0 or more than five cells).
inline byte maskOfSize(int n) {
    return n >= 1 && n <= maxMembers ? sizeMask[n] : 0;
}

// The full candidate set of the group that cell c belongs to.
inline byte groupMask(int c) {
    const int g = cells[c].group;
    return inGroupTable(g) ? maskOfSize(groupSize[g]) : 0;
}

// The candidate bit of digit d; none for a value that is not a digit.
inline byte digitBit(int d) {
    return d >= 1 && d <= 5 ? static_cast<byte>(1u << d) : 0;
}

// Strikes digit d from the candidates of cell c; also clears bits 0, 6, 7.
inline void strike(int c, byte d) {
    cells[c].options &= static_cast<byte>(digitBit(d) ^ allDigits);
}

}  // namespace game_unit::detail
