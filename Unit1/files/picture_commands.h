// The board exported as a picture and printed.
#pragma once

namespace unit1 {

class TForm1;

void exportPicture(TForm1& form);
void printPuzzle(TForm1& form);

}  // namespace unit1
