// The checks of the open puzzle and their findings.
#include "puzzle_core/findings.h"

#include "puzzle_core/puzzle_core.h"
#include "translations/texts.h"

#include <QStringList>

#include "mistyped_givens.h"
#include "model_load.h"

namespace puzzle_core {

namespace {

// Givens always agree (the solution is theirs), so only played digits are
// found. A wrong digit strikes its own digit from the neighbours that should
// hold it, so wrong digits are looked for first: they are the cause.
byte firstWrongDigit(const game_unit::Board& board, const SolutionDigits& solution)
{
    // Cells count from 1, which leaves 0 free to mean that no cell was found.
    const int n = game_unit::cellCount(board);
    for (int c = 1; c <= n; ++c)
        if (board.cells[c].digit != 0 && board.cells[c].digit != solution[c])
            return static_cast<byte>(c);
    return 0;
}

// Only empty cells: a filled cell's candidates are its digit alone.
byte firstLostCandidate(const game_unit::Board& board, const SolutionDigits& solution)
{
    const int n = game_unit::cellCount(board);
    // Digit d is bit d of the options: solution digit 3 is tested with 1 << 3 = 8.
    for (int c = 1; c <= n; ++c)
        if (board.cells[c].digit == 0 && !(board.cells[c].options & (1 << solution[c])))
            return static_cast<byte>(c);
    return 0;
}

// Message, circle and cursor on one cell, as the check points at cells.
Finding pointAt(byte cell, const QString& text)
{
    return Finding{text, {cell}, cell};
}

}  // namespace

// With 5 columns, cell 13 gives 13 / 5 + 1 = 3 and 13 % 5 + 1 = 4, so "rij 3 kolom 4". An empty
// list gives an empty text.
QString placeNames(const std::vector<int>& cells, int cols)
{
    constexpr std::size_t named = 3;
    QStringList names;
    for (std::size_t i = 0; i < cells.size() && i < named; ++i)
        names << Texts::tr("rij %1 kolom %2").arg(cells[i] / cols + 1).arg(cells[i] % cols + 1);
    const QString joined = names.join(QStringLiteral(", "));
    // Exactly three cells are all named and get no count; five cells give three names and "en nog
    // 2".
    if (cells.size() > named)
        return Texts::tr("%1 en nog %2").arg(joined, QString::number(cells.size() - named));
    return joined;
}

std::optional<Finding> checkFinding(const game_unit::Board& board)
{
    // One number packs the whole outcome: 0 when nothing was found, else a cell or group in the
    // low byte, with flag and digit bits above it.
    const std::uint16_t result = game_unit::checkPuzzle(board);
    if (result == 0)
        return std::nullopt;
    // This is a cell number when checkEmptyCell is set and a group number otherwise, so the flag
    // must be tested before it is used.
    const auto low = static_cast<byte>(result & 0xFF);
    if (result & game_unit::checkEmptyCell)
        return Finding{Texts::tr("geen opties in veld "), {low}, 0};
    // Otherwise a group misses a digit.
    const auto missing = static_cast<byte>((result & 0x3F00) >> 8);
    Finding finding{Texts::tr("optie %1 mist in groep ").arg(game_unit::firstOption(missing)), {}, 0};
    const int n = game_unit::cellCount(board);
    // The whole group is circled, because the digit is missing from the group and not from one
    // cell.
    for (int c = 1; c <= n; ++c)
        if (board.cells[c].group == low)
            finding.circles.push_back(static_cast<byte>(c));
    return finding;
}

std::optional<Finding> noSolutionFinding(SolutionCache& known, const game_unit::Board& board)
{
    // Only a certain "none" goes on from here; every other answer lets the puzzle pass. It also
    // keeps the search for suspects to boards already known to have no solution.
    if (solutionCount(known, board) != SolutionCount::none)
        return std::nullopt;
    const solver::SuspectResult suspects = solver::findSuspects(solver::puzzleFromBoard(board));
    // Here no given is to blame, so the finding has a message without circles.
    if (suspects.verdict == solver::SuspectVerdict::regionsBlocked)
        return Finding{Texts::tr("geen oplossing, ook zonder cijfers: controleer de groepen"), {}, 0};
    Finding finding{Texts::tr("geen oplossing: controleer de gegeven cijfers"), {}, 0};
    // The solver counts cells from 0 and the board from 1: suspect 0 is circled as cell 1.
    for (int c : suspects.cells)
        finding.circles.push_back(static_cast<byte>(c + 1));
    return finding;
}

std::optional<Finding> severalSolutionsFinding(SolutionCache& known, const game_unit::Board& board)
{
    if (solutionCount(known, board) != SolutionCount::several)
        return std::nullopt;
    // A warning about the puzzle as a whole, so it circles nothing and leaves the selection alone.
    return Finding{Texts::tr("let op: deze puzzel heeft meer dan één oplossing"), {}, 0};
}

std::optional<Finding> disagreementFinding(SolutionCache& known, const game_unit::Board& board)
{
    // A null pointer means there is no single solution to compare with, and then no digit can be
    // called wrong.
    const SolutionDigits* solution = uniqueSolution(known, board);
    if (solution == nullptr)
        return std::nullopt;
    if (const byte cell = firstWrongDigit(board, *solution))
        return pointAt(cell, Texts::tr("fout: dit cijfer klopt niet"));
    if (const byte cell = firstLostCandidate(board, *solution))
        return pointAt(cell, Texts::tr("fout: de juiste optie is hier weggestreept"));
    return std::nullopt;
}

// Circles are added to the ones already there; taking old ones away is left to clearCircles. A
// cursor of 0 must not be copied, as it would take the selection away.
void note(PuzzleCore& puzzle, const Finding& finding)
{
    puzzle.message = finding.message;
    circle(puzzle, finding.circles);
    if (finding.cursor != 0)
        puzzle.selCell = finding.cursor;
}

Changes noted(PuzzleCore& puzzle, const std::optional<Finding>& finding)
{
    Changes changes;
    if (!finding)
        return changes;
    note(puzzle, *finding);
    changes.message = true;
    // note returns nothing, so the report is built from the finding itself and has to match what
    // note sets.
    changes.circled = finding->circles;
    changes.selection = finding->cursor != 0;
    return changes;
}

Changes circle(PuzzleCore& puzzle, const std::vector<byte>& cells)
{
    for (byte c : cells) {
        puzzle.marked[c] = 1;
        // Set inside the loop, so that an empty list does not claim that circles are shown.
        puzzle.marksShown = true;
    }
    Changes changes;
    changes.circled = cells;
    return changes;
}

Changes clearCircles(PuzzleCore& puzzle)
{
    Changes changes;
    const int n = game_unit::cellCount(puzzle.board);
    for (int c = 1; c <= n; ++c)
        if (puzzle.marked[c]) {
            // Only cells that had a circle are reported, which keeps the repaint to those cells.
            puzzle.marked[c] = 0;
            changes.painted.push_back(static_cast<byte>(c));
        }
    puzzle.marksShown = false;
    return changes;
}

Changes say(PuzzleCore& puzzle, const QString& text)
{
    puzzle.message = text;
    Changes changes;
    changes.message = true;
    return changes;
}

}  // namespace puzzle_core
