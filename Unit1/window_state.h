// Everything the window keeps while it lives, in one object its form owns:
// the puzzle shown and the interface state around it, and what each concern
// remembers between commands (undo history, the saved position, the
// setter's status, running jobs, last choices in dialogs). A new window
// starts from a fresh one.
#pragma once

#include "game_unit/game_unit.h"
#include "platform/booklet_dialog.h"
#include "platform/command_dialogs.h"
#include "platform/language.h"
#include "puzzle_core/known_solution.h"
#include "puzzle_core/puzzle_core.h"
#include "solver/puzzle.h"

#include <QMenu>
#include <QPointer>
#include <QString>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QPrinter;
class QTimer;

namespace platform {
class Canvas;
}

namespace unit1 {

using game_unit::byte;

using puzzle_core::modeDigits;
using puzzle_core::modeGrid;
using puzzle_core::modePlay;
using puzzle_core::modeSolved;

struct BoardPicture;
struct ReadGrids;
class ViewSize;
struct SetterStatusRun;
struct SetterSearchRun;
struct NewPuzzleRun;
struct BookletRun;

// The work a status count does on its worker: the status text of a puzzle,
// given up (any text) once `cancel` becomes true.
using StatusWork = std::function<QString(const solver::Puzzle&, const std::atomic<bool>& cancel)>;

// The setter's status line: the givens it follows, the count running for
// them, and the work a count does (empty: the real count; tests give their
// own to hold a count back).
struct SetterStatusState {
    bool following = false;
    solver::Puzzle followed;
    std::shared_ptr<SetterStatusRun> running;
    StatusWork work;
};

// The size key whose press runs the command now (0: the menu runs it),
// whether that press is the held key repeating, the key held (0: none) and
// the release that may still turn out to be a repeat.
struct SizeKeyState {
    int keyGoingDown = 0;
    bool repeating = false;
    int keyHeld = 0;
    QTimer* pendingRelease = nullptr;
};

struct NewPuzzleState {
    std::shared_ptr<NewPuzzleRun> running;
    platform::NewPuzzleChoice lastChoice;
};

struct BookletState {
    platform::BookletChoice lastChoice;
    // One printer while the window lives, so the print dialog's choices are
    // offered again.
    std::unique_ptr<QPrinter> printer;
    std::shared_ptr<BookletRun> making;
};

struct WindowState {
    WindowState();
    ~WindowState();
    WindowState(const WindowState&) = delete;
    WindowState& operator=(const WindowState&) = delete;

    // The open puzzle, its history and its document: what the window
    // shows. Only the window's own commands write it.
    puzzle_core::PuzzleCore puzzle;
    // The cell the selection cursor is drawn on, 0 none: where it is erased
    // when the selection moves.
    byte cursorShown = 0;
    // The user action a mouse button held on the board or a size button
    // makes, from the press to the release.
    std::optional<puzzle_core::Action> held;

    byte sizeAction = 0;  // Tag of the size button being held, 1..4
    byte wallPen = 0;  // 0 idle, 1 adding walls, 2 removing walls
    byte hoverCell = 0;  // cell of the highlighted candidate, 0 none
    byte hoverOption = 0;  // the highlighted candidate digit, 0 none

    // Set while a picture of the board is painted elsewhere than on screen.
    platform::Canvas* pictureCanvas = nullptr;
    const BoardPicture* picture = nullptr;

    bool sameDigitsShown = false;
    SetterStatusState setterStatus;
    // The search of a setter's command running, if any.
    std::shared_ptr<SetterSearchRun> setterSearch;
    SizeKeyState sizeKeys;
    NewPuzzleState newPuzzle;
    BookletState booklet;

    // The commands' actions by name.
    std::map<std::string, QAction*> actions;
    ViewSize* viewSize = nullptr;
    QPointer<QMenu> languageMenu;
    // The language the window speaks: the remembered choice when it was
    // made, then each one chosen.
    platform::Language language = platform::Language::dutch;
    QPointer<QWidget> pictureView;
    // The grids found on the picture read last, one of them on the board.
    std::shared_ptr<ReadGrids> readGrids;

    // The last export's choice and the window's printer, offered again.
    platform::ExportChoice lastExport;
    std::unique_ptr<QPrinter> windowPrinter;
    // The last picture chosen to read.
    QString lastPictureName;
};

// The action of the command named `name`; null before installCommands or
// for an unknown name.
QAction* commandAction(const WindowState& state, const char* name);

}  // namespace unit1
