// The mode buttons, clear, the reset of candidates, the hint button and the
// size steps on the open puzzle.
#include "puzzle_core/button_commands.h"

#include "puzzle_core/board_commands.h"
#include "puzzle_core/findings.h"
#include "puzzle_core/hints.h"
#include "puzzle_core/input_commands.h"
#include "puzzle_core/modes.h"
#include "puzzle_core/position_commands.h"
#include "puzzle_core/puzzle_core.h"
#include "translations/texts.h"

#include <algorithm>

namespace puzzle_core {

namespace {

// The mode's button down again after a refused change of mode.
Changes refused(Changes changes)
{
    changes.mode = true;
    return changes;
}

// Grid mode left for digits mode once the groups hold.
Changes leaveGrid(PuzzleCore& puzzle)
{
    Changes changes;
    if (puzzle.marksShown)
        changes |= clearCircles(puzzle);
    if (const auto finding = buildGroups(puzzle))
        return refused(changes |= noted(puzzle, finding));
    const auto kept = settleKeptGivens(puzzle);
    changes.cells = true;
    changes |= enterMode(puzzle, modeDigits);
    changes |= noted(puzzle, kept);
    return changes;
}

// The same grid mode, with the givens left standing and a message that
// says so.
Changes correctWalls(PuzzleCore& puzzle)
{
    Changes changes;
    if (puzzle.gameMode == modeGrid)
        return changes;
    if (puzzle.marksShown)
        changes |= clearCircles(puzzle);
    keepGivensOnly(puzzle);
    changes.cells = true;
    changes |= enterMode(puzzle, modeGrid);
    changes |= say(puzzle, Texts::tr("verbeter de muren, de cijfers blijven staan; klik DIGIT"));
    return changes;
}

// Play mode entered from digits mode once the check finds nothing and the
// givens have a solution; several solutions are warned about.
Changes startPlay(PuzzleCore& puzzle)
{
    if (const auto finding = checkFinding(puzzle.board))
        return refused(noted(puzzle, finding));
    if (const auto finding = noSolutionFinding(puzzle.knownSolution, puzzle.board))
        return refused(noted(puzzle, finding));
    Changes changes = enterMode(puzzle, modePlay);
    changes |= noted(puzzle, severalSolutionsFinding(puzzle.knownSolution, puzzle.board));
    return changes;
}

// Circles shown go first, on their own: the next press clears.
Changes clear(PuzzleCore& puzzle)
{
    if (puzzle.marksShown) {
        Changes changes = clearCircles(puzzle);
        changes |= enterMode(puzzle, puzzle.gameMode);
        return changes;
    }
    Changes changes;
    switch (puzzle.gameMode) {
    case modeGrid:
        game_unit::setOuterWalls(puzzle.board);
        changes.board = true;
        changes |= say(puzzle, QString());
        break;
    case modeDigits:
        clearDigits(puzzle, 1);
        clearPlayed(puzzle);
        changes.cells = true;
        break;
    case modePlay:
    case modeSolved:
        clearPlayed(puzzle);
        changes.cells = true;
        changes |= enterMode(puzzle, modePlay);
        break;
    default:
        break;
    }
    return changes;
}

// A striking hint repaints every cell it marked, which also wipes its
// frames; a placing one goes on as a played digit.
Changes carryOutHint(PuzzleCore& puzzle)
{
    const PendingHint hint = puzzle.pendingHint;
    puzzle.pendingHint = {};
    if (!carryOut(hint, puzzle.board))
        return {};
    if (hint.places())
        return afterPlayedDigit(puzzle);
    Changes changes;
    for (int i = 1; i <= 6; ++i)
        if (hint.marks[i].cell != 0)
            changes.painted.push_back(hint.marks[i].cell);
    return changes;
}

// A hint that places a digit selects its cell; one that strikes shows its
// frames. The next press carries it out.
Changes offer(PuzzleCore& puzzle, const HintOffer& offer)
{
    Changes changes = say(puzzle, offer.message);
    if (offer.hint.places())
        changes |= select(puzzle, offer.hint.place.cell);
    else
        changes.hintMarks = true;
    puzzle.pendingHint = offer.hint;
    countHint(puzzle);
    return changes;
}

}  // namespace

// A hint shown before any of these commands belongs to a position that is
// about to change, so it is dropped rather than carried out later. Going
// to grid mode takes the circles with the cells, and their flag with them.
Changes modeCommand(PuzzleCore& puzzle, byte code)
{
    const Action action(puzzle);
    puzzle.pendingHint = {};
    Changes changes;
    switch (code) {
    case cmdGrid: {
        if (puzzle.marksShown)
            changes |= clearCircles(puzzle);
        game_unit::clearCells(puzzle.board);
        std::fill(puzzle.marked + 1, puzzle.marked + 1 + game_unit::cellCount(puzzle.board), byte{0});
        changes.cells = true;
        changes |= enterMode(puzzle, modeGrid);
        break;
    }
    case cmdDigits:
        if (puzzle.gameMode == modeGrid) {
            changes |= leaveGrid(puzzle);
        } else if (puzzle.gameMode == modePlay || puzzle.gameMode == modeSolved) {
            clearPlayed(puzzle);
            changes |= enterMode(puzzle, modeDigits);
            changes.cells = true;
        }
        break;
    case cmdPlay:
        if (puzzle.gameMode == modeGrid)
            changes |= leaveGrid(puzzle);
        else if (puzzle.gameMode == modeDigits)
            changes |= startPlay(puzzle);
        break;
    case cmdClear: changes |= clear(puzzle); break;
    case cmdSolved: changes |= enterMode(puzzle, modeSolved); break;
    case cmdWalls: changes |= correctWalls(puzzle); break;
    default: break;
    }
    return changes;
}

Changes resetCandidates(PuzzleCore& puzzle)
{
    const Action action(puzzle);
    puzzle.pendingHint = {};
    if (puzzle.gameMode != modePlay)
        return {};
    Changes changes;
    if (puzzle.marksShown)
        changes |= clearCircles(puzzle);
    game_unit::resetOptions(puzzle.board);
    changes.cells = true;
    return changes;
}

// A placing hint that fills the last cell ends the game there: the solved
// message stays and nothing more is searched.
Changes pressHint(PuzzleCore& puzzle)
{
    if (puzzle.gameMode != modePlay)
        return {};
    const Action action(puzzle);
    Changes changes;
    if (puzzle.pendingHint) {
        changes |= carryOutHint(puzzle);
        if (puzzle.gameMode != modePlay)
            return changes;
    }
    if (const auto blocker = hintBlocker(puzzle))
        return changes |= noted(puzzle, blocker);
    const HintOffer next = searchHint(puzzle);
    if (next.hint)
        changes |= offer(puzzle, next);
    else if (next.solved)
        changes |= enterMode(puzzle, modeSolved);
    else
        changes |= say(puzzle, next.message);
    return changes;
}

Changes stepSize(PuzzleCore& puzzle, byte action)
{
    const Action one(puzzle);
    const game_unit::Board before = puzzle.board;
    puzzle.selCell = sizeStep(puzzle.board, action, puzzle.selCell);
    // Givens kept for a correction of the walls would land in other cells.
    if (puzzle.board.gridWidth != before.gridWidth || puzzle.board.gridHeight != before.gridHeight) {
        const int n = game_unit::cellCount(before);
        for (int c = 1; c <= n; ++c)
            if (before.cells[c].origin == 1)
                puzzle.board.cells[c].digit = puzzle.board.cells[c].origin = 0;
    }
    Changes changes;
    changes.board = true;
    changes.selection = true;
    return changes;
}

Changes startEmpty(PuzzleCore& puzzle)
{
    Changes changes = enterMode(puzzle, modeGrid);
    game_unit::setOuterWalls(puzzle.board);
    game_unit::clearCells(puzzle.board);
    puzzle.commit();
    changes.board = true;
    return changes;
}

}  // namespace puzzle_core
