// The puzzle the window has open, as a value free of widgets: the board with
// its red circles, the mode, the selection, the hint shown, the count of
// hints, the message, the document, the options the user chose, the history
// of changes and the solution of the givens. The window shows what it holds and decides nothing
// from what a widget shows.
#pragma once

#include "puzzle_core/history.h"
#include "puzzle_core/known_solution.h"
#include "puzzle_core/pending_hint.h"
#include "puzzle_core/position.h"
#include "puzzle_core/setter_view.h"

#include "game_unit/game_unit.h"

#include <QString>

#include <optional>

namespace puzzle_core {

// The choices of the window's check boxes and of its settings that the
// puzzle's commands follow.
struct Options {
    bool candidates = false;  // "opties": candidates shown, every hint rule used
    bool warnings = false;    // "waarschuwingen": a check after every played digit
    bool largeGroups = false;  // "grote groepen (tot 9 cellen)": groups and digits up to nine

    // The most cells a group may have under these choices.
    int largestGroup() const { return largeGroups ? game_unit::largeGroups : game_unit::smallGroups; }
};

struct PuzzleCore {
    // The puzzle shown. Work on other puzzles uses boards of its own.
    game_unit::Board board;
    // marked[c] is 1 while cell c carries a red error circle; slots above N
    // keep theirs, as the cells do.
    byte marked[game_unit::maxCells + 1] = {};
    bool marksShown = false;  // a red circle has been drawn since the last clear

    byte gameMode = modeGrid;  // 0 grid, 1 digits, 2 play, 3 solved
    byte selCell = 0;          // selected cell, 0 none
    byte hintCount = 0;        // hints shown since play mode was entered, at most 250
    PendingHint pendingHint;   // shown and not yet carried out
    QString message;           // the message line
    Document document;
    Options options;
    History history;
    // The solution of the givens and groups, worked out when first asked.
    SolutionCache knownSolution;
    // The setter's findings shown over the board, and the setter's status
    // of the givens in digits mode ("uniek", "telt...", ...; empty for none).
    std::optional<ShownSetterView> setterView;
    QString setterStatus;

    // The position as it stands, for the history.
    Position position() const;
    // True when the position differs from the one last opened or saved.
    bool unsaved() const { return history.unsaved(position()); }
    // Records the position as one change when it differs from the last one
    // recorded; true when it did.
    bool record() { return history.record(position()); }
    // Ends a command: records its change, unless an action is open, which
    // records all its commands' changes as one when it closes. True when a
    // change was recorded.
    bool commit() { return openActions == 0 && record(); }

    // Actions open now (see Action).
    int openActions = 0;
};

// One user action of several commands, such as a stroke of walls from the
// press to the release or a key and all it leads to: their changes are one
// step of the history. What changed before it opened is recorded as a
// step of its own. Actions nest; the outermost records when it closes.
class Action {
public:
    explicit Action(PuzzleCore& puzzle);
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

private:
    PuzzleCore& puzzle_;
};

}  // namespace puzzle_core
