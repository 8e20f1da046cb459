// The consistency check: an empty candidate set, or a digit a group can no
// longer place.
#include "game_unit/game_unit.h"
#include "model_access.h"

namespace game_unit {

// An empty cell outranks every group finding; the lowest cell or group wins,
// and a group finding carries all of that group's missing digits. A filled
// cell's options hold just its digit, so it counts for its group.
std::uint32_t checkPuzzle(const Board& b) {
    DigitSet present[maxGroups + 1];
    const int groups = detail::usedGroups(b);
    for (int g = 1; g <= groups; ++g)
        present[g] = 0;

    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c) {
        if (b.cells[c].options == 0)
            return checkEmptyCell + static_cast<std::uint32_t>(c);
        const int g = b.cells[c].group;
        if (g >= 1 && g <= groups)
            present[g] |= b.cells[c].options;
    }
    for (int g = 1; g <= groups; ++g) {
        const DigitSet missing = (present[g] ^ allDigits) & detail::maskOfSize(b.groupSize[g]);
        if (missing != 0)
            return checkGroupMiss + missingCode(missing) + static_cast<std::uint32_t>(g);
    }
    return 0;
}

}  // namespace game_unit
