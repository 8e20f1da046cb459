// Keys, typed digits and presses on the open puzzle.
#include "puzzle_core/input_commands.h"

#include "puzzle_core/findings.h"
#include "puzzle_core/position_commands.h"
#include "puzzle_core/puzzle_core.h"

#include <optional>

namespace puzzle_core {

namespace {

// The step a key makes; Backspace and Space step only outside grid mode.
std::optional<Step> stepOf(Key key, bool grid)
{
    switch (key) {
    case Key::left: return Step::left;
    case Key::right: return Step::right;
    case Key::up: return Step::up;
    case Key::down: return Step::down;
    case Key::backspace: return grid ? std::nullopt : std::optional(Step::left);
    case Key::space: return grid ? std::nullopt : std::optional(Step::right);
    default: return std::nullopt;
    }
}

// The selection is shown again after a toggled wall, so that its
// description names the new walls.
Changes gridKey(PuzzleCore& puzzle, Key key, bool shift)
{
    const std::optional<Step> step = stepOf(key, true);
    const byte cell = puzzle.selCell;
    if (!step)
        return {};
    // 0 means there is no cell on that side, and then a plain arrow leaves the cursor where it is.
    const byte other = neighbour(puzzle.board, cell, *step);
    if (!shift)
        return other != 0 ? select(puzzle, other) : Changes{};
    if (!toggleWall(puzzle, *step))
        return {};
    Changes changes;
    // The wall lies between these two cells, so both are drawn again.
    changes.walls = {cell, other};
    changes.selection = true;
    return changes;
}

Changes deleteSelected(PuzzleCore& puzzle)
{
    Changes changes;
    // Circles go even when the digit may not be deleted, so they are cleared before that is known.
    if (puzzle.marksShown)
        changes |= clearCircles(puzzle);
    if (deleteDigit(puzzle))
        changes.cells = true;
    return changes;
}

}  // namespace

Changes pressKey(PuzzleCore& puzzle, Key key, bool shift, bool command)
{
    const Action action(puzzle);
    // Dropped before the early returns, so a key held with Ctrl or pressed without a selection
    // takes the hint away too.
    puzzle.pendingHint = {};
    if (puzzle.selCell == 0 || command)
        return {};
    if (puzzle.gameMode == modeGrid)
        return gridKey(puzzle, key, shift);
    Changes changes;
    if (key == Key::del)
        changes |= deleteSelected(puzzle);
    const std::optional<Step> step = stepOf(key, false);
    // Any key ends in a select, if only of the same cell, so the selection is reported after
    // Delete as well. The deletion has to come first, because it works on the cell selected before
    // the step.
    changes |= select(puzzle, step ? walked(puzzle.board, puzzle.selCell, *step) : puzzle.selCell);
    return changes;
}

// The selection is shown again, so that its description names the digit.
Changes typeDigit(PuzzleCore& puzzle, byte digit)
{
    // A refused digit returns before the hint is dropped, so typing 6 with large groups off leaves
    // the hint pending.
    if (digit < 1 || digit > puzzle.options.largestGroup() || puzzle.selCell == 0)
        return {};
    const Action action(puzzle);
    puzzle.pendingHint = {};
    Changes changes;
    if (puzzle.gameMode == modeDigits || puzzle.gameMode == modePlay)
        changes = placeDigit(puzzle, puzzle.selCell, digit);
    // Set after placeDigit, whose result replaces the whole of `changes`. In the other modes this
    // is all that is reported.
    changes.selection = true;
    return changes;
}

Changes pressBoard(PuzzleCore& puzzle, const BoardPress& press)
{
    const Action action(puzzle);
    puzzle.pendingHint = {};
    const bool digitsOrPlay = puzzle.gameMode == modeDigits || puzzle.gameMode == modePlay;
    // A right press is settled here in full, so it cannot fall through to placing a digit or
    // selecting a cell.
    if (press.right)
        return puzzle.gameMode == modePlay && press.candidateCell != 0
                   ? strike(puzzle, press.candidateCell, press.candidate)
                   : Changes{};
    if (!digitsOrPlay)
        return {};
    // The candidate goes before the centre: when a press reports both, the digit is placed and the
    // selection is not moved to the centre's cell.
    if (press.candidateCell != 0)
        return placeDigit(puzzle, press.candidateCell, press.candidate);
    return press.centre != 0 ? select(puzzle, press.centre) : Changes{};
}

Changes placeDigit(PuzzleCore& puzzle, byte cell, byte digit)
{
    // typeDigit and pressBoard already hold an Action when they call this, so Actions nest.
    const Action action(puzzle);
    if (puzzle.gameMode == modeDigits) {
        Changes changes = noted(puzzle, giveDigit(puzzle, cell, digit));
        // The cells are repainted whether or not the check found something, since noted reports
        // only message, circles and selection.
        changes.cells = true;
        return changes;
    }
    if (puzzle.gameMode != modePlay)
        return {};
    playDigit(puzzle, cell, digit);
    return afterPlayedDigit(puzzle);
}

Changes strike(PuzzleCore& puzzle, byte cell, byte digit)
{
    const Action action(puzzle);
    // A refused strike returns before the warnings, so it reports no change.
    if (!strikeCandidate(puzzle, cell, digit))
        return {};
    Changes changes;
    // Only this cell lost a candidate, so it alone is painted again; a warning adds its own
    // circles and selection.
    changes.painted = {cell};
    changes |= noted(puzzle, warningFinding(puzzle));
    return changes;
}

// A full board ends the game, and with it the hint shown.
Changes afterPlayedDigit(PuzzleCore& puzzle)
{
    Changes changes;
    changes.cells = true;
    // Tested before the warnings, so the digit that fills the board leads to enterMode and no
    // warning is looked for here.
    if (game_unit::allFilled(puzzle.board)) {
        puzzle.pendingHint = {};
        changes |= enterMode(puzzle, modeSolved);
        return changes;
    }
    changes |= noted(puzzle, warningFinding(puzzle));
    return changes;
}

Changes select(PuzzleCore& puzzle, byte cell)
{
    // Leaves the hint alone and opens no Action; the key and press commands do both before they
    // call this.
    puzzle.selCell = cell;
    Changes changes;
    changes.selection = true;
    return changes;
}

Changes strokeWall(PuzzleCore& puzzle, byte cell, byte bit, bool on)
{
    // Opens no Action itself, unlike the key and press commands, as one stroke can take many of
    // these calls.
    setWall(puzzle, cell, bit, on);
    Changes changes;
    changes.walls = {cell};
    return changes;
}

Changes setOption(PuzzleCore& puzzle, Option option, bool on)
{
    Changes changes;
    if (option == Option::warnings) {
        puzzle.options.warnings = on;
        // Nothing drawn depends on this option, so the report stays empty.
        return changes;
    }
    puzzle.options.candidates = on;
    changes.cells = puzzle.gameMode != modeGrid;
    return changes;
}

}  // namespace puzzle_core
