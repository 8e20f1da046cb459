// Taking the whole model and putting it back.
#include "game_unit/game_unit.h"

#include <algorithm>
#include <iterator>

namespace game_unit {

TModel saveModel()
{
    TModel m;
    m.width = gridWidth;
    m.height = gridHeight;
    m.groupCount = groupCount;
    // Whole tables are copied, slot 0 and slots beyond the current grid included, so restoreModel
    // can put everything back without looking at the size.
    std::copy(std::begin(cells), std::end(cells), m.cells);
    std::copy(std::begin(groupSize), std::end(groupSize), m.groupSize);
    // sizeof counts bytes, which equals the number of elements only because a member is one byte;
    // a wider type would make this run past the table.
    std::copy(&groupMember[0][0], &groupMember[0][0] + sizeof groupMember, &m.groupMember[0][0]);
    return m;
}

void restoreModel(const TModel& saved)
{
    gridWidth = saved.width;
    gridHeight = saved.height;
    groupCount = saved.groupCount;
    std::copy(std::begin(saved.cells), std::end(saved.cells), cells);
    std::copy(std::begin(saved.groupSize), std::end(saved.groupSize), groupSize);
    std::copy(&saved.groupMember[0][0], &saved.groupMember[0][0] + sizeof groupMember, &groupMember[0][0]);
}

}  // namespace game_unit
