// The puzzle check as the user sees it: message line and red circles.
#pragma once

#include "puzzle_core/findings.h"

#include <optional>

namespace unit1 {

class TForm1;

// Shows a finding, if there is one, as the checks show theirs: the
// message, then the red circles, then the cursor on the cell it points at.
// True when there was one.
bool showFound(TForm1& form, const std::optional<puzzle_core::Finding>& finding);

// Runs the check; true when it finds nothing (message and circles stay as
// they are). Otherwise shows the finding and gives false. Needs built
// groups (not grid mode).
bool checkAndReport(TForm1& form);

}  // namespace unit1
