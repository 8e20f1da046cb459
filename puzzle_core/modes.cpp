// Mode changes of the open puzzle.
#include "puzzle_core/modes.h"

#include "puzzle_core/puzzle_core.h"
#include "translations/texts.h"

#include <algorithm>
#include <vector>

namespace puzzle_core {

namespace {

// Dutch keeps "hints" after a count of one, as the program always has; the
// text for exactly one is a key of its own, so that English says "1 hint".
QString solvedText(int hints)
{
    if (hints == 0)
        return Texts::tr("Puzzel is opgelost. Gefeliciteerd !");
    if (hints == 1)
        return Texts::tr("Puzzel is opgelost. Gefeliciteerd ! (1 hints)");
    return Texts::tr("Puzzel is opgelost. Gefeliciteerd ! (%1 hints)").arg(hints);
}

}  // namespace

ModeEntry modeEntry(const PuzzleCore& puzzle, byte m)
{
    switch (m) {
    case modeGrid: {
        // This reads the mode being left, so it must run before the new mode is stored, as
        // enterModeOnly does. With cell 7 selected in grid mode, entering grid again gives 0 and
        // the cursor stays; coming from digits mode it gives 1.
        const bool keeps = puzzle.gameMode == modeGrid && puzzle.selCell != 0;
        return {keeps ? byte{0} : byte{1}, Texts::tr("teken lijnen, klik DIGIT")};
    }
    case modeDigits: return {1, Texts::tr("cijfers toevoegen(?), klik PLAY")};
    case modePlay: return {0, Texts::tr("zoek oplossing..")};
    case modeSolved:
        return {0, solvedText(puzzle.hintCount)};
    // The empty message is never shown: enterModeOnly returns for modes above solved before it
    // uses the entry.
    default: return {};
    }
}

std::optional<Finding> buildGroups(PuzzleCore& puzzle)
{
    const game_unit::TGroupResult result = game_unit::makeGroups(puzzle.board);
    switch (result.kind) {
    case game_unit::groupsOk:
        // Candidates are set up only for valid groups; either failure returns without them.
        game_unit::initOptions(puzzle.board);
        return std::nullopt;
    case game_unit::tooManyGroups: return Finding{Texts::tr("fout: teveel groepen"), {}, 0};
    default: {
        Finding finding{Texts::tr("fout: groep > 5"), {}, 0};
        const int n = game_unit::cellCount(puzzle.board);
        for (int c = 1; c <= n; ++c)
            if (puzzle.board.cells[c].group == result.badGroup)
                finding.circles.push_back(static_cast<byte>(c));
        return finding;
    }
    }
}

void keepGivensOnly(PuzzleCore& puzzle)
{
    game_unit::Board& board = puzzle.board;
    const int n = game_unit::cellCount(board);
    for (int c = 1; c <= n; ++c) {
        game_unit::TCell& cell = board.cells[c];
        // An origin other than 1 loses digit and origin together, so no cell is left with an
        // origin but no digit.
        if (cell.origin != 1)
            cell.digit = cell.origin = 0;
        cell.group = 0;
        cell.options = 0;
    }
    std::fill(puzzle.marked + 1, puzzle.marked + 1 + n, byte{0});
}

std::optional<Finding> settleKeptGivens(PuzzleCore& puzzle)
{
    game_unit::Board& board = puzzle.board;
    const int n = game_unit::cellCount(board);
    bool kept = false;
    std::vector<int> dropped;
    for (int c = 1; c <= n; ++c) {
        game_unit::TCell& cell = board.cells[c];
        if (cell.digit == 0)
            continue;
        // The sizes are those of the new groups, so buildGroups must have succeeded first. A given
        // 4 in a group of three cells goes; a 3 there stays.
        if (cell.digit > board.groupSize[cell.group]) {
            cell.digit = cell.origin = 0;
            // Kept counting from 0 for placeNames; the circles below add the 1 back.
            dropped.push_back(c - 1);
        } else {
            kept = true;
        }
    }
    if (!kept && dropped.empty())
        return std::nullopt;
    // This follows the whole loop, so that a dropped digit no longer counts against its
    // neighbours' candidates.
    game_unit::resetOptions(board);
    if (dropped.empty())
        return checkFinding(board);
    // Dropped givens are reported in place of the check, which runs only when every given stayed.
    Finding finding{Texts::tr("cijfer weggelaten, groep te klein: %1").arg(placeNames(dropped, board.gridWidth)), {}, 0};
    for (const int cell : dropped)
        finding.circles.push_back(static_cast<byte>(cell + 1));
    return finding;
}

void clearDigits(PuzzleCore& puzzle, byte origin)
{
    const int n = game_unit::cellCount(puzzle.board);
    // Circles are found by the cells' origin, so they go before the digits of that origin are
    // taken away.
    for (int c = 1; c <= n; ++c)
        if (puzzle.board.cells[c].origin == origin)
            puzzle.marked[c] = 0;
    game_unit::clearDigits(puzzle.board, origin);
    puzzle.commit();
}

void clearPlayed(PuzzleCore& puzzle)
{
    // Holds back the commit inside clearDigits, which would otherwise record a position whose
    // candidates have not come back yet.
    const Action action(puzzle);
    clearDigits(puzzle, 2);
    game_unit::resetOptions(puzzle.board);
}

}  // namespace puzzle_core
