// A booklet of puzzles made from the window. One still being made stops
// when the window state goes.
#pragma once

namespace unit1 {

class TForm1;

void makeBookletCommand(TForm1& form);
// True while a booklet is being made.
bool bookletRunning(TForm1& form);

}  // namespace unit1
