// Entering a mode, undo and redo, and a puzzle taking the open one's place.
#include "puzzle_core/position_commands.h"

#include "puzzle_core/group_limit.h"
#include "puzzle_core/modes.h"
#include "puzzle_core/puzzle_core.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace puzzle_core {

namespace {

// The mode's state, without recording it: for commands that change more
// than the mode.
Changes enterModeOnly(PuzzleCore& puzzle, byte m)
{
    Changes changes;
    if (puzzle.gameMode == modeGrid && m != modeGrid && puzzle.selCell != 0) {
        puzzle.selCell = 0;
        changes.selection = true;
    }
    const ModeEntry entry = modeEntry(puzzle, m);
    puzzle.gameMode = m;
    if (m > modeSolved)
        return changes;
    if (entry.select != 0) {
        puzzle.selCell = entry.select;
        changes.selection = true;
    }
    // The caption's "*" follows the mode too.
    changes.caption = true;
    puzzle.message = entry.message;
    changes.message = true;
    changes.mode = m != modeSolved;
    if (m == modePlay)
        puzzle.hintCount = 0;
    return changes;
}

// Shows the position the history stepped to, if any; the history changed
// either way, since the step recorded the position it started from.
Changes stepTo(PuzzleCore& puzzle, const std::optional<Position>& step)
{
    Changes changes;
    if (step)
        changes = showPosition(puzzle, *step);
    puzzle.record();
    changes.history = true;
    changes.caption = true;
    return changes;
}

}  // namespace

Changes enterMode(PuzzleCore& puzzle, byte m)
{
    const Changes changes = enterModeOnly(puzzle, m);
    puzzle.commit();
    return changes;
}

// Cells above N keep their circles, as the board keeps their cells.
Changes showPosition(PuzzleCore& puzzle, const Position& p)
{
    puzzle.pendingHint = {};
    puzzle.selCell = 0;
    puzzle.board = p.board;
    const int n = game_unit::cellCount(puzzle.board);
    std::fill(puzzle.marked + 1, puzzle.marked + n + 1, byte{0});
    puzzle.marksShown = false;
    enterModeOnly(puzzle, p.mode);
    if (p.selection != 0)
        puzzle.selCell = p.selection;
    puzzle.hintCount = p.hints;
    puzzle.document = p.document;
    puzzle.message = p.message;
    Changes changes = everything;
    changes.history = false;
    if (admitLargeGroups(puzzle)) {
        puzzle.message += QLatin1Char(' ') + largeGroupsNote();
        changes.largeGroups = true;
    }
    return changes;
}

Changes undo(PuzzleCore& puzzle)
{
    return stepTo(puzzle, puzzle.history.undo(puzzle.position()));
}

Changes redo(PuzzleCore& puzzle)
{
    return stepTo(puzzle, puzzle.history.redo(puzzle.position()));
}

// Circles beyond the new board belong to the old puzzle as well. A puzzle
// arrives with a cell selected, so that the keys work on it at once.
Changes replacePuzzle(PuzzleCore& puzzle, const Arrival& arrival)
{
    puzzle.board = arrival.board;
    puzzle.hintCount = 0;
    enterModeOnly(puzzle, arrival.mode);
    puzzle.pendingHint = {};
    std::fill(std::begin(puzzle.marked), std::end(puzzle.marked), byte{0});
    puzzle.marksShown = false;
    if (puzzle.selCell > game_unit::cellCount(puzzle.board))
        puzzle.selCell = 0;
    if (puzzle.selCell == 0 && arrival.mode <= modeSolved)
        puzzle.selCell = 1;
    puzzle.document = arrival.document;
    Changes changes = everything;
    changes.history = false;
    changes.largeGroups = admitLargeGroups(puzzle);
    return changes;
}

Changes settle(PuzzleCore& puzzle)
{
    puzzle.commit();
    Changes changes;
    changes.history = changes.caption = true;
    return changes;
}

Changes startHistory(PuzzleCore& puzzle)
{
    puzzle.history.start(puzzle.position());
    Changes changes;
    changes.history = changes.caption = true;
    return changes;
}

Changes savedAs(PuzzleCore& puzzle, Position written, const QString& file)
{
    puzzle.document.file = file;
    written.document.file = file;
    return markSaved(puzzle, std::move(written));
}

Changes markSaved(PuzzleCore& puzzle, Position onDisc)
{
    puzzle.history.markSaved(std::move(onDisc));
    Changes changes;
    changes.caption = true;
    return changes;
}

}  // namespace puzzle_core
