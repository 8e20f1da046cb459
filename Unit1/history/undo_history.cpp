// The undo history and the commands Undo and Redo, over the open puzzle's
// history.
#include "Unit1/history/undo_history.h"

#include "Unit1/TForm1.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/play/setter_status.h"
#include "Unit1/window_state.h"
#include "puzzle_core/position_commands.h"

#include <QAction>

namespace unit1 {

namespace {

// Before the commands exist there is nothing to update.
void updateActions(TForm1& form)
{
    const puzzle_core::History& history = form.state.puzzle.history;
    if (QAction* undo = commandAction(form.state, "undoAction"))
        undo->setEnabled(history.undoCount() != 0);
    if (QAction* redo = commandAction(form.state, "redoAction"))
        redo->setEnabled(history.redoCount() != 0);
}

// Shows the position the history stepped to; a hover found on the old
// board is forgotten without a repaint, since the whole board is repainted.
bool showStep(TForm1& form, const puzzle_core::Changes& changes)
{
    if (changes.board) {
        form.state.hoverCell = 0;
        form.state.hoverOption = 0;
    }
    showChanges(form, changes);
    showChangedState(form);
    updateActions(form);
    return changes.board;
}

}  // namespace

void installUndo(TForm1& form)
{
    startHistory(form);
}

void startHistory(TForm1& form)
{
    form.state.puzzle.history.start(form.state.puzzle.position());
    followGivensQuietly(form);
    showChangedState(form);
    updateActions(form);
}

void settleChange(TForm1& form)
{
    form.state.puzzle.commit();
    showChangedState(form);
    updateActions(form);
}

UserAction::UserAction(TForm1& form) : form_(form)
{
    action_.emplace(form.state.puzzle);
    settleChange(form);
}

UserAction::~UserAction()
{
    action_.reset();
    settleChange(form_);
}

bool undoChange(TForm1& form)
{
    return showStep(form, puzzle_core::undo(form.state.puzzle));
}

bool redoChange(TForm1& form)
{
    return showStep(form, puzzle_core::redo(form.state.puzzle));
}

std::size_t undoCount(TForm1& form)
{
    return form.state.puzzle.history.undoCount();
}

std::size_t redoCount(TForm1& form)
{
    return form.state.puzzle.history.redoCount();
}

}  // namespace unit1
