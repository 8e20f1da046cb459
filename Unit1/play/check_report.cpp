// The puzzle check as the user sees it.
#include "Unit1/play/check_report.h"

#include "Unit1/TForm1.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "game_unit/game_unit.h"
#include "translations/texts.h"

namespace unit1 {

// The message names only the lowest missing digit and neither the cell nor
// the group: the red circles point them out.
bool checkAndReport(TForm1& form)
{
    const std::uint16_t result = game_unit::checkPuzzle(form.state.puzzle.board);
    if (result == 0)
        return true;
    const auto low = static_cast<game_unit::byte>(result & 0xFF);
    if (result & game_unit::checkEmptyCell) {
        setMsg(form, Texts::tr("geen opties in veld "));
        markCell(form, low);
    } else if (result & game_unit::checkGroupMiss) {
        const auto missing = static_cast<game_unit::byte>((result & 0x3F00) >> 8);
        setMsg(form, Texts::tr("optie %1 mist in groep ").arg(game_unit::firstOption(missing)));
        markGroup(form, low);
    }
    return false;
}

}  // namespace unit1
