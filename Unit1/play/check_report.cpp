// The puzzle check as the user sees it.
#include "Unit1/play/check_report.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

namespace unit1 {

bool showFound(TForm1& form, const std::optional<puzzle_core::Finding>& finding)
{
    if (!finding)
        return false;
    setMsg(form, finding->message);
    for (byte c : finding->circles)
        markCell(form, c);
    if (finding->cursor != 0)
        selectCell(form, finding->cursor);
    return true;
}

bool checkAndReport(TForm1& form)
{
    return !showFound(form, puzzle_core::checkFinding(form.state.puzzle.board));
}

}  // namespace unit1
