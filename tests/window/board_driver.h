// Driving the window as a user does: mouse presses, moves and releases that
// go through the window system onto whatever widget lies under the pointer
// (the board grabs the mouse while a button is held, as on screen), keys
// typed at the window, and a small puzzle to play with.
#pragma once

#include "game_unit/game_unit.h"

#include <QPoint>
#include <Qt>

namespace window_test {

using game_unit::byte;

// A board point of `cell` at offsets (px, py) from its origin.
QPoint cellPoint(byte cell, int px, int py);

// Board coordinates; the event goes to the window at that place.
void boardPress(Qt::MouseButton button, QPoint p);
void boardRelease(Qt::MouseButton button, QPoint p);
void boardMove(QPoint p);
void boardClick(Qt::MouseButton button, QPoint p);
// Press at `from`, moves over every pixel of the straight line, release at
// `to`.
void boardDrag(Qt::MouseButton button, QPoint from, QPoint to);
// A window point away from the board and every control.
void moveOffBoard();
// The window system drops a move to where the pointer already is, also in
// a new window; each test starts with the pointer parked here, off the board.
void parkPointer();

// Keys typed at the window: a key with no text, or characters.
void typeKey(Qt::Key key);
void typeText(const char* text);

// The 4 x 4 puzzle used throughout, groups in the order makeGroups numbers
// them:
//   1 1 1 2      group 1: five cells, 2: four, 3: three, 4: the last row
//   1 1 2 2      givens 1, 2, 4 in cells 1, 2, 3; one solution:
//   3 3 3 2      1 2 4 3 / 3 5 1 2 / 1 2 3 4 / 3 4 1 2
//   4 4 4 4
extern const byte smallSolution[17];
extern const byte smallGroups[17];
// The walls the puzzle needs: frame and inner walls, straight into the model
// of a 4 x 4 board.
void setSmallWalls();
// Draws the inner walls with left-button strokes in grid mode.
void drawSmallWalls();
// The wall bits each cell of the puzzle must carry.
byte smallWallsOf(byte cell);
// 4 x 4 board with the puzzle's walls, in digits mode (groups built). Gives
// false when the groups could not be built.
bool smallPuzzleInDigitsMode();
// As above, with the givens placed, then play mode.
bool smallPuzzleInPlayMode();

// Both sides of the wall between neighbouring cells a and b.
void addWall(byte a, byte b);

}  // namespace window_test
