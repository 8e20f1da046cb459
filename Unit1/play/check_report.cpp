// The checks' findings and the red circles as the user sees them.
#include "Unit1/play/check_report.h"

#include "Unit1/TForm1.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

namespace unit1 {

bool showFound(TForm1& form, const std::optional<puzzle_core::Finding>& finding)
{
    // Passed on even when empty, so puzzle_core::noted also hears of a check that found nothing.
    showChanges(form, puzzle_core::noted(form.state.puzzle, finding));
    return finding.has_value();
}

bool checkAndReport(TForm1& form)
{
    // Turns the answer round: showFound is true when there is a finding, this is true when the
    // board has none.
    return !showFound(form, puzzle_core::checkFinding(form.state.puzzle.board));
}

void circleCells(TForm1& form, const std::vector<game_unit::byte>& cells)
{
    showChanges(form, puzzle_core::circle(form.state.puzzle, cells));
}

void clearMarks(TForm1& form)
{
    showChanges(form, puzzle_core::clearCircles(form.state.puzzle));
}

}  // namespace unit1
