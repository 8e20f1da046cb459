// What a command of the open puzzle changed of what the window shows, so
// that the window draws just that, in one fixed order: the board placed
// anew, every cell, single cells, walls, circles, the hint's frames, the
// selection, the caption, the message, the mode buttons, the history and
// the setting of large groups.
#pragma once

#include "game_unit/game_unit.h"

#include <vector>

namespace puzzle_core {

using game_unit::byte;

struct Changes {
    bool board = false;      // the board as a whole: its size, cells, circles and the hint shown
    bool cells = false;      // every cell painted again from the position
    std::vector<byte> painted;  // cells painted again, in order, when not every cell is
    std::vector<byte> walls;    // cells whose walls are drawn again
    std::vector<byte> circled;  // red circles drawn over what the cells show
    bool hintMarks = false;  // the frames of the hint shown
    bool selection = false;  // the selected cell or grid cursor
    bool caption = false;    // the document's name or its saved state
    bool message = false;    // the message line
    bool mode = false;       // which mode button is down and whether the size buttons work
    bool history = false;    // what undo and redo can do
    bool largeGroups = false;  // the setting of large groups: its check mark and remembered value

    // Adds what `later` changed: a command made of several.
    Changes& operator|=(const Changes& later);
    // True when nothing shown changed.
    bool none() const;
};

// Everything a whole new position changes.
inline const Changes everything = [] {
    Changes all;
    all.board = all.selection = all.caption = all.message = all.mode = all.history = true;
    return all;
}();

}  // namespace puzzle_core
