// Moving the open puzzle between grid, digits, play and solved mode: the
// groups built from the walls, the digits a mode change takes away, and
// what entering a mode shows.
#pragma once

#include "puzzle_core/findings.h"

#include "game_unit/game_unit.h"

#include <QString>

#include <optional>

namespace puzzle_core {

struct PuzzleCore;

// What entering a mode shows: the message, and the cell to select (0 keeps
// the selection).
struct ModeEntry {
    byte select = 0;
    QString message;
};

// Entering mode `m` from the puzzle as it stands: grid mode puts the
// cursor on the top-left cell unless it was in grid mode with a cursor
// already; digits mode selects the top-left cell; play and solved keep the
// selection. Solved names the hints used. Other values show nothing.
ModeEntry modeEntry(const PuzzleCore& puzzle, byte m);

// Builds and validates the groups from the walls; nothing when they are
// valid, every cell then with its candidates. Otherwise the finding: too
// many groups, or a group too large with its cells circled. Never changes
// the mode.
std::optional<Finding> buildGroups(PuzzleCore& puzzle);

// Grid mode for correcting the walls under the givens: played digits go,
// the givens stay where they are; every cell loses its group and
// candidates, as in grid mode, and every circle goes.
void keepGivensOnly(PuzzleCore& puzzle);
// After the groups were built anew under kept givens: a given larger than
// its new group goes, and the finding names and circles it; the others
// stay, and the check's finding points at any that now clash. Candidates
// come back from the givens that stay. Nothing without givens.
std::optional<Finding> settleKeptGivens(PuzzleCore& puzzle);

// The digits of `origin` go, and the circles on their cells with them.
void clearDigits(PuzzleCore& puzzle, byte origin);
// Played digits go; candidates come back from the digits that stay.
void clearPlayed(PuzzleCore& puzzle);

}  // namespace puzzle_core
