// What the window tells the user from the known solution: givens that
// admit no solution.
#pragma once

namespace unit1 {

class TForm1;

// After the check has passed: true when the givens and groups may have a
// solution. False after reporting that they have none, with red circles on
// the suspect givens (the fewest whose removal gives a solution).
bool givensSolvable(TForm1& form);

}  // namespace unit1
