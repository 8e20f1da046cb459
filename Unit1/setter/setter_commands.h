// The setter's commands, for digits mode: the difference of two
// solutions, a proposed given, the givens that could go, and the minimal
// givens.
#pragma once

namespace unit1 {

class TForm1;

void showDifference(TForm1& form);
void proposeGiven(TForm1& form);
void showRemovable(TForm1& form);
void makeMinimal(TForm1& form, bool symmetric);

}  // namespace unit1
