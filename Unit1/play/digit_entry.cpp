// Digits given and played on the board, with what follows them: the check,
// the warnings, or the end of the game.
#include "Unit1/play/digit_entry.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/window_state.h"
#include "puzzle_core/board_commands.h"

namespace unit1 {

void playDigit(TForm1& form, byte cell, byte digit)
{
    puzzle_core::playDigit(form.state.puzzle, cell, digit);
    showPlayedDigit(form);
}

void showPlayedDigit(TForm1& form)
{
    paintAll(form);
    if (game_unit::allFilled(form.state.puzzle.board)) {
        modeCommand(form, cmdSolved);
        return;
    }
    showFound(form, puzzle_core::warningFinding(form.state.puzzle));
}

void giveDigit(TForm1& form, byte cell, byte digit)
{
    showFound(form, puzzle_core::giveDigit(form.state.puzzle, cell, digit));
    paintAll(form);
}

}  // namespace unit1
