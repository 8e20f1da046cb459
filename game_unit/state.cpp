// Program-start state of the whole model.
#include "game_unit/game_unit.h"

namespace game_unit {

// Slot 0 of every table is cleared too, though nothing uses it.
void resetModel() {
    gridWidth = 9;
    gridHeight = 9;
    for (TCell& cell : cells)
        cell = {};
    groupCount = 0;
    for (byte& size : groupSize)
        size = 0;
    for (auto& row : groupMember)
        for (byte& member : row)
            member = 0;
}

}  // namespace game_unit
