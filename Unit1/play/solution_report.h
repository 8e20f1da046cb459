// What the window tells the user from the known solution: a puzzle whose
// givens admit no solution or more than one, and a digit on the board that
// disagrees with the solution before anything is built on it.
#pragma once

namespace unit1 {

class TForm1;

// For "zoek..", after the check has passed: true when the givens and groups
// may have a solution. False after reporting that they have none, with red
// circles on the suspect givens (the fewest whose removal gives a solution).
bool givensSolvable(TForm1& form);
// In play mode: warns on the message line when the puzzle has more than one
// solution; otherwise changes nothing.
void warnUnlessUnique(TForm1& form);
// Names the first cell in cell order that holds a digit other than the one
// solution's, else the first empty cell whose candidates have lost its
// solution digit: message, red circle, cursor; true when it found one.
// Changes nothing when no unique solution is known.
bool reportDisagreement(TForm1& form);

}  // namespace unit1
