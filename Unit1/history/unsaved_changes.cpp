// What follows every change, and the save question before changes go.
#include "Unit1/history/unsaved_changes.h"

#include "Unit1/TForm1.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/play/setter_status.h"
#include "Unit1/play/setter_work.h"
#include "Unit1/window_state.h"
#include "puzzle_core/setter_commands.h"

namespace unit1 {

bool hasUnsavedChanges(TForm1& form)
{
    return form.state.puzzle.unsaved();
}

// Every change ends up here, so the setter's status and views follow it.
void showChangedState(TForm1& form)
{
    showChanges(form, puzzle_core::endStaleView(form.state.puzzle));
    endStaleSetterSearch(form);
    followGivens(form);
    showCaption(form);
}

bool mayDiscardChanges(TForm1& form)
{
    settleChange(form);
    if (!hasUnsavedChanges(form))
        return true;
    switch (form.seams.saveQuestion(&form)) {
    case platform::SaveAnswer::save: return form.saveWithDialog();
    case platform::SaveAnswer::discard:
        return true;
    default:
        return false;
    }
}

}  // namespace unit1
