// The mode buttons, clear and the reset of candidates.
#include "Unit1/TForm1.h"

namespace unit1 {

void TForm1::gridBtnClick() {}

void TForm1::digitBtnClick() {}

void TForm1::playBtnClick() {}

void TForm1::clearBtnClick() {}

void TForm1::optresetBtnClick() {}

}  // namespace unit1
