// The puzzle check as the user sees it.
#include "Unit1/play/check_report.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "game_unit/game_unit.h"

namespace unit1 {

// The message names only the lowest missing digit and neither the cell nor
// the group: the red circles point them out.
bool checkAndReport()
{
    const std::uint16_t result = game_unit::checkPuzzle(board);
    if (result == 0)
        return true;
    const auto low = static_cast<game_unit::byte>(result & 0xFF);
    if (result & game_unit::checkEmptyCell) {
        setMsg(QStringLiteral("geen opties in veld "));
        markCell(low);
    } else if (result & game_unit::checkGroupMiss) {
        const auto missing = static_cast<game_unit::byte>((result & 0x3F00) >> 8);
        setMsg(QStringLiteral("optie ") + QString::number(game_unit::firstOption(missing))
               + QStringLiteral(" mist in groep "));
        markGroup(low);
    }
    return false;
}

}  // namespace unit1
