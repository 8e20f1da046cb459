// The touching-block rule as it was before it looked only at the groups
// around each cell: every undecided cell against every group. Kept only as
// the reference that tests and benchmarks hold the rule against.
#pragma once

#include "game_unit/game_unit.h"

namespace test_support {

// Same contract as game_unit::findTouchBlock; reads only group slots
// 1..min(groupCount, 100) and members of groups of at most nine cells.
inline bool findTouchBlockBefore(const game_unit::Board& b, game_unit::THintMarks& marks) {
    using namespace game_unit;
    for (int i = 1; i <= maxMarks; ++i)
        marks[i] = {0, 0, 0};
    const int n = cellCount(b);
    const int groups = b.groupCount <= maxGroups ? b.groupCount : maxGroups;
    const auto opts = [&](int c) { return b.cells[c].options; };
    for (int c = 1; c <= n; ++c) {
        if (optionCount(opts(c)) <= 1)
            continue;
        for (int g = 1; g <= groups; ++g) {
            if (g == b.cells[c].group)
                continue;
            const int size = b.groupSize[g] <= maxMembers ? b.groupSize[g] : 0;
            DigitSet near = 0, away = 0;
            for (int k = 1; k <= size; ++k) {
                const byte m = b.groupMember[k][g];
                if (optionCount(opts(m)) <= 1)
                    continue;
                if (touching(b, static_cast<byte>(c), m))
                    near |= opts(m);
                else
                    away |= opts(m);
            }
            const DigitSet struck = opts(c) & near & (away ^ allDigits);
            if (struck == 0)
                continue;
            marks[1] = {static_cast<byte>(c), 0, struck};
            for (int k = 1; k <= size; ++k) {
                const byte m = b.groupMember[k][g];
                marks[k + 1] = {m, static_cast<DigitSet>(opts(m) & struck), 0};
            }
            return true;
        }
    }
    return false;
}

}  // namespace test_support
