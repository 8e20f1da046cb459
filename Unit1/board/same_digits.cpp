// Marking the cells that hold the selected cell's digit.
#include "Unit1/board/same_digits.h"

#include "Unit1/board/board_view.h"
#include "Unit1/commands/command_table.h"
#include "Unit1/window_state.h"
#include "platform/settings.h"

#include <QAction>
#include <QSettings>

namespace unit1 {

namespace {

const QString settingName = QStringLiteral("weergave/gelijkeCijfers");
bool shown = false;

}  // namespace

game_unit::byte markedDigit()
{
    return shown && selCell != 0 ? board.cells[selCell].digit : 0;
}

bool marksSameDigit(game_unit::byte cell)
{
    const game_unit::byte digit = markedDigit();
    return digit != 0 && board.cells[cell].digit == digit;
}

void toggleSameDigits()
{
    shown = !shown;
    platform::openSettings()->setValue(settingName, shown);
    if (QAction* action = commandAction("sameDigitsAction"))
        action->setChecked(shown);
    paintAll();
}

void installSameDigits()
{
    shown = platform::openSettings()->value(settingName, false).toBool();
    if (QAction* action = commandAction("sameDigitsAction"))
        action->setChecked(shown);
}

}  // namespace unit1
