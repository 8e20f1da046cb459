// Findings of the checks as the user sees them: message line and red
// circles.
#pragma once

#include "puzzle_core/findings.h"

#include <optional>
#include <vector>

namespace unit1 {

class TForm1;

// Notes and shows a finding, if there is one: the message, the red
// circles, the cursor on the cell it points at. True when there was one.
bool showFound(TForm1& form, const std::optional<puzzle_core::Finding>& finding);

// Runs the check; true when it finds nothing (message and circles stay as
// they are). Otherwise shows the finding and gives false. Needs built
// groups (not grid mode).
bool checkAndReport(TForm1& form);

// Red circles on `cells`, noted in the open puzzle and drawn.
void circleCells(TForm1& form, const std::vector<game_unit::byte>& cells);
// Takes every circle away, flags included; marksShown becomes false.
void clearMarks(TForm1& form);

}  // namespace unit1
