// The puzzle copied and pasted, as text, link or picture, and dropped on
// the window.
#pragma once

namespace unit1 {

class TForm1;

void copyPuzzle(TForm1& form);
void copyLink(TForm1& form);
void pastePuzzle(TForm1& form);
void installDropTarget(TForm1& form);

}  // namespace unit1
