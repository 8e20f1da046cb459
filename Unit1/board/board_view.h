// The board's pixels: geometry, painting, the selection cursor, red error
// circles and the candidate under a point. Every drawing operation draws at
// once on the board surface of the window given (the frame on the window surface);
// all take cell numbers 1..N unless said otherwise.
#pragma once

#include "game_unit/game_unit.h"
#include "platform/canvas.h"

#include <QColor>

#include <cstdint>
#include <vector>

namespace unit1 {

class TForm1;

using game_unit::byte;

constexpr int cellPitch = 48;
constexpr int boardAreaLeft = 8;
constexpr int boardAreaTop = 100;
constexpr int boardAreaSide = 721;  // 15 cells and the closing grid line

// Where candidate digit d (1..5) is written in a cell: top-left of its
// character cell, as offsets from the cell's origin. Index 0 is unused.
extern const byte optX[6];
extern const byte optY[6];

struct TRect {
    std::int32_t left, top, right, bottom;
};
// Hit area of candidate d (1..5) relative to the cell's origin; index 0 unused.
extern const TRect optRect[6];

// Where candidate d (1..lastCandidate) stands in a cell, as offsets from
// its origin: the top-left and height of its character cell, the frame a
// hint draws around it (right and bottom just outside the outline) and the
// area under the mouse that highlights it, drawn as its blue outline.
struct CandidatePlace {
    int x, y, height;
    TRect frame;
    TRect hit;
};
// The highest candidate a cell of the open puzzle shows: 5 while its groups
// have at most five cells (and in grid mode), else 9.
int lastCandidate(TForm1& form);
// With groups of at most five cells the design's places (optX, optY,
// optRect); for a puzzle with larger groups nine smaller digits in three
// rows of three, each in a slot of its own.
CandidatePlace candidatePlace(TForm1& form, int d);

// Top-left pixel of `cell` on the board.
void cellOrigin(TForm1& form, byte cell, std::int16_t& x, std::int16_t& y);
// The cell whose inner window (offsets 6..42) holds the point; 0 for grid
// lines with their margins, points left of, above, right of or below the grid.
byte cellAt(TForm1& form, std::int16_t x, std::int16_t y);
// Sizes the board for the current grid, centres it in its area, moves the
// frame along and asks for a full repaint.
void placeBoard(TForm1& form);
// One-pixel rectangle just outside the board, on the window surface.
void frameBoard(TForm1& form, const QColor& colour);
// Background colour of the window surface: what erases the frame.
QColor windowBackground(TForm1& form);
// The board's canvas set for one-pixel outlines in `colour`, nothing filled.
platform::Canvas& boardOutlines(TForm1& form, const QColor& colour);
void drawGrid(TForm1& form);
void drawWalls(TForm1& form, byte cell);
void blankCell(TForm1& form, byte cell);
void drawCursor(TForm1& form, byte cell, bool on);
// For a cell that holds a digit.
void drawDigit(TForm1& form, byte cell);
void drawOptions(TForm1& form, byte cell);
// Fills the inside of `cell` with `background` and writes `digit` in
// `colour` where a digit stands; the cursor stays. For views over the board.
void drawCellDigit(TForm1& form, byte cell, byte digit, const QColor& colour, const QColor& background);
// Draws the red circle of `cell`; the open puzzle says which cells carry one.
void markCell(TForm1& form, byte cell);
// Draws the cursor where the open puzzle's selection is, erasing it where
// it was drawn before.
void showSelection(TForm1& form);
void paintCell(TForm1& form, byte cell);
void paintAll(TForm1& form);

// What a picture of the board shows when painted away from the screen. The
// frame and the selection cursor are never part of it.
struct BoardPicture {
    bool candidates = false;   // candidates of empty cells, outside grid mode
    bool playedDigits = true;  // played digits; givens always
    bool marks = true;         // red error circles
    // Walls left out of the cells, for a drawing that lays them as whole
    // runs of its own.
    bool wallsInCells = true;
    // When it covers the board: digit of cell c at c-1, written as a played
    // digit into every cell the picture leaves without one.
    std::vector<byte> solution;
};
// Paints the board from the model onto `canvas` the way the screen shows it
// within the frame; the canvas's area is that of PaintBox1 at this size.
void paintBoardPicture(TForm1& form, platform::Canvas& canvas, const BoardPicture& shown);

// The empty cell and candidate digit whose hit area holds the point; both 0
// when there is none.
void optionAt(TForm1& form, std::int16_t x, std::int16_t y, byte& cell, byte& digit);

// Draws the green (kept) and red (struck) frames of every used entry on the
// board, red over green; entries with cell 0 are passed over. Nothing keeps
// the frames: any repaint of a cell wipes them.
void showHintMarks(TForm1& form, game_unit::THintMarks marks);
// Draws the frames of the striking hint shown and not yet carried out,
// after a repaint wiped them; nothing for a placing hint, whose cell is the
// selection, or when none is shown.
void showPendingHint(TForm1& form);

// Forgets the highlighted candidate and repaints its cell without the blue
// frame, so that no stale highlight can be clicked; nothing when none.
void dropHover(TForm1& form);

}  // namespace unit1
