// The four size buttons: a press steps at once and, held, repeats.
#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "puzzle_core/button_commands.h"

namespace unit1 {

// Serves all four size buttons, told apart by their Tag; any mouse button.
// A hold, with its repeats, is one user action up to the release.
void TForm1::hplusBtnMouseDown(platform::SpeedButton* sender, Qt::MouseButton, int, int)
{
    state.held.emplace(state.puzzle);
    settleChange(*this);
    setMsg(*this, QString());
    if (state.puzzle.gameMode != modeGrid)
        return;
    state.sizeAction = static_cast<byte>(sender->tag);
    Timer1Timer();
    Timer1->setEnabled(true);
}

void TForm1::hplusBtnMouseUp(platform::SpeedButton*, Qt::MouseButton, int, int)
{
    Timer1->setEnabled(false);
    state.held.reset();
    settleChange(*this);
}

// One size step; at a limit the size stays but the walls are still reset
// and the board placed anew. The grid cursor keeps its row and column as
// far as the new size has them.
void TForm1::Timer1Timer()
{
    showChanges(*this, puzzle_core::stepSize(state.puzzle, state.sizeAction));
}

}  // namespace unit1
