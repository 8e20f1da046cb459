// The hint button: the ladder of techniques, each shown on one press and
// carried out on the next, and the last resort from the solution.

#include "Unit1/TForm1.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "puzzle_core/button_commands.h"

namespace unit1 {

void TForm1::hintBtnClick()
{
    setActiveControlNone();
    showChanges(*this, puzzle_core::pressHint(state.puzzle));
}

}  // namespace unit1
