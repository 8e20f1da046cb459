// The mode buttons, clear and the reset of candidates.
#include "Unit1/play/mode_commands.h"

#include "Unit1/TForm1.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

namespace unit1 {

// Besides the buttons, showPlayedDigit comes here with cmdSolved once the board is full, so solved
// mode is shown through showChanges as well.
void modeCommand(TForm1& form, byte code)
{
    showChanges(form, puzzle_core::modeCommand(form.state.puzzle, code));
}

void TForm1::gridBtnClick()
{
    modeCommand(*this, cmdGrid);
}

void TForm1::digitBtnClick()
{
    modeCommand(*this, cmdDigits);
}

void TForm1::playBtnClick()
{
    modeCommand(*this, cmdPlay);
}

void TForm1::clearBtnClick()
{
    setActiveControlNone();
    modeCommand(*this, cmdClear);
}

void TForm1::optresetBtnClick()
{
    setActiveControlNone();
    // The reset has its own function in the core and needs no command code.
    showChanges(*this, puzzle_core::resetCandidates(state.puzzle));
}

}  // namespace unit1
