// The setter's commands in digits mode: where two solutions differ, the
// given that settles it, the givens that could go and a minimal set of
// givens. The search runs on a worker, on a copy of the givens within a
// budget; only placing the proposal and making the puzzle minimal change
// the board, each as one undoable change.
#include "Unit1/setter/setter_commands.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/board/setter_view.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/digit_entry.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/play/setter_status.h"
#include "Unit1/play/setter_work.h"
#include "Unit1/play/solution_report.h"
#include "Unit1/window_state.h"
#include "puzzle_core/known_solution.h"
#include "solver/model_load.h"
#include "solver/setter.h"
#include "translations/texts.h"

#include <optional>

namespace unit1 {

namespace {

// The givens shown, when the setter's commands can work on them; otherwise
// the message says why and nothing comes back.
std::optional<solver::Puzzle> givensToAnalyse(TForm1& form)
{
    if (form.state.puzzle.gameMode != modeDigits) {
        setMsg(form, Texts::tr("alleen bij cijfers invoeren: klik cijfers"));
        return std::nullopt;
    }
    if (form.state.puzzle.marksShown)
        clearMarks(form);
    solver::Puzzle p = solver::puzzleFromBoard(form.state.puzzle.board);
    if (!puzzle_core::groupsBuilt(p)) {
        setMsg(form, Texts::tr("maak eerst de groepen"));
        return std::nullopt;
    }
    return p;
}

// The answer for the counts a command has nothing to show for: none names
// the suspect givens as "zoek.." does; `one` and `several` name what the
// command needs instead.
void reportCount(TForm1& form, solver::SolutionCount count, const QString& one, const QString& several)
{
    switch (count) {
    case solver::SolutionCount::none:
        if (givensSolvable(form))
            setMsg(form, Texts::tr("geen oplossing: controleer de gegeven cijfers"));
        break;
    case solver::SolutionCount::one: setMsg(form, one); break;
    case solver::SolutionCount::several: setMsg(form, several); break;
    case solver::SolutionCount::undecided: setMsg(form, Texts::tr("onbeslist: het zoeken duurde te lang")); break;
    }
}

SetterView emptyView(int cells)
{
    SetterView view;
    view.looks.assign(std::size_t(cells), CellLook::asShown);
    view.digits.assign(std::size_t(cells), 0);
    return view;
}

// Runs the analysis of the givens shown, then `answer` with it.
void analyseThen(TForm1& form, const solver::Puzzle& p,
                 void (*answer)(TForm1&, const solver::Puzzle&, const solver::SetterAnalysis&))
{
    runSetterSearch(
        form, p,
        [](const solver::Puzzle& givens, const solver::SolveOptions& budget) {
            return SetterOutcome{solver::analyse(givens, budget), {}, {}};
        },
        [answer](TForm1& f, const solver::Puzzle& givens, const SetterOutcome& outcome) {
            answer(f, givens, outcome.analysis);
        });
}

// Givens look as they are; every other cell shows the first solution's
// digit, or the second's where they differ.
void showDifferenceOf(TForm1& form, const solver::Puzzle& p, const solver::SetterAnalysis& a)
{
    if (a.count != solver::SolutionCount::several) {
        reportCount(form, a.count, Texts::tr("één oplossing: er is geen verschil"), {});
        return;
    }
    SetterView view = emptyView(p.cellCount());
    for (int c = 0; c < p.cellCount(); ++c) {
        if (p.givens[c] != 0)
            continue;
        const bool differs = a.first[c] != a.second[c];
        view.digits[c] = differs ? a.second[c] : a.first[c];
        view.looks[c] = a.agreed[c] != 0 ? CellLook::agreed : differs ? CellLook::differs : CellLook::solution;
    }
    showSetterView(form, std::move(view));
    setMsg(form, Texts::tr("twee oplossingen: blauw waar ze verschillen, groen waar elke oplossing gelijk is"));
}

void showProposal(TForm1& form, const solver::Puzzle& p, const solver::SetterAnalysis& a)
{
    if (a.count != solver::SolutionCount::several || a.proposal.cell < 0) {
        reportCount(form, a.count, Texts::tr("al uniek: er hoeft geen cijfer bij"), {});
        return;
    }
    SetterView view = emptyView(p.cellCount());
    view.looks[a.proposal.cell] = CellLook::proposed;
    view.digits[a.proposal.cell] = a.proposal.digit;
    view.proposedCell = a.proposal.cell;
    view.proposedDigit = a.proposal.digit;
    showSetterView(form, std::move(view));
    setMsg(form, Texts::tr("voorstel: een %1 in het gele vakje, dan %2; nog eens om het te zetten")
                     .arg(a.proposal.digit)
                     .arg(a.proposal.settles ? Texts::tr("uniek") : Texts::tr("minder oplossingen")));
}

QString severalFirst()
{
    return Texts::tr("meer oplossingen: zet eerst een cijfer erbij");
}

void showRemovableOf(TForm1& form, const solver::Puzzle& p, const solver::SetterAnalysis& a)
{
    if (a.count != solver::SolutionCount::one) {
        reportCount(form, a.count, {}, severalFirst());
        return;
    }
    if (a.redundant.empty()) {
        setMsg(form, Texts::tr("minimaal: geen gegeven cijfer kan weg"));
        return;
    }
    SetterView view = emptyView(p.cellCount());
    for (int c : a.redundant) {
        view.looks[c] = CellLook::removable;
        view.digits[c] = p.givens[c];
    }
    showSetterView(form, std::move(view));
    setMsg(form,
           Texts::tr("oranje: elk van deze %1 cijfers kan weg, de oplossing blijft uniek").arg(a.redundant.size()));
}

// Givens go first; those the symmetry adds are the solution's digits, so
// they are candidates once the others are placed. The answer comes after
// the command's own action ended, so it makes one of its own.
void takeMinimal(TForm1& form, const solver::Puzzle&, const SetterOutcome& outcome)
{
    const solver::MinimizeResult& result = outcome.minimized;
    if (result.count != solver::SolutionCount::one) {
        reportCount(form, result.count, {}, severalFirst());
        return;
    }
    const UserAction action(form);
    game_unit::Board& board = form.state.puzzle.board;
    int removed = 0;
    for (int c = 0; c < outcome.minimal.cellCount(); ++c) {
        if (board.cells[c + 1].origin == 1 && outcome.minimal.givens[c] == 0) {
            game_unit::clearCell(board, byte(c + 1));
            ++removed;
        }
    }
    for (int c = 0; c < outcome.minimal.cellCount(); ++c)
        if (outcome.minimal.givens[c] != 0 && board.cells[c + 1].origin != 1)
            game_unit::placeDigit(board, byte(c + 1), outcome.minimal.givens[c], 1);
    paintAll(form);
    QString message = removed == 0 && result.mirrored == 0
                          ? Texts::tr("al minimaal: geen gegeven cijfer kan weg")
                          : Texts::tr("%1 cijfers weggehaald; de oplossing blijft uniek").arg(removed);
    if (result.mirrored > 0)
        message += Texts::tr("; %1 cijfers uit de oplossing toegevoegd voor de symmetrie").arg(result.mirrored);
    if (result.ladderBefore != solver::GradeOutcome::solved)
        message += Texts::tr("; de hints maakten de puzzel al niet af");
    setMsg(form, message);
}

}  // namespace

void showDifference(TForm1& form)
{
    if (const auto p = givensToAnalyse(form))
        analyseThen(form, *p, showDifferenceOf);
}

// A second press on the proposal shown places it; the check that placing
// runs may still name a finding instead.
void proposeGiven(TForm1& form)
{
    if (const SetterView* view = shownSetterView(form); view != nullptr && view->proposedCell >= 0) {
        const auto cell = byte(view->proposedCell + 1);
        const byte digit = view->proposedDigit;
        endSetterView(form);
        setMsg(form, Texts::tr("voorgesteld cijfer gezet"));
        giveDigit(form, cell, digit);
        return;
    }
    if (const auto p = givensToAnalyse(form))
        analyseThen(form, *p, showProposal);
}

void showRemovable(TForm1& form)
{
    if (const auto p = givensToAnalyse(form))
        analyseThen(form, *p, showRemovableOf);
}

void makeMinimal(TForm1& form, bool symmetric)
{
    const auto p = givensToAnalyse(form);
    if (!p)
        return;
    runSetterSearch(
        form, *p,
        [symmetric](const solver::Puzzle& givens, const solver::SolveOptions& budget) {
            SetterOutcome outcome;
            outcome.minimal = givens;
            outcome.minimized = solver::minimizeGivens(outcome.minimal, solver::MinimizeOptions{symmetric, true}, budget);
            return outcome;
        },
        takeMinimal);
}

}  // namespace unit1
