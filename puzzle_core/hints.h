// The hint button's search on the open puzzle: what stops it, and the next
// hint of the ladder of techniques, with the solution's digit as the last
// resort.
#pragma once

#include "puzzle_core/findings.h"
#include "puzzle_core/pending_hint.h"

#include <QString>

#include <optional>

namespace puzzle_core {

struct PuzzleCore;

// What a press of the hint button shows next.
struct HintOffer {
    PendingHint hint;      // carried out on the next press; none when nothing is offered
    QString message;       // the offer's text, or why there is none
    bool solved = false;   // no hint is left and every cell is filled
};

// Why no hint is searched: the check's finding, else givens without a
// solution, else a digit or a struck candidate that disagrees with the
// one solution (rules that build on a wrong digit only spread it).
std::optional<Finding> hintBlocker(PuzzleCore& puzzle);
// The next hint: the ladder up to the only place without the candidates
// shown, to the end with them, then the solution's digit for the lowest
// empty cell that still has it as a candidate.
HintOffer searchHint(PuzzleCore& puzzle);
// One more hint shown; the count stops at 250.
void countHint(PuzzleCore& puzzle);

}  // namespace puzzle_core
