// The live count behind the setter's status: one worker run at a time, the
// one for the givens shown; an older run is told to stop and its answer is
// dropped.
#include "Unit1/play/setter_status.h"

#include "Unit1/TForm1.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "puzzle_core/known_solution.h"
#include "puzzle_core/setter_commands.h"
#include "solver/grade.h"
#include "solver/level_names.h"
#include "solver/model_load.h"
#include "solver/setter.h"
#include "translations/texts.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <chrono>
#include <memory>

namespace unit1 {

// The worker reads its own copy of the puzzle and the flag it shares, so a
// run that outlives the window or its successor leaves nothing dangling.
struct SetterStatusRun {
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    QPointer<QFutureWatcher<QString>> watcher;

    // A count the window no longer waits for stops.
    ~SetterStatusRun() { *cancel = true; }
};

namespace {

// Past this the count is left undecided; a board whose groups cannot be
// filled may otherwise keep the solver busy without end.
constexpr std::chrono::seconds countBudget{2};

// The level only goes with one solution: the rules cannot finish a puzzle
// that has none or several. The open puzzle's groups fit the window already,
// and the rules work on the groups it has, so the grading takes any up to
// nine cells.
QString statusOf(const solver::Puzzle& p, const std::atomic<bool>& cancel)
{
    solver::SolveOptions budget;
    budget.timeLimit = countBudget;
    budget.cancel = &cancel;
    switch (solver::countSolutions(p, budget)) {
    case solver::SolutionCount::none:
        return Texts::tr("geen oplossing");
    case solver::SolutionCount::several:
        return Texts::tr("meer oplossingen");
    case solver::SolutionCount::undecided:
        return Texts::tr("onbeslist");
    case solver::SolutionCount::one:
        break;
    }
    const solver::Level level = solver::levelOf(solver::grade(p, game_unit::largeGroups));
    return Texts::tr("uniek, niveau %1").arg(translated(solver::levelName(level)));
}

// Tells the worker to stop (a finished one has nothing left to stop) and
// drops its answer.
void endRun(TForm1& form)
{
    SetterStatusState& setter = form.state.setterStatus;
    if (!setter.running)
        return;
    *setter.running->cancel = true;
    if (setter.running->watcher) {
        setter.running->watcher->disconnect();
        setter.running->watcher->deleteLater();
    }
    setter.running.reset();
}

void finish(TForm1& form)
{
    const QString status = form.state.setterStatus.running->watcher->result();
    endRun(form);
    showChanges(form, puzzle_core::setStatus(form.state.puzzle, status));
}

void start(TForm1& form, const solver::Puzzle& p)
{
    SetterStatusState& setter = form.state.setterStatus;
    showChanges(form, puzzle_core::setStatus(form.state.puzzle, Texts::tr("telt...")));
    setter.running = std::make_shared<SetterStatusRun>();
    auto* watcher = new QFutureWatcher<QString>(&form);
    setter.running->watcher = watcher;
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [&form] { finish(form); });
    watcher->setFuture(
        QtConcurrent::run([p, flag = setter.running->cancel, run = setter.work ? setter.work : StatusWork(statusOf)] { return run(p, *flag); }));
}

}  // namespace

void followGivens(TForm1& form)
{
    SetterStatusState& setter = form.state.setterStatus;
    if (form.state.puzzle.gameMode != modeDigits) {
        stopFollowingGivens(form);
        return;
    }
    const solver::Puzzle p = solver::puzzleFromBoard(form.state.puzzle.board);
    if (setter.following && puzzle_core::sameGivensAndGroups(p, setter.followed))
        return;
    endRun(form);
    setter.following = true;
    setter.followed = p;
    showChanges(form, puzzle_core::setStatus(form.state.puzzle, {}));
    if (puzzle_core::groupsBuilt(p))
        start(form, p);
}

void followGivensQuietly(TForm1& form)
{
    stopFollowingGivens(form);
    if (form.state.puzzle.gameMode != modeDigits)
        return;
    form.state.setterStatus.following = true;
    form.state.setterStatus.followed = solver::puzzleFromBoard(form.state.puzzle.board);
}

void recountSetterStatus(TForm1& form)
{
    if (form.state.puzzle.setterStatus.isEmpty())
        return;
    const solver::Puzzle p = form.state.setterStatus.followed;
    endRun(form);
    start(form, p);
    showCaption(form);
}

void stopFollowingGivens(TForm1& form)
{
    endRun(form);
    form.state.setterStatus.following = false;
    showChanges(form, puzzle_core::setStatus(form.state.puzzle, {}));
}

}  // namespace unit1
