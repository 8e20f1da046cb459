// Which cells are bound to which: touching or sharing a group. The later
// hint rules reason over this relation, since bound cells never share a
// digit.
#include "game_unit/game_unit.h"
#include "model_access.h"

#include <iterator>

namespace game_unit::detail {

// Cells without a valid group count only their touching cells. Lists never
// outgrow their 16 slots: 8 touching cells plus at most 8 group mates.
void findBoundCells(const Board& b, BoundCells& bound) {
    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c) {
        bound.count[c] = 0;
        const auto add = [&](int t) { addRising(bound.cell[c], bound.count[c], std::size(bound.cell[c]), t); };
        forEachTouching(b, c, add);
        const int g = b.cells[c].group;
        if (!inGroupTable(g) || g > usedGroups(b))
            continue;
        const int size = b.groupSize[g] <= maxMembers ? b.groupSize[g] : 0;
        for (int m = 1; m <= size; ++m) {
            const int mate = b.groupMember[m][g];
            if (mate != c && mate >= 1 && mate <= n)
                add(mate);
        }
    }
}

}  // namespace game_unit::detail
