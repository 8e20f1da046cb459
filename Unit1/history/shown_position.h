// A position as the window shows it: the whole board and the window state
// that goes with it. What undo, redo and the changed state are made of.
#pragma once

#include "game_unit/game_unit.h"

#include <QString>

namespace unit1 {

class TForm1;

using game_unit::byte;

struct TShownPosition {
    game_unit::Board board;
    byte mode;       // gameMode
    byte selection;  // selCell
    byte hints;      // hintCount
    QString message;
    QString caption;  // the window title without the changed-state mark
    QString file;     // the puzzle's own file, as the caption goes with it
};

// What the window shows now; `caption` is the caption as given.
TShownPosition capturePosition(TForm1& form, const QString& caption);
// True when the two hold the same puzzle in the same mode: circles, the
// selection, the message and the caption do not count.
bool samePuzzle(const TShownPosition& a, const TShownPosition& b);
// Shows `p` again as it was, as an opened puzzle is shown: circles and a
// shown hint are dropped, the board is placed for its size, the mode, the
// selection, the count of hints and the message are p's. The caption is
// left to the caller, who knows its changed state.
void showPosition(TForm1& form, const TShownPosition& p);

}  // namespace unit1
