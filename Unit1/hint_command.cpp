// The hint button.
#include "Unit1/TForm1.h"

namespace unit1 {

void TForm1::hintBtnClick() {}

}  // namespace unit1
