// Marking the cells that hold the selected cell's digit.
#include "Unit1/board/same_digits.h"

#include "Unit1/TForm1.h"

#include "Unit1/board/board_view.h"
#include "Unit1/window_state.h"
#include "platform/settings.h"

#include <QAction>
#include <QSettings>

namespace unit1 {

namespace {

// Written by toggleSameDigits and read by installSameDigits; under another key the stored choice
// would no longer be found.
const QString settingName = QStringLiteral("weergave/gelijkeCijfers");

}  // namespace

game_unit::byte markedDigit(TForm1& form)
{
    // Cell 0 means no selection and is ruled out before the lookup; an empty selected cell gives 0
    // through its own digit.
    return form.state.sameDigitsShown && form.state.puzzle.selCell != 0 ? form.state.puzzle.board.cells[form.state.puzzle.selCell].digit : 0;
}

bool marksSameDigit(TForm1& form, game_unit::byte cell)
{
    const game_unit::byte digit = markedDigit(form);
    // Without the test for 0, every empty cell would match when nothing is marked.
    return digit != 0 && form.state.puzzle.board.cells[cell].digit == digit;
}

void toggleSameDigits(TForm1& form)
{
    form.state.sameDigitsShown = !form.state.sameDigitsShown;
    platform::openSettings()->setValue(settingName, form.state.sameDigitsShown);
    if (QAction* action = commandAction(form.state, "sameDigitsAction"))
        action->setChecked(form.state.sameDigitsShown);
    // Cells anywhere on the board may gain or lose their marking, so repainting the selected cell
    // would not do.
    paintAll(form);
}

void installSameDigits(TForm1& form)
{
    form.state.sameDigitsShown = platform::openSettings()->value(settingName, false).toBool();
    if (QAction* action = commandAction(form.state, "sameDigitsAction"))
        action->setChecked(form.state.sameDigitsShown);
}

}  // namespace unit1
