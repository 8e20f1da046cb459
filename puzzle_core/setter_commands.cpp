// The setter's commands on the open puzzle and the answers to their
// searches.
#include "puzzle_core/setter_commands.h"

#include "puzzle_core/findings.h"
#include "puzzle_core/input_commands.h"
#include "puzzle_core/known_solution.h"
#include "puzzle_core/puzzle_core.h"
#include "translations/texts.h"

#include "model_load.h"

namespace puzzle_core {

namespace {

// The answer for the counts a command has nothing to show for: none names
// the suspect givens as the check does; `one` and `several` name what the
// command needs instead.
Changes reportCount(PuzzleCore& puzzle, solver::SolutionCount count, const QString& one, const QString& several)
{
    switch (count) {
    case solver::SolutionCount::none:
        // The finding is preferred because it can point at cells; the plain message below serves
        // when the check has none to give.
        if (const auto finding = noSolutionFinding(puzzle.knownSolution, puzzle.board))
            return noted(puzzle, finding);
        return say(puzzle, Texts::tr("geen oplossing: controleer de gegeven cijfers"));
    case solver::SolutionCount::one: return say(puzzle, one);
    case solver::SolutionCount::several: return say(puzzle, several);
    case solver::SolutionCount::undecided: return say(puzzle, Texts::tr("onbeslist: het zoeken duurde te lang"));
    }
    // Reached only by a value outside the four enumerators; nothing changes then.
    return {};
}

// One entry for each cell, counted from 0 as in solver::Puzzle, not from 1 as on the board. Digit
// 0 means the view adds none, so callers fill in just the cells they have something to show for.
SetterView emptyView(int cells)
{
    SetterView view;
    view.looks.assign(std::size_t(cells), CellLook::asShown);
    view.digits.assign(std::size_t(cells), 0);
    return view;
}

QString severalFirst()
{
    return Texts::tr("meer oplossingen: zet eerst een cijfer erbij");
}

// "1 cijfer", "3 cijfers": the number of givens a message names.
QString digitCount(int n)
{
    // The macro only marks the words for translation and hands them on untranslated;
    // translatedCount receives both forms with the number.
    return translatedCount(static_cast<unsigned long long>(n), QT_TRANSLATE_NOOP("brokkel", "cijfer"),
                           QT_TRANSLATE_NOOP("brokkel", "cijfers"));
}

// The view first, then its message.
Changes shown(PuzzleCore& puzzle, SetterView view, const QString& message)
{
    Changes changes = showView(puzzle, std::move(view));
    changes |= say(puzzle, message);
    return changes;
}

}  // namespace

// `givens` is filled only on the last path. Each refusal leaves it empty and puts its message in
// `changes`, so a caller must test `givens` before it starts a search.
SetterGivens setterGivens(PuzzleCore& puzzle)
{
    SetterGivens result;
    if (puzzle.gameMode != modeDigits) {
        result.changes = say(puzzle, Texts::tr("alleen bij cijfers invoeren: klik cijfers"));
        return result;
    }
    if (puzzle.marksShown)
        result.changes = clearCircles(puzzle);
    solver::Puzzle p = solver::puzzleFromBoard(puzzle.board);
    if (!groupsBuilt(p)) {
        // Merged with |=, since `changes` may already hold the cleared circles, which the window
        // still has to redraw.
        result.changes |= say(puzzle, Texts::tr("maak eerst de groepen"));
        return result;
    }
    result.givens = std::move(p);
    return result;
}

// Givens look as they are; every other cell shows the first solution's
// digit, or the second's where they differ.
Changes showDifference(PuzzleCore& puzzle, const solver::Puzzle& p, const solver::SetterAnalysis& a)
{
    // Past this test both `first` and `second` can be read. The text for several is left empty
    // because that count does not get here.
    if (a.count != solver::SolutionCount::several)
        return reportCount(puzzle, a.count, Texts::tr("één oplossing: er is geen verschil"), {});
    SetterView view = emptyView(p.cellCount());
    for (int c = 0; c < p.cellCount(); ++c) {
        if (p.givens[c] != 0)
            continue;
        const bool differs = a.first[c] != a.second[c];
        view.digits[c] = differs ? a.second[c] : a.first[c];
        // `agreed` is tested first and comes from the analysis: two solutions with the same digit
        // do not prove that further ones share it. With 2 and 4 the cell shows 4 as differing;
        // with 3 and 3 it shows 3, as agreed or merely as part of the solution.
        view.looks[c] = a.agreed[c] != 0 ? CellLook::agreed : differs ? CellLook::differs : CellLook::solution;
    }
    return shown(puzzle, std::move(view),
                 Texts::tr("twee oplossingen: blauw waar ze verschillen, groen waar elke oplossing gelijk is"));
}

Changes showProposal(PuzzleCore& puzzle, const solver::Puzzle& p, const solver::SetterAnalysis& a)
{
    if (a.count != solver::SolutionCount::several || a.proposal.cell < 0)
        return reportCount(puzzle, a.count, Texts::tr("al uniek: er hoeft geen cijfer bij"), {});
    SetterView view = emptyView(p.cellCount());
    view.looks[a.proposal.cell] = CellLook::proposed;
    view.digits[a.proposal.cell] = a.proposal.digit;
    // Kept apart from the looks and digits so that placeProposal can find the proposal when the
    // command is given again.
    view.proposedCell = a.proposal.cell;
    view.proposedDigit = a.proposal.digit;
    return shown(puzzle, std::move(view),
                 Texts::tr("voorstel: een %1 in het gele vakje, dan %2; nog eens om het te zetten")
                     .arg(a.proposal.digit)
                     .arg(a.proposal.settles ? Texts::tr("uniek") : Texts::tr("minder oplossingen")));
}

Changes showRemovable(PuzzleCore& puzzle, const solver::Puzzle& p, const solver::SetterAnalysis& a)
{
    if (a.count != solver::SolutionCount::one)
        return reportCount(puzzle, a.count, {}, severalFirst());
    if (a.redundant.empty())
        return say(puzzle, Texts::tr("minimaal: geen gegeven cijfer kan weg"));
    SetterView view = emptyView(p.cellCount());
    // Each of these givens can go on its own, as the message says; that does not mean they can all
    // go together.
    for (int c : a.redundant) {
        view.looks[c] = CellLook::removable;
        view.digits[c] = p.givens[c];
    }
    return shown(puzzle, std::move(view),
                 a.redundant.size() == 1
                     ? Texts::tr("oranje: dit cijfer kan weg, de oplossing blijft uniek")
                     : Texts::tr("oranje: elk van deze %1 cijfers kan weg, de oplossing blijft uniek").arg(a.redundant.size()));
}

// Givens go first; those the symmetry adds are the solution's digits, so
// they are candidates once the others are placed.
Changes takeMinimal(PuzzleCore& puzzle, const solver::Puzzle& minimal, const solver::MinimizeResult& result)
{
    if (result.count != solver::SolutionCount::one)
        return reportCount(puzzle, result.count, {}, severalFirst());
    // Opened after the refusal above, so that only a real change gets here. The removals and
    // additions become one step of the history, and undo brings all the givens back at once.
    const Action action(puzzle);
    game_unit::Board& board = puzzle.board;
    int removed = 0;
    for (int c = 0; c < minimal.cellCount(); ++c) {
        // The solver counts cells from 0 and the board from 1: a given in board cell 1 goes when
        // minimal.givens[0] is 0. Only cells of origin 1 are cleared and counted.
        if (board.cells[c + 1].origin == 1 && minimal.givens[c] == 0) {
            game_unit::clearCell(board, byte(c + 1));
            ++removed;
        }
    }
    // Givens already on the board are skipped, so this places only what is missing, as a given
    // (origin 1).
    for (int c = 0; c < minimal.cellCount(); ++c)
        if (minimal.givens[c] != 0 && board.cells[c + 1].origin != 1)
            game_unit::placeDigit(board, byte(c + 1), minimal.givens[c], 1);
    // Both counts must be 0 for "al minimaal". With 3 removed and 1 mirrored the message names 3
    // digits taken away, and the next step appends the 1 added.
    QString message = removed == 0 && result.mirrored == 0
                          ? Texts::tr("al minimaal: geen gegeven cijfer kan weg")
                          : Texts::tr("%1 weggehaald; de oplossing blijft uniek").arg(digitCount(removed));
    if (result.mirrored > 0)
        message += Texts::tr("; %1 uit de oplossing toegevoegd voor de symmetrie").arg(digitCount(result.mirrored));
    if (result.ladderBefore != solver::GradeOutcome::solved)
        message += Texts::tr("; de hints maakten de puzzel al niet af");
    Changes changes;
    changes.cells = true;
    changes |= say(puzzle, message);
    return changes;
}

// The check that placing runs may still name a finding instead of the
// message.
std::optional<Changes> placeProposal(PuzzleCore& puzzle)
{
    const SetterView* view = fittingView(puzzle);
    // An empty result means nothing was placed or changed, which differs from a Changes with
    // nothing set; the caller can then look for a proposal instead.
    if (view == nullptr || view->proposedCell < 0)
        return std::nullopt;
    // Cell and digit are copied out here because endView resets the setter view, after which
    // `view` must not be read. The 1 added turns the solver's cell 0 into the board's cell 1.
    const auto cell = byte(view->proposedCell + 1);
    const byte digit = view->proposedDigit;
    // Keeps the commands below to one step of the history, even where one of them commits by
    // itself.
    const Action action(puzzle);
    Changes changes = endView(puzzle);
    changes |= say(puzzle, Texts::tr("voorgesteld cijfer gezet"));
    changes |= placeDigit(puzzle, cell, digit);
    return changes;
}

Changes showView(PuzzleCore& puzzle, SetterView view)
{
    puzzle.setterView = madeForNow(puzzle, std::move(view));
    Changes changes;
    changes.board = true;
    return changes;
}

Changes endView(PuzzleCore& puzzle)
{
    Changes changes;
    // Without a view nothing is reported as changed, so this may be called at any time without a
    // needless redraw.
    if (!puzzle.setterView)
        return changes;
    puzzle.setterView.reset();
    changes.board = true;
    return changes;
}

Changes endStaleView(PuzzleCore& puzzle)
{
    return staleView(puzzle) ? endView(puzzle) : Changes{};
}

Changes setStatus(PuzzleCore& puzzle, const QString& status)
{
    // The status is reported as a change of the caption; the message line stays as it is.
    puzzle.setterStatus = status;
    Changes changes;
    changes.caption = true;
    return changes;
}

}  // namespace puzzle_core
