// The undo history and the commands Undo and Redo, over the open puzzle's
// history.
#include "Unit1/history/undo_history.h"

#include "Unit1/TForm1.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/play/setter_status.h"
#include "Unit1/window_state.h"
#include "puzzle_core/position_commands.h"

namespace unit1 {

namespace {

// Shows the position the history stepped to.
bool showStep(TForm1& form, const puzzle_core::Changes& changes)
{
    showChanges(form, changes);
    showChangedState(form);
    // The board flag doubles as the answer of undoChange and redoChange: it is false when there
    // was no step to take, though the caption is refreshed either way.
    return changes.board;
}

}  // namespace

void installUndo(TForm1& form)
{
    startHistory(form);
}

void startHistory(TForm1& form)
{
    showChanges(form, puzzle_core::startHistory(form.state.puzzle));
    // Comes before showChangedState, which itself runs the plain followGivens on the new position.
    followGivensQuietly(form);
    showChangedState(form);
}

void settleChange(TForm1& form)
{
    showChanges(form, puzzle_core::settle(form.state.puzzle));
    showChangedState(form);
}

UserAction::UserAction(TForm1& form) : form_(form)
{
    action_.emplace(form.state.puzzle);
    settleChange(form);
}

UserAction::~UserAction()
{
    // Ended by hand because a member is destroyed only after the destructor's body: without the
    // reset, settleChange would run while the action was still open.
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
