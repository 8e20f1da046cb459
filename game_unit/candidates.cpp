// Digits and candidate upkeep: a digit rules out the same digit in the rest
// of its group and in the eight cells around it.
#include "game_unit/game_unit.h"
#include "model_access.h"

namespace game_unit {

using detail::groupMask;

namespace {

bool validCell(const Board& b, int c) {
    return c >= 1 && c <= cellCount(b);
}

}  // namespace

// Needs valid groups; filled cells get the group mask too, as after leaving
// grid mode no cell holds a digit yet.
void initOptions(Board& b) {
    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c)
        b.cells[c].options = groupMask(b, c);
}

// Filled cells are never changed, the cell itself included.
void eliminate(Board& b, byte cell) {
    if (!validCell(b, cell))
        return;
    const int n = cellCount(b);
    const byte g = b.cells[cell].group;
    const byte d = b.cells[cell].digit;
    for (int i = 1; i <= n; ++i) {
        if (b.cells[i].digit != 0)
            continue;
        if (b.cells[i].group == g || touching(b, static_cast<byte>(i), cell))
            detail::strike(b, i, d);
    }
}

// Brings back every candidate struck by hand or by a hint.
void resetOptions(Board& b) {
    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c)
        b.cells[c].options = b.cells[c].digit == 0 ? groupMask(b, c) : detail::digitBit(b.cells[c].digit);
    for (int c = 1; c <= n; ++c)
        if (b.cells[c].digit != 0)
            eliminate(b, static_cast<byte>(c));
}

// A digit that is not a candidate is refused silently. Placing the digit a
// cell already holds is accepted and replaces its origin.
void placeDigit(Board& b, byte cell, byte digit, byte origin) {
    if (!validCell(b, cell))
        return;
    const DigitSet m = detail::digitBit(digit);
    if ((b.cells[cell].options & m) == 0)
        return;
    b.cells[cell].origin = origin;
    b.cells[cell].digit = digit;
    b.cells[cell].options = m;
    eliminate(b, cell);
}

// Recomputes the whole board, also when the cell was empty already.
void clearCell(Board& b, byte cell) {
    if (!validCell(b, cell))
        return;
    b.cells[cell].digit = 0;
    b.cells[cell].origin = 0;
    resetOptions(b);
}

// Leaves every empty cell with its full group mask; the digits that remain
// are not struck again, so callers follow with resetOptions.
void clearDigits(Board& b, byte origin) {
    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c) {
        TCell& cell = b.cells[c];
        if (cell.digit == 0)
            cell.options = groupMask(b, c);
        if (cell.origin == origin) {
            cell.digit = 0;
            cell.origin = 0;
            cell.options = groupMask(b, c);
        }
    }
}

// Looks at cells 1..N only.
bool allFilled(const Board& b) {
    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c)
        if (b.cells[c].digit == 0)
            return false;
    return true;
}

}  // namespace game_unit
