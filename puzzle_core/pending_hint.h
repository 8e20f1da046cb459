// The hint shown on the board and not yet carried out: one value holding
// its kind and what it places or strikes.
#pragma once

#include "game_unit/game_unit.h"

namespace puzzle_core {

using game_unit::byte;

struct PendingHint {
    byte kind = 0;  // 0 none, else one of game_unit's hint kinds
    game_unit::TDigitHint place{};  // the digit of a placing kind
    game_unit::THintMarks marks{};  // the marks of a striking kind

    // A hint that places a digit (single, only place, the solution's digit);
    // the others strike candidates.
    bool places() const;
    // True when a hint waits to be carried out.
    explicit operator bool() const { return kind != 0; }
};

// A placing hint of `kind` (hintSingle, hintOnlyPlace or hintSolution).
PendingHint placingHint(byte kind, const game_unit::TDigitHint& place);
// A striking hint of `kind` (touch block, subset, closed set,
// contradiction).
PendingHint strikingHint(byte kind, const game_unit::THintMarks& marks);
// Carries the hint out on `board`; false when none was pending.
bool carryOut(const PendingHint& hint, game_unit::Board& board);

}  // namespace puzzle_core
