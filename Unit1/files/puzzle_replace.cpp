// Replacing the position by an opened, pasted, dropped or new puzzle.
#include "Unit1/files/puzzle_replace.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/setter/new_puzzle_command.h"
#include "Unit1/window_state.h"

#include <algorithm>
#include <iterator>

namespace unit1 {

void enterOpenedMode(byte mode)
{
    hintCount = 0;
    if (mode == modeSolved) {
        Form1->playBtn->latch();
        enableSizeButtons(false);
    }
    setMode(mode);
}

// Everything that may refuse has run before: past the question the
// position changes.
bool replacePosition(const IncomingPuzzle& incoming)
{
    if (!incoming.asked && !mayDiscardChanges())
        return false;
    // A new puzzle still being made would replace this one when it comes.
    if (newPuzzleRunning())
        cancelNewPuzzle();
    incoming.install();
    pendingHint = 0;
    clearMarks();
    // Circles beyond the new board belong to the old puzzle as well.
    std::fill(std::begin(marked), std::end(marked), byte{0});
    if (selCell > game_unit::cellCount(board))
        hideCursor();
    placeBoard();
    showSize();
    Form1->setWindowTitle(incoming.fileName.isEmpty()
                              ? QStringLiteral("brokkel-helper")
                              : QStringLiteral("brokkel-helper:") + incoming.fileName);
    if (incoming.arrived)
        incoming.arrived();
    if (!incoming.note.isEmpty())
        setMsg(Form1->msglabel->text() + QLatin1Char(' ') + incoming.note);
    if (incoming.undoable)
        settleChange();
    else
        startHistory();
    return true;
}

}  // namespace unit1
