// Everything the window keeps while it lives, in one object its form owns:
// the puzzle shown and the interface state around it, and what each concern
// remembers between commands (undo history, the saved position, the
// setter's status, running jobs, last choices in dialogs). A new window
// starts from a fresh one.
#pragma once

#include "Unit1/history/shown_position.h"
#include "Unit1/play/known_solution.h"
#include "Unit1/setter/setter_view.h"
#include "game_unit/game_unit.h"
#include "platform/booklet_dialog.h"
#include "platform/command_dialogs.h"
#include "solver/puzzle.h"

#include <QMenu>
#include <QPointer>
#include <QString>

#include <deque>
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

constexpr byte modeGrid = 0;
constexpr byte modeDigits = 1;
constexpr byte modePlay = 2;
constexpr byte modeSolved = 3;

struct BoardPicture;
class ViewSize;
struct SetterStatusRun;
struct NewPuzzleRun;
struct BookletRun;

// The changes that undo and redo step through.
struct UndoState {
    std::deque<TShownPosition> undoStack;
    std::deque<TShownPosition> redoStack;
    // The position shown at the last settle, undo or redo: where the next
    // change starts from.
    TShownPosition settled;
};

// The position that counts as saved and the captions around it.
struct UnsavedState {
    TShownPosition saved;
    // The caption as the changed-state mark last set it, and the caption as
    // the window's commands last set it.
    QString shownCaption;
    QString unmarkedCaption;
    // The puzzle file the puzzle shown came from or was last saved to: the
    // one file a save may replace without asking. Empty when there is none.
    QString ownFile;
};

// The setter's status line: the givens it follows and the count running
// for them.
struct SetterStatusState {
    bool following = false;
    solver::Puzzle followed;
    std::shared_ptr<SetterStatusRun> running;
    QString status;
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

    // The puzzle the window shows, alive for the whole run. Only the
    // window's own commands write it; work on other puzzles uses boards of
    // its own.
    game_unit::Board board;
    // marked[c] is 1 while cell c carries a red error circle; slots above N
    // keep theirs, as the cells do.
    byte marked[game_unit::maxCells + 1] = {};

    byte gameMode = modeGrid;  // 0 grid, 1 digits, 2 play, 3 solved; only setMode writes it
    byte sizeAction = 0;  // Tag of the size button being held, 1..4
    byte hintCount = 0;  // hints shown since play mode was entered, at most 250
    byte pendingHint = 0;  // kind of the hint shown and not yet carried out, 0 none
    byte selCell = 0;  // selected cell, 0 none; only selectCell and hideCursor write it
    bool marksShown = false;  // a red circle has been drawn since the last clearMarks
    byte wallPen = 0;  // 0 idle, 1 adding walls, 2 removing walls
    byte hoverCell = 0;  // cell of the highlighted candidate, 0 none
    byte hoverOption = 0;  // the highlighted candidate digit, 0 none

    game_unit::TDigitHint hint1{};
    game_unit::TDigitHint hint2{};
    game_unit::THintMarks hint3{};
    game_unit::THintMarks hint4{};
    game_unit::THintMarks hint5{};  // closed set
    game_unit::THintMarks hint6{};  // contradiction
    game_unit::TDigitHint hintSolution{};  // the last resort's digit

    // Set while a picture of the board is painted elsewhere than on screen.
    platform::Canvas* pictureCanvas = nullptr;
    const BoardPicture* picture = nullptr;

    bool sameDigitsShown = false;
    std::optional<ShownSetterView> setterView;
    SolutionCache knownSolution;
    SetterStatusState setterStatus;
    UndoState undo;
    UnsavedState unsaved;
    SizeKeyState sizeKeys;
    NewPuzzleState newPuzzle;
    BookletState booklet;

    // The commands' actions by name.
    std::map<std::string, QAction*> actions;
    ViewSize* viewSize = nullptr;
    QPointer<QMenu> languageMenu;
    QPointer<QWidget> pictureView;

    // The last export's choice and the window's printer, offered again.
    platform::ExportChoice lastExport;
    std::unique_ptr<QPrinter> windowPrinter;
    // The last picture chosen to read.
    QString lastPictureName;
};

}  // namespace unit1
