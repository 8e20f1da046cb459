// The puzzle check as the user sees it: message line and red circles.
#pragma once

namespace unit1 {

class TForm1;

// Runs the check; true when it finds nothing (message and circles stay as
// they are). Otherwise shows the finding, circles the cell or the group, and
// gives false. Needs built groups (not grid mode).
bool checkAndReport(TForm1& form);

}  // namespace unit1
