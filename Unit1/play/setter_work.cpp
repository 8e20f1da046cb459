// One setter search at a time on a worker thread, for the givens shown.
#include "Unit1/play/setter_work.h"

#include "Unit1/TForm1.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "puzzle_core/known_solution.h"
#include "solver/model_load.h"
#include "translations/texts.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>

namespace unit1 {

// The worker reads its own copy of the givens and the flag it shares, so a
// search that outlives the window or its successor leaves nothing dangling.
struct SetterSearchRun {
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    QPointer<QFutureWatcher<SetterOutcome>> watcher;
    solver::Puzzle givens;
    SetterAnswer answer;

    // A search the window no longer waits for stops.
    ~SetterSearchRun() { *cancel = true; }
};

namespace {

QString workingText()
{
    return Texts::tr("rekent...");
}

// The message that said it was working goes with the search; one put there
// since stays.
void endRun(TForm1& form)
{
    std::shared_ptr<SetterSearchRun>& running = form.state.setterSearch;
    if (!running)
        return;
    *running->cancel = true;
    if (running->watcher) {
        running->watcher->disconnect();
        running->watcher->deleteLater();
    }
    running.reset();
    form.unsetCursor();
    if (form.state.puzzle.message == workingText())
        setMsg(form, QString());
}

void finish(TForm1& form)
{
    const std::shared_ptr<SetterSearchRun> run = form.state.setterSearch;
    const SetterOutcome outcome = run->watcher->result();
    endRun(form);
    run->answer(form, run->givens, outcome);
}

}  // namespace

void runSetterSearch(TForm1& form, const solver::Puzzle& givens, SetterSearch search, SetterAnswer answer)
{
    endRun(form);
    auto run = std::make_shared<SetterSearchRun>();
    run->givens = givens;
    run->answer = std::move(answer);
    form.state.setterSearch = run;
    form.setCursor(Qt::BusyCursor);
    setMsg(form, workingText());
    auto* watcher = new QFutureWatcher<SetterOutcome>(&form);
    run->watcher = watcher;
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [&form] { finish(form); });
    watcher->setFuture(QtConcurrent::run([givens, flag = run->cancel, search = std::move(search)] {
        solver::SolveOptions budget;
        budget.timeLimit = setterBudget;
        budget.cancel = flag.get();
        return search(givens, budget);
    }));
}

void endStaleSetterSearch(TForm1& form)
{
    const std::shared_ptr<SetterSearchRun>& running = form.state.setterSearch;
    if (!running)
        return;
    if (form.state.puzzle.gameMode != modeDigits
        || !puzzle_core::sameGivensAndGroups(solver::puzzleFromBoard(form.state.puzzle.board), running->givens))
        endRun(form);
}

bool setterSearchRunning(const TForm1& form)
{
    return form.state.setterSearch != nullptr;
}

}  // namespace unit1
