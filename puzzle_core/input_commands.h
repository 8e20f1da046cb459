// What a key, a typed digit or a press on the board does to the open
// puzzle, after the window has turned the pixels and key codes into cells,
// candidates and steps. Each command is one step of the history and says
// what it changed; each drops the hint shown, which belongs to the
// position before it.
#pragma once

#include "puzzle_core/board_commands.h"
#include "puzzle_core/changes.h"

#include <QString>

namespace puzzle_core {

struct PuzzleCore;

// A key outside the digits: the arrows, Backspace, Space, Delete, or any
// other (which keeps the selection where it is).
enum class Key { other, left, right, up, down, backspace, space, del };

// A key pressed with the board in front. `command`: Ctrl, Alt or Meta held,
// the key then being a command's, which leaves the board alone. In grid mode
// the arrows move the cursor, with Shift they add or take away the wall on
// that side; otherwise the arrows, Backspace and Space walk the selection
// and Delete takes the selected cell's digit away when it may go. Nothing
// without a selection.
Changes pressKey(PuzzleCore& puzzle, Key key, bool shift, bool command);

// Digit 1..5 typed (1..9 with the setting of large groups on): given in
// digits mode, played in play mode, in the selected cell; nothing for other
// digits, without a selection or in the other modes.
Changes typeDigit(PuzzleCore& puzzle, byte digit);

// A press on the board outside grid mode, as the window found it: the
// candidate highlighted under the pointer (`candidateCell` 0: none) or the
// cell whose centre was pressed (`centre` 0: none). A left press gives or
// plays the highlighted candidate, else selects the centre's cell; a right
// press strikes the highlighted candidate in play mode. In grid mode, or
// on none of these, only the hint shown goes.
struct BoardPress {
    bool right = false;
    byte candidateCell = 0;
    byte candidate = 0;
    byte centre = 0;
};
Changes pressBoard(PuzzleCore& puzzle, const BoardPress& press);

// Digit `digit` placed in `cell` by the mode: given in digits mode, then
// the check; played in play mode, then the end of the game or the
// warnings. The digit must still be a candidate there.
Changes placeDigit(PuzzleCore& puzzle, byte cell, byte digit);
// Strikes candidate `digit` from `cell` and, with warnings on, checks as
// after a played digit; nothing when the cell holds a digit by now.
Changes strike(PuzzleCore& puzzle, byte cell, byte digit);
// After a digit played by the user or a hint: the whole board shown again,
// then the end of the game when every cell is filled, else the warnings.
Changes afterPlayedDigit(PuzzleCore& puzzle);

// Selects `cell`; 0 takes the selection away.
Changes select(PuzzleCore& puzzle, byte cell);
// Sets (`on`) or clears one wall bit of `cell` during a stroke of walls.
Changes strokeWall(PuzzleCore& puzzle, byte cell, byte bit, bool on);

// The window's two check boxes.
enum class Option { candidates, warnings };
// Turns an option on or off; candidates shown or hidden repaint the
// board outside grid mode.
Changes setOption(PuzzleCore& puzzle, Option option, bool on);

}  // namespace puzzle_core
