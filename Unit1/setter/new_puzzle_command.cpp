// The new-puzzle command: its dialog, generation on a worker thread with a
// busy cursor and a cancel button, and the puzzle's arrival.
#include "Unit1/setter/new_puzzle_command.h"

#include "Unit1/TForm1.h"
#include "Unit1/history/puzzle_replace.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "platform/command_dialogs.h"
#include "solver/level_names.h"
#include "solver/model_load.h"
#include "translations/texts.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>

namespace unit1 {

// A generation under way. The worker reads only its options and the cancel
// flag, which it shares, so that a window closed meanwhile leaves it
// nothing dangling; everything else stays on the user-interface thread.
struct NewPuzzleRun {
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    QPointer<QFutureWatcher<solver::GenerateResult>> watcher;
    QPointer<QProgressDialog> progress;
    QString level;
    std::uint64_t seed = 0;
    // The puzzle and mode the user agreed to give up; changes made while the
    // window stayed usable are asked about again when the new one arrives.
    game_unit::Board agreedBoard;
    byte agreedMode = 0;
    // The window that shows the busy cursor meanwhile.
    QPointer<QWidget> busy;

    // A generation the window no longer waits for stops, whoever drops it:
    // its progress window goes at once (a question that follows must not
    // sit under it), and the busy cursor with it.
    ~NewPuzzleRun()
    {
        *cancel = true;
        if (watcher) {
            watcher->disconnect();
            watcher->deleteLater();
        }
        if (progress) {
            progress->hide();
            progress->deleteLater();
        }
        if (busy)
            busy->unsetCursor();
    }
};

namespace {

const auto& levels = solver::levelNames;
constexpr int levelCount = static_cast<int>(std::size(solver::levelNames));

// The techniques offered start at rule 3: every puzzle needs rules 1 and 2.
constexpr int firstOfferedRule = 3;

// The ladder's rule of a technique offered (by index); 0 for none.
int neededRuleOf(int technique)
{
    return technique <= 0 ? 0 : technique + firstOfferedRule - 1;
}

QStringList techniqueNames()
{
    QStringList names{Texts::tr("niets bijzonders")};
    for (int rule = firstOfferedRule; rule <= solver::ruleCount; ++rule)
        names << translated(solver::ruleName(rule));
    return names;
}

// The techniques offered are all known, so a reason is always the level's
// limit.
QString techniqueOutOfReach(int level, int technique)
{
    const solver::Level chosen = levels[std::clamp(level, 0, levelCount - 1)].level;
    const int rule = neededRuleOf(technique);
    if (solver::neededRuleOutOfReach(chosen, rule).empty())
        return QString();
    return translated(solver::ruleAboveLevel)
        .arg(translated(solver::levelName(chosen)), translated(solver::ruleName(rule)));
}

// The window is itself again: no progress, no busy cursor, no run. The
// worker of a cancelled run may still be busy; its result is dropped with
// the watcher.

void finish(TForm1& form)
{
    NewPuzzleState& newPuzzle = form.state.newPuzzle;
    const solver::GenerateResult result = newPuzzle.running->watcher->result();
    const QString level = newPuzzle.running->level;
    const std::uint64_t seed = newPuzzle.running->seed;
    const bool asked = newPuzzle.running->agreedBoard == form.state.puzzle.board
                       && newPuzzle.running->agreedMode == form.state.puzzle.gameMode;
    newPuzzle.running.reset();
    if (!result.ok) {
        setMsg(form, Texts::tr("geen puzzel gevonden: %1, seed %2; probeer een andere seed").arg(level).arg(seed));
        return;
    }
    IncomingPuzzle incoming;
    incoming.arrival = arrivalOf(form.state.puzzle.board, result.puzzle, modePlay, {});
    incoming.note = Texts::tr("(%1, seed %2)").arg(level).arg(seed);
    incoming.asked = asked;
    replacePosition(form, incoming);
}

}  // namespace

void startNewPuzzle(TForm1& form)
{
    NewPuzzleState& newPuzzle = form.state.newPuzzle;
    if (newPuzzle.running)
        return;
    platform::NewPuzzleChoice start = newPuzzle.lastChoice;
    start.width = form.state.puzzle.board.gridWidth;
    start.height = form.state.puzzle.board.gridHeight;
    const auto levelOutOfReach = [](int width, int height, int level) {
        return translated(
            solver::levelOutOfReach(height, width, levels[std::clamp(level, 0, levelCount - 1)].level).c_str());
    };
    const bool large = form.state.puzzle.options.largeGroups;
    const auto choice = form.seams.newPuzzleAsker(
        &form, start, {levelNames(), levelOutOfReach, techniqueNames(), techniqueOutOfReach, large});
    if (!choice)
        return;
    newPuzzle.lastChoice = *choice;
    newPuzzle.lastChoice.seed.reset();
    if (!mayDiscardChanges(form))
        return;
    const std::uint64_t seed = choice->seed ? *choice->seed : QRandomGenerator::global()->bounded(1000000000u);
    const int level = std::clamp(choice->level, 0, levelCount - 1);
    newPuzzle.running = std::make_shared<NewPuzzleRun>();
    newPuzzle.running->level = translated(levels[level].name);
    newPuzzle.running->seed = seed;
    newPuzzle.running->agreedBoard = form.state.puzzle.board;
    newPuzzle.running->agreedMode = form.state.puzzle.gameMode;
    solver::GenerateOptions options = generateOptions(choice->width, choice->height, level, seed);
    options.symmetric = choice->symmetric;
    options.neededRule = neededRuleOf(choice->technique);
    options.largestGroup = large ? game_unit::groupLimit(choice->largestGroup) : game_unit::smallGroups;
    options.cancel = newPuzzle.running->cancel.get();

    auto* progress =
        new QProgressDialog(Texts::tr("Nieuwe puzzel wordt gemaakt..."), Texts::tr("Annuleren"), 0, 0, &form);
    progress->setWindowTitle(Texts::tr("Nieuwe puzzel"));
    // Not modal: the window stays usable while the worker runs.
    progress->setWindowModality(Qt::NonModal);
    progress->setMinimumDuration(300);
    progress->setValue(0);
    QObject::connect(progress, &QProgressDialog::canceled, progress, [&form] { cancelNewPuzzle(form); });
    newPuzzle.running->progress = progress;
    form.setCursor(Qt::BusyCursor);
    newPuzzle.running->busy = &form;
    auto* watcher = new QFutureWatcher<solver::GenerateResult>(&form);
    newPuzzle.running->watcher = watcher;
    QObject::connect(watcher, &QFutureWatcherBase::finished, &form, [&form] { finish(form); });
    // The task holds the flag that `options` points to for as long as it runs.
    watcher->setFuture(QtConcurrent::run(
        [options, flag = newPuzzle.running->cancel] { return solver::generate(options); }));
}

QStringList levelNames()
{
    QStringList names;
    for (const solver::LevelName& level : levels)
        names << translated(level.name);
    return names;
}

solver::GenerateOptions generateOptions(int width, int height, int level, std::uint64_t seed)
{
    solver::GenerateOptions options;
    options.cols = width;
    options.rows = height;
    options.seed = seed;
    options.level = levels[std::clamp(level, 0, levelCount - 1)].level;
    return options;
}

bool newPuzzleRunning(TForm1& form)
{
    return form.state.newPuzzle.running != nullptr;
}

void cancelNewPuzzle(TForm1& form)
{
    if (!form.state.newPuzzle.running)
        return;
    form.state.newPuzzle.running.reset();
    setMsg(form, Texts::tr("nieuwe puzzel geannuleerd"));
}

}  // namespace unit1
