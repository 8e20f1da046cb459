// The setting of large groups in the window.
#include "Unit1/play/large_groups.h"

#include "Unit1/TForm1.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "platform/settings.h"
#include "puzzle_core/group_limit.h"

#include <QAction>

namespace unit1 {

namespace {

// Reading and writing share this key; under another key the choice remembered so far would no
// longer be found.
const QString settingName = QStringLiteral("puzzel/groteGroepen");

}  // namespace

void toggleLargeGroups(TForm1& form)
{
    // Only the opposite value is asked for here. The core's answer decides what is shown:
    // showChanges calls showLargeGroups, which also stores the value, only when largeGroups is
    // marked as changed.
    showChanges(form, puzzle_core::setLargeGroups(form.state.puzzle, !form.state.puzzle.options.largeGroups));
}

// Before the commands exist only the value is remembered.
void showLargeGroups(TForm1& form)
{
    const bool on = form.state.puzzle.options.largeGroups;
    if (QAction* action = commandAction(form.state, "largeGroupsAction"))
        action->setChecked(on);
    platform::openSettings()->setValue(settingName, on);
}

void installLargeGroups(TForm1& form)
{
    // Sets the option directly instead of through setLargeGroups, so no changes are shown and
    // nothing is written back to the settings.
    form.state.puzzle.options.largeGroups = platform::openSettings()->value(settingName, false).toBool();
    if (QAction* action = commandAction(form.state, "largeGroupsAction"))
        action->setChecked(form.state.puzzle.options.largeGroups);
}

}  // namespace unit1
