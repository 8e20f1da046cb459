// The setter's commands in digits mode: where two solutions differ, the
// given that settles it, the givens that could go and a minimal set of
// givens. The search runs on a worker, on a copy of the givens within a
// budget; only placing the proposal and making the puzzle minimal change
// the board, each as one undoable change.
#include "Unit1/setter/setter_commands.h"

#include "Unit1/TForm1.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/play/setter_work.h"
#include "Unit1/window_state.h"
#include "puzzle_core/setter_commands.h"
#include "solver/setter.h"

#include <optional>

namespace unit1 {

namespace {

// The givens shown, when the setter's commands can work on them; otherwise
// the message says why and nothing comes back.
std::optional<solver::Puzzle> givensToAnalyse(TForm1& form)
{
    puzzle_core::SetterGivens start = puzzle_core::setterGivens(form.state.puzzle);
    showChanges(form, start.changes);
    return std::move(start.givens);
}

// Runs the analysis of the givens shown, then shows what `answer` makes of
// it.
void analyseThen(TForm1& form, const solver::Puzzle& p,
                 puzzle_core::Changes (*answer)(puzzle_core::PuzzleCore&, const solver::Puzzle&,
                                                const solver::SetterAnalysis&))
{
    runSetterSearch(
        form, p,
        [](const solver::Puzzle& givens, const solver::SolveOptions& budget) {
            return SetterOutcome{solver::analyse(givens, budget), {}, {}};
        },
        [answer](TForm1& f, const solver::Puzzle& givens, const SetterOutcome& outcome) {
            showChanges(f, answer(f.state.puzzle, givens, outcome.analysis));
        });
}

}  // namespace

void showDifference(TForm1& form)
{
    if (const auto p = givensToAnalyse(form))
        analyseThen(form, *p, puzzle_core::showDifference);
}

// A second press on the proposal shown places it.
void proposeGiven(TForm1& form)
{
    if (const auto placed = puzzle_core::placeProposal(form.state.puzzle)) {
        showChanges(form, *placed);
        return;
    }
    if (const auto p = givensToAnalyse(form))
        analyseThen(form, *p, puzzle_core::showProposal);
}

void showRemovable(TForm1& form)
{
    if (const auto p = givensToAnalyse(form))
        analyseThen(form, *p, puzzle_core::showRemovable);
}

// The answer comes after the command's own action ended, so it makes one
// of its own.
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
        [](TForm1& f, const solver::Puzzle&, const SetterOutcome& outcome) {
            const UserAction action(f);
            showChanges(f, puzzle_core::takeMinimal(f.state.puzzle, outcome.minimal, outcome.minimized));
        });
}

}  // namespace unit1
