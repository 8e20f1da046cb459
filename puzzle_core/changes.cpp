// Adding up what several commands changed.
#include "puzzle_core/changes.h"

namespace puzzle_core {

Changes& Changes::operator|=(const Changes& later)
{
    // Flags are or-ed and lists appended in call order, so a cell named by both commands appears
    // twice. `later` must be another object, since a vector cannot insert a range of itself.
    board |= later.board;
    cells |= later.cells;
    painted.insert(painted.end(), later.painted.begin(), later.painted.end());
    walls.insert(walls.end(), later.walls.begin(), later.walls.end());
    circled.insert(circled.end(), later.circled.begin(), later.circled.end());
    hintMarks |= later.hintMarks;
    selection |= later.selection;
    caption |= later.caption;
    message |= later.message;
    mode |= later.mode;
    history |= later.history;
    largeGroups |= later.largeGroups;
    return *this;
}

bool Changes::none() const
{
    // A new field belongs here and in operator|= too, or a change of it gets lost.
    return !board && !cells && painted.empty() && walls.empty() && circled.empty() && !hintMarks && !selection
           && !caption && !message && !mode && !history && !largeGroups;
}

}  // namespace puzzle_core
