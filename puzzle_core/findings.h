// What the checks of the open puzzle find, as values the window shows: the
// message and the cells it points at. The puzzle check, a puzzle whose
// givens admit no solution or more than one, and a digit that disagrees
// with the one solution.
#pragma once

#include "puzzle_core/changes.h"
#include "puzzle_core/known_solution.h"

#include "game_unit/game_unit.h"

#include <QString>

#include <optional>
#include <vector>

namespace puzzle_core {

struct PuzzleCore;

struct Finding {
    QString message;
    std::vector<byte> circles;  // cells to circle in red, in order
    byte cursor = 0;            // the cell to select; 0 keeps the selection
};

// The puzzle check: nothing when it finds nothing; else the finding, with
// the empty cell or the whole group that lacks a digit circled. The
// message names only the lowest missing digit: the circles point at the
// rest. Needs built groups (not grid mode).
std::optional<Finding> checkFinding(const game_unit::Board& board);
// After the check passed: nothing when the givens and groups may have a
// solution; else the finding, with the suspect givens circled (the fewest
// whose removal gives a solution), or the groups blamed when not even the
// empty board can be filled.
std::optional<Finding> noSolutionFinding(SolutionCache& known, const game_unit::Board& board);
// A warning when the puzzle has more than one solution; nothing otherwise.
std::optional<Finding> severalSolutionsFinding(SolutionCache& known, const game_unit::Board& board);
// The first cell in cell order that holds a digit other than the one
// solution's, else the first empty cell whose candidates have lost its
// solution digit: message, circle and cursor. Nothing when there is none
// or no unique solution is known.
std::optional<Finding> disagreementFinding(SolutionCache& known, const game_unit::Board& board);

// Cells named for a message: "rij 3 kolom 4, rij 5 kolom 1 en nog 2", the
// first three of `cells` (0-based, in a grid `cols` wide) and a count of
// the rest; rows and columns from 1.
QString placeNames(const std::vector<int>& cells, int cols);

// The finding noted in the puzzle: its message, circles and cursor.
void note(PuzzleCore& puzzle, const Finding& finding);
// Notes `finding` when there is one; what that changed (nothing without).
Changes noted(PuzzleCore& puzzle, const std::optional<Finding>& finding);
// Red circles on `cells`, drawn over what they show.
Changes circle(PuzzleCore& puzzle, const std::vector<byte>& cells);
// Takes every circle away, each circled cell to be painted again.
Changes clearCircles(PuzzleCore& puzzle);
// Puts `text` on the message line; an empty text empties it.
Changes say(PuzzleCore& puzzle, const QString& text);

}  // namespace puzzle_core
