// The window's puzzle and its interface state: plain module variables that
// the board view, the commands and the input handlers reach directly.
#pragma once

#include "game_unit/game_unit.h"

namespace unit1 {

using game_unit::byte;

constexpr byte modeGrid = 0;
constexpr byte modeDigits = 1;
constexpr byte modePlay = 2;
constexpr byte modeSolved = 3;

// The puzzle the window shows, alive for the whole run. Only the window's
// own commands write it; work on other puzzles uses boards of its own.
extern game_unit::Board board;
// marked[c] is 1 while cell c carries a red error circle; slots above N keep
// theirs, as the cells do.
extern byte marked[game_unit::maxCells + 1];

extern byte gameMode;     // 0 grid, 1 digits, 2 play, 3 solved; only setMode writes it
extern byte sizeAction;   // Tag of the size button being held, 1..4
extern byte hintCount;    // hints shown since play mode was entered, at most 250
extern byte pendingHint;  // kind of the hint shown and not yet carried out, 0 none
extern byte selCell;      // selected cell, 0 none; only selectCell and hideCursor write it
extern bool marksShown;   // a red circle has been drawn since the last clearMarks
extern byte wallPen;      // 0 idle, 1 adding walls, 2 removing walls
extern byte hoverCell;    // cell of the highlighted candidate, 0 none
extern byte hoverOption;  // the highlighted candidate digit, 0 none

extern game_unit::TDigitHint hint1;
extern game_unit::TDigitHint hint2;
extern game_unit::THintMarks hint3;
extern game_unit::THintMarks hint4;
extern game_unit::THintMarks hint5;         // closed set
extern game_unit::THintMarks hint6;         // contradiction
extern game_unit::TDigitHint hintSolution;  // the last resort's digit

// Puts every variable above back to its program-start value, the board
// included.
void resetWindowState();

}  // namespace unit1
