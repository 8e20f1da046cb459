// Digits and candidate upkeep: a digit rules out the same digit in the rest
// of its group and in the eight cells around it.
#include "game_unit/game_unit.h"
#include "model_access.h"

namespace game_unit {

using detail::groupMask;

namespace {

bool validCell(int c) {
    return c >= 1 && c <= cellCount();
}

}  // namespace

// Needs valid groups; filled cells get the group mask too, as after leaving
// grid mode no cell holds a digit yet.
void initOptions() {
    const int n = cellCount();
    for (int c = 1; c <= n; ++c)
        cells[c].options = groupMask(c);
}

// Filled cells are never changed, the cell itself included.
void eliminate(byte cell) {
    if (!validCell(cell))
        return;
    const int n = cellCount();
    const byte g = cells[cell].group;
    const byte d = cells[cell].digit;
    for (int i = 1; i <= n; ++i) {
        if (cells[i].digit != 0)
            continue;
        if (cells[i].group == g || touching(static_cast<byte>(i), cell))
            detail::strike(i, d);
    }
}

// Brings back every candidate struck by hand or by a hint.
void resetOptions() {
    const int n = cellCount();
    for (int c = 1; c <= n; ++c)
        cells[c].options = cells[c].digit == 0 ? groupMask(c) : detail::digitBit(cells[c].digit);
    for (int c = 1; c <= n; ++c)
        if (cells[c].digit != 0)
            eliminate(static_cast<byte>(c));
}

// A digit that is not a candidate is refused silently. Placing the digit a
// cell already holds is accepted and replaces its origin.
void placeDigit(byte cell, byte digit, byte origin) {
    if (!validCell(cell))
        return;
    const byte m = detail::digitBit(digit);
    if ((cells[cell].options & m) == 0)
        return;
    cells[cell].origin = origin;
    cells[cell].digit = digit;
    cells[cell].options = m;
    eliminate(cell);
}

// Recomputes the whole board, also when the cell was empty already; the
// cell's error mark stays.
void clearCell(byte cell) {
    if (!validCell(cell))
        return;
    cells[cell].digit = 0;
    cells[cell].origin = 0;
    resetOptions();
}

// Leaves every empty cell with its full group mask; the digits that remain
// are not struck again, so callers follow with resetOptions.
void clearDigits(byte origin) {
    const int n = cellCount();
    for (int c = 1; c <= n; ++c) {
        TCell& cell = cells[c];
        if (cell.digit == 0)
            cell.options = groupMask(c);
        if (cell.origin == origin) {
            cell.digit = 0;
            cell.origin = 0;
            cell.marked = 0;
            cell.options = groupMask(c);
        }
    }
}

// Looks at cells 1..N only.
bool allFilled() {
    const int n = cellCount();
    for (int c = 1; c <= n; ++c)
        if (cells[c].digit == 0)
            return false;
    return true;
}

}  // namespace game_unit
