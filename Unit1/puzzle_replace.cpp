// Replacing the position by an opened, pasted, dropped or new puzzle.
#include "Unit1/puzzle_replace.h"

#include "Unit1/TForm1.h"
#include "Unit1/board_view.h"
#include "Unit1/mode_display.h"
#include "Unit1/window_state.h"

namespace unit1 {

void enterOpenedMode(byte mode)
{
    hintCount = 0;
    if (mode == modeSolved) {
        Form1->playBtn->latch();
        enableSizeButtons(false);
    }
    setMode(mode);
}

// Everything that may refuse has run before: from here on the position
// changes. A question whether unsaved changes may go belongs at the top.
bool replacePosition(const IncomingPuzzle& incoming)
{
    incoming.install();
    pendingHint = 0;
    clearMarks();
    if (selCell > game_unit::cellCount())
        hideCursor();
    frameBoard(windowBackground());
    placeBoard();
    showSize();
    Form1->setWindowTitle(incoming.fileName.isEmpty()
                              ? QStringLiteral("brokkel-helper")
                              : QStringLiteral("brokkel-helper:") + incoming.fileName);
    if (!incoming.note.isEmpty())
        setMsg(Form1->msglabel->text() + QLatin1Char(' ') + incoming.note);
    return true;
}

}  // namespace unit1
