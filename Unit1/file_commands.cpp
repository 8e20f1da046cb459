// Opening and saving a puzzle.
#include "Unit1/TForm1.h"

namespace unit1 {

void TForm1::loadBtnClick() {}

void TForm1::storeBtnClick() {}

}  // namespace unit1
