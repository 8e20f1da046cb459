// The setting "grote groepen (tot 9 cellen)": its command, its check mark
// and its remembered value. The open puzzle's core holds the choice.
#pragma once

namespace unit1 {

class TForm1;

// Turns the setting over, unless the open puzzle has groups of more than
// five cells: then it stays on and the message line says why.
void toggleLargeGroups(TForm1& form);

// Shows the core's choice in the command's check mark and remembers it.
void showLargeGroups(TForm1& form);

// Takes the remembered choice (off when none); before any puzzle arrives.
void installLargeGroups(TForm1& form);

}  // namespace unit1
