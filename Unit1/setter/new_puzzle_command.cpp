// The new-puzzle command: its dialog, generation on a worker thread with a
// busy cursor and a cancel button, and the puzzle's arrival.
#include "Unit1/setter/new_puzzle_command.h"

#include "Unit1/TForm1.h"
#include "Unit1/commands/window_commands.h"
#include "Unit1/files/puzzle_replace.h"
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

namespace {

const auto& levels = solver::levelNames;
constexpr int levelCount = static_cast<int>(std::size(solver::levelNames));

// A generation under way. The worker reads only its options and the cancel
// flag, which it shares, so that a window closed meanwhile leaves it
// nothing dangling; everything else stays on the user-interface thread.
struct Run {
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    QPointer<QFutureWatcher<solver::GenerateResult>> watcher;
    QPointer<QProgressDialog> progress;
    QString level;
    std::uint64_t seed = 0;
    // The puzzle and mode the user agreed to give up; changes made while the
    // window stayed usable are asked about again when the new one arrives.
    game_unit::Board agreedBoard;
    byte agreedMode = 0;
};

std::unique_ptr<Run> running;
platform::NewPuzzleChoice lastChoice;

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

// The window is itself again: no progress, no busy cursor, no run. The
// worker of a cancelled run may still be busy; its result is dropped with
// the watcher.
void endRun()
{
    if (running->watcher) {
        running->watcher->disconnect();
        running->watcher->deleteLater();
    }
    if (running->progress) {
        // Hidden at once: a question that follows must not sit under it.
        running->progress->hide();
        running->progress->deleteLater();
    }
    running.reset();
    Form1->unsetCursor();
}

void finish()
{
    const solver::GenerateResult result = running->watcher->result();
    const QString level = running->level;
    const std::uint64_t seed = running->seed;
    const bool asked = running->agreedBoard == board && running->agreedMode == gameMode;
    endRun();
    if (!result.ok) {
        setMsg(Texts::tr("geen puzzel gevonden: %1, seed %2; probeer een andere seed").arg(level).arg(seed));
        return;
    }
    replacePosition({[puzzle = result.puzzle] {
                         solver::loadIntoBoard(puzzle, board);
                         enterOpenedMode(modePlay);
                     },
                     {},
                     Texts::tr("(%1, seed %2)").arg(level).arg(seed),
                     asked,
                     {}});
}

}  // namespace

void startNewPuzzle()
{
    if (running)
        return;
    platform::NewPuzzleChoice start = lastChoice;
    start.width = board.gridWidth;
    start.height = board.gridHeight;
    const auto outOfReach = [](int width, int height, int level) {
        return translated(
            solver::levelOutOfReach(height, width, levels[std::clamp(level, 0, levelCount - 1)].level).c_str());
    };
    const auto choice = platform::newPuzzleAsker()(Form1, start, levelNames(), outOfReach);
    if (!choice)
        return;
    lastChoice = *choice;
    lastChoice.seed.reset();
    if (!mayDiscardChanges())
        return;
    const std::uint64_t seed = choice->seed ? *choice->seed : QRandomGenerator::global()->bounded(1000000000u);
    const int level = std::clamp(choice->level, 0, levelCount - 1);
    running = std::make_unique<Run>();
    running->level = translated(levels[level].name);
    running->seed = seed;
    running->agreedBoard = board;
    running->agreedMode = gameMode;
    solver::GenerateOptions options = generateOptions(choice->width, choice->height, level, seed);
    options.symmetric = choice->symmetric;
    options.neededRule = neededRuleOf(choice->technique);
    options.cancel = running->cancel.get();

    auto* progress = new QProgressDialog(Texts::tr("Nieuwe puzzel wordt gemaakt..."),
                                         Texts::tr("Annuleren"), 0, 0, Form1);
    progress->setWindowTitle(Texts::tr("Nieuwe puzzel"));
    // Not modal: the window stays usable while the worker runs.
    progress->setWindowModality(Qt::NonModal);
    progress->setMinimumDuration(300);
    progress->setValue(0);
    QObject::connect(progress, &QProgressDialog::canceled, progress, [] { cancelNewPuzzle(); });
    running->progress = progress;
    Form1->setCursor(Qt::BusyCursor);
    auto* watcher = new QFutureWatcher<solver::GenerateResult>(Form1);
    running->watcher = watcher;
    QObject::connect(watcher, &QFutureWatcherBase::finished, Form1, finish);
    // The task holds the flag that `options` points to for as long as it runs.
    watcher->setFuture(QtConcurrent::run([options, flag = running->cancel] { return solver::generate(options); }));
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

bool newPuzzleRunning()
{
    return running != nullptr;
}

void cancelNewPuzzle()
{
    if (!running)
        return;
    *running->cancel = true;
    endRun();
    setMsg(Texts::tr("nieuwe puzzel geannuleerd"));
}

// The dialog learns the techniques a puzzle can be made to need. A run
// still going when the window goes is told to stop; its result has nowhere
// to go.
void installNewPuzzle()
{
    platform::offerTechniques(techniqueNames, [](int level, int technique) {
        const solver::Level chosen = levels[std::clamp(level, 0, levelCount - 1)].level;
        const int rule = neededRuleOf(technique);
        // The techniques offered are all known, so a reason is always the
        // level's limit.
        if (solver::neededRuleOutOfReach(chosen, rule).empty())
            return QString();
        return translated(solver::ruleAboveLevel)
            .arg(translated(solver::levelName(chosen)), translated(solver::ruleName(rule)));
    });
    QObject::connect(Form1, &QObject::destroyed, [] {
        if (running) {
            *running->cancel = true;
            running.reset();
        }
    });
}

}  // namespace unit1
