// The ladder of hint rules and the one way to carry out what they find, so
// that the window, the grader and the tests all step through a puzzle alike.
#include "game_unit/game_unit.h"
#include "model_access.h"

namespace game_unit {

// Rules past `last` are not tried. Kinds 1 and 2 leave `marks` as it was;
// the others clear it first.
byte findHint(const Board& b, byte last, TDigitHint& place, THintMarks& marks, byte* trialSteps) {
    byte steps = 0;
    if (last >= hintSingle && findSingle(b, place))
        return hintSingle;
    if (last >= hintOnlyPlace && findOnlyPlace(b, place))
        return hintOnlyPlace;
    if (last >= hintTouchBlock && findTouchBlock(b, marks))
        return hintTouchBlock;
    if (last >= hintSubset && findSubset(b, marks))
        return hintSubset;
    if (last >= hintClosedSet && findClosedSet(b, marks))
        return hintClosedSet;
    if (last >= hintContradiction && findContradiction(b, marks, steps)) {
        if (trialSteps != nullptr)
            *trialSteps = steps;
        return hintContradiction;
    }
    return 0;
}

// Entries with cell 0 are passed over; a cell number beyond the board is
// never touched.
void carryOutHint(Board& b, byte kind, const TDigitHint& place, const THintMarks& marks) {
    switch (kind) {
    case hintSingle:
    case hintOnlyPlace:
    case hintSolution:
        placeDigit(b, place.cell, place.digit, 2);
        break;
    case hintTouchBlock:
    case hintSubset:
    case hintClosedSet:
    case hintContradiction:
        for (int i = 1; i <= maxMarks; ++i)
            if (marks[i].cell >= 1 && marks[i].cell <= cellCount(b))
                b.cells[marks[i].cell].options &= static_cast<DigitSet>(marks[i].remove ^ allDigits);
        break;
    default:
        break;
    }
}

}  // namespace game_unit
