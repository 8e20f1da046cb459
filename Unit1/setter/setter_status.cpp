// The live count behind the setter's status: one worker run at a time, the
// one for the givens shown; an older run is told to stop and its answer is
// dropped.
#include "Unit1/setter/setter_status.h"

#include "Unit1/TForm1.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/known_solution.h"
#include "Unit1/window_state.h"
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

namespace {

// Past this the count is left undecided; a board whose groups cannot be
// filled may otherwise keep the solver busy without end.
constexpr std::chrono::seconds countBudget{2};

// The level only goes with one solution: the rules cannot finish a puzzle
// that has none or several.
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
    const solver::Level level = solver::levelOf(solver::grade(p));
    return Texts::tr("uniek, niveau %1").arg(translated(solver::levelName(level)));
}

StatusWork work = statusOf;

// The worker reads its own copy of the puzzle and the flag it shares, so a
// run that outlives the window or its successor leaves nothing dangling.
struct Run {
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    QPointer<QFutureWatcher<QString>> watcher;
};

bool following = false;
solver::Puzzle followed;
std::unique_ptr<Run> running;
QString status;

// Tells the worker to stop (a finished one has nothing left to stop) and
// drops its answer.
void endRun()
{
    if (!running)
        return;
    *running->cancel = true;
    if (running->watcher) {
        running->watcher->disconnect();
        running->watcher->deleteLater();
    }
    running.reset();
}

void finish()
{
    status = running->watcher->result();
    endRun();
    showChangedState();
}

void start(const solver::Puzzle& p)
{
    status = Texts::tr("telt...");
    running = std::make_unique<Run>();
    auto* watcher = new QFutureWatcher<QString>(Form1);
    running->watcher = watcher;
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, finish);
    watcher->setFuture(QtConcurrent::run([p, flag = running->cancel, run = work] { return run(p, *flag); }));
}

}  // namespace

void followGivens()
{
    if (gameMode != modeDigits) {
        stopFollowingGivens();
        return;
    }
    const solver::Puzzle p = solver::puzzleFromBoard(board);
    if (following && sameGivensAndGroups(p, followed))
        return;
    endRun();
    following = true;
    followed = p;
    status.clear();
    if (groupsBuilt(p))
        start(p);
}

void followGivensQuietly()
{
    stopFollowingGivens();
    if (gameMode != modeDigits)
        return;
    following = true;
    followed = solver::puzzleFromBoard(board);
}

void recountSetterStatus()
{
    if (status.isEmpty())
        return;
    const solver::Puzzle p = followed;
    endRun();
    start(p);
    showChangedState();
}

QString setterStatus()
{
    return status;
}

void stopFollowingGivens()
{
    endRun();
    following = false;
    status.clear();
}

void setStatusWork(StatusWork replacement)
{
    work = replacement ? std::move(replacement) : StatusWork(statusOf);
}

}  // namespace unit1
