// Replacing the position by an opened, pasted, dropped or new puzzle.
#include "Unit1/history/puzzle_replace.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include <algorithm>
#include <iterator>

namespace unit1 {

void enterOpenedMode(TForm1& form, byte mode)
{
    form.state.puzzle.hintCount = 0;
    if (mode == modeSolved) {
        form.playBtn->latch();
        enableSizeButtons(form, false);
    }
    setMode(form, mode);
}

// Everything that may refuse has run before: past the question the
// position changes.
bool replacePosition(TForm1& form, const IncomingPuzzle& incoming)
{
    if (!incoming.asked && !mayDiscardChanges(form))
        return false;
    // A new puzzle still being made would replace this one when it comes;
    // it stops with its run.
    form.state.newPuzzle.running.reset();
    incoming.install();
    form.state.puzzle.pendingHint = {};
    clearMarks(form);
    // Circles beyond the new board belong to the old puzzle as well.
    std::fill(std::begin(form.state.puzzle.marked), std::end(form.state.puzzle.marked), byte{0});
    if (form.state.puzzle.selCell > game_unit::cellCount(form.state.puzzle.board))
        hideCursor(form);
    placeBoard(form);
    showSize(form);
    form.state.puzzle.document = {incoming.fileName, incoming.file};
    if (incoming.arrived)
        incoming.arrived();
    if (!incoming.note.isEmpty())
        setMsg(form, form.state.puzzle.message + QLatin1Char(' ') + incoming.note);
    if (incoming.undoable)
        settleChange(form);
    else
        startHistory(form);
    return true;
}

}  // namespace unit1
