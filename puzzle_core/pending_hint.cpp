// Making and carrying out the hint shown.
#include "puzzle_core/pending_hint.h"

namespace puzzle_core {

// False also for kind 0, so a caller that takes false to mean striking must first know that a hint
// is pending.
bool PendingHint::places() const
{
    return kind == game_unit::hintSingle || kind == game_unit::hintOnlyPlace || kind == game_unit::hintSolution;
}

PendingHint placingHint(byte kind, const game_unit::TDigitHint& place)
{
    return PendingHint{kind, place, {}};
}

PendingHint strikingHint(byte kind, const game_unit::THintMarks& marks)
{
    return PendingHint{kind, {}, marks};
}

bool carryOut(const PendingHint& hint, game_unit::Board& board)
{
    if (!hint)
        return false;
    // Both parts are passed whatever the kind; the one the hint does not use is still
    // value-initialized by placingHint or strikingHint.
    game_unit::carryOutHint(board, hint.kind, hint.place, hint.marks);
    return true;
}

}  // namespace puzzle_core
