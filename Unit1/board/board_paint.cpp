// Board geometry and painting: grid, walls, cursor, digits, candidates and
// red circles, drawn straight onto the board surface.
#include "Unit1/board/board_view.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/same_digits.h"
#include "Unit1/colours.h"
#include "Unit1/commands/accessibility.h"
#include "Unit1/setter/setter_view.h"
#include "Unit1/window_state.h"

namespace unit1 {

const byte optX[6] = {0, 5, 32, 20, 5, 32};
const byte optY[6] = {0, 5, 5, 16, 28, 28};

namespace {

constexpr int digitHeight = 32;
constexpr int optionHeight = 16;
const QString boardFace = QStringLiteral("arial");

// Set while a picture of the board is painted elsewhere than on screen.
platform::Canvas* pictureCanvas = nullptr;
const BoardPicture* picture = nullptr;

platform::Canvas& boardCanvas()
{
    return pictureCanvas != nullptr ? *pictureCanvas : Form1->PaintBox1->canvas();
}

// The cell that carries the cursor where it is drawn; pictures have none.
byte cursorCell()
{
    return picture != nullptr ? 0 : selCell;
}

struct ShownDigit {
    byte digit;
    byte origin;
};

// The digit a cell shows and the origin that colours it: the model's, or
// for a picture its choice of digits, with a solution digit as played.
ShownDigit shownDigit(byte cell)
{
    const game_unit::TCell& c = board.cells[cell];
    if (picture == nullptr || c.origin == 1 || (c.origin == 2 && picture->playedDigits))
        return {c.digit, c.origin};
    if (picture->solution.size() >= cell)
        return {picture->solution[cell - 1], 2};
    return {0, 0};
}

// The whole board without its frame, from the model.
void paintBoardBody()
{
    drawGrid();
    const int n = game_unit::cellCount(board);
    for (int c = 1; c <= n; ++c) {
        drawWalls(static_cast<byte>(c));
        paintCell(static_cast<byte>(c));
    }
    if (cursorCell() != 0)
        drawCursor(cursorCell(), true);
}

// The board's canvas set for text of `height` pixels in the board's face.
platform::Canvas& boardText(int height)
{
    platform::Canvas& canvas = boardCanvas();
    canvas.font.face = boardFace;
    canvas.font.bold = false;
    canvas.font.height = height;
    return canvas;
}

}  // namespace

platform::Canvas& boardOutlines(const QColor& colour)
{
    platform::Canvas& canvas = boardCanvas();
    canvas.pen.width = 1;
    canvas.pen.color = colour;
    canvas.brush.style = platform::BrushStyle::clear;
    return canvas;
}

void cellOrigin(byte cell, std::int16_t& x, std::int16_t& y)
{
    x = static_cast<std::int16_t>(((cell - 1) % board.gridWidth) * cellPitch);
    y = static_cast<std::int16_t>(((cell - 1) / board.gridWidth) * cellPitch);
}

byte cellAt(std::int16_t x, std::int16_t y)
{
    if (x < 0 || y < 0)
        return 0;
    const int px = x % cellPitch;
    const int py = y % cellPitch;
    const int col = x / cellPitch;
    const int row = y / cellPitch;
    if (px < 6 || px > 42 || py < 6 || py > 42)
        return 0;
    if (col >= board.gridWidth || row >= board.gridHeight)
        return 0;
    return static_cast<byte>(col + 1 + row * board.gridWidth);
}

QColor windowBackground()
{
    return Form1->windowSurface->canvas().brush.color;
}

void placeBoard()
{
    frameBoard(windowBackground());
    const int width = cellPitch * board.gridWidth + 1;
    const int height = cellPitch * board.gridHeight + 1;
    const int left = boardAreaLeft + (boardAreaSide - 1 - width) / 2;
    const int top = boardAreaTop + (boardAreaSide - 1 - height) / 2;
    Form1->PaintBox1->setBounds(left, top, width, height);
    frameBoard(clBlack);
}

void frameBoard(const QColor& colour)
{
    const QRect area = Form1->PaintBox1->bounds();
    platform::Canvas& canvas = Form1->windowSurface->canvas();
    canvas.pen.color = colour;
    canvas.pen.width = 1;
    const int left = area.left() - 1;
    const int top = area.top() - 1;
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    canvas.line(left, top, left, bottom);
    canvas.line(left, bottom, right, bottom);
    canvas.line(right, bottom, right, top);
    canvas.line(right, top, left, top);
}

void drawGrid()
{
    platform::Canvas& canvas = boardCanvas();
    const int width = cellPitch * board.gridWidth + 1;
    const int height = cellPitch * board.gridHeight + 1;
    canvas.brush.color = clWhite;
    canvas.fillRect(0, 0, width, height);
    canvas.pen.color = clBlack;
    canvas.pen.width = 1;
    for (int i = 0; i <= board.gridWidth; ++i)
        canvas.line(cellPitch * i, 0, cellPitch * i, height - 1);
    for (int j = 0; j <= board.gridHeight; ++j)
        canvas.line(0, cellPitch * j, width - 1, cellPitch * j);
}

void drawWalls(byte cell)
{
    std::int16_t x, y;
    cellOrigin(cell, x, y);
    platform::Canvas& canvas = boardOutlines(clWhite);
    canvas.rectangle(x + 1, y + 1, x + 48, y + 48);
    if (picture != nullptr && !picture->wallsInCells)
        return;
    canvas.pen.color = clBlack;
    const byte walls = board.cells[cell].walls;
    if (walls & game_unit::wallLeft)
        canvas.line(x + 1, y + 1, x + 1, y + 47);
    if (walls & game_unit::wallTop)
        canvas.line(x + 1, y + 1, x + 47, y + 1);
    if (walls & game_unit::wallRight)
        canvas.line(x + 47, y + 1, x + 47, y + 47);
    if (walls & game_unit::wallBottom)
        canvas.line(x + 1, y + 47, x + 47, y + 47);
}

void blankCell(byte cell)
{
    std::int16_t x, y;
    cellOrigin(cell, x, y);
    platform::Canvas& canvas = boardCanvas();
    canvas.brush.color = picture == nullptr && marksSameDigit(cell) ? clSameDigit : clWhite;
    canvas.fillRect(x + 2, y + 2, x + 47, y + 47);
    if (cell == cursorCell())
        drawCursor(cell, true);
}

void drawCursor(byte cell, bool on)
{
    std::int16_t x, y;
    cellOrigin(cell, x, y);
    platform::Canvas& canvas = boardOutlines(on ? clFuchsia : clWhite);
    for (int i = 0; i < 3; ++i)
        canvas.rectangle(x + 2 + i, y + 2 + i, x + 47 - i, y + 47 - i);
}

void drawDigit(byte cell)
{
    std::int16_t x, y;
    cellOrigin(cell, x, y);
    platform::Canvas& canvas = boardText(digitHeight);
    // Origins are 0..2, as the file reader refuses any other; were one to
    // slip through, the colour would stay as it was.
    const ShownDigit shown = shownDigit(cell);
    switch (shown.origin) {
    case 0: canvas.font.color = clWhite; break;
    case 1: canvas.font.color = clMaroon; break;
    case 2: canvas.font.color = clBlack; break;
    default: break;
    }
    canvas.textOut(x + 16, y + 8, QString(QChar('0' + shown.digit)));
    if (cell == cursorCell())
        drawCursor(cell, true);
}

void drawCellDigit(byte cell, byte digit, const QColor& colour, const QColor& background)
{
    std::int16_t x, y;
    cellOrigin(cell, x, y);
    platform::Canvas& canvas = boardText(digitHeight);
    canvas.brush.color = background;
    canvas.fillRect(x + 2, y + 2, x + 47, y + 47);
    canvas.font.color = colour;
    canvas.textOut(x + 16, y + 8, QString(QChar('0' + digit)));
    if (cell == cursorCell())
        drawCursor(cell, true);
}

void drawOptions(byte cell)
{
    std::int16_t x, y;
    cellOrigin(cell, x, y);
    platform::Canvas& canvas = boardText(optionHeight);
    canvas.font.color = clGray;
    const byte options = board.cells[cell].options;
    for (int d = 1; d <= 5; ++d) {
        if (options & (1 << d))
            canvas.textOut(x + optX[d], y + optY[d], QString(QChar('0' + d)));
    }
    if (cell == cursorCell())
        drawCursor(cell, true);
}

void markCell(byte cell)
{
    std::int16_t x, y;
    cellOrigin(cell, x, y);
    platform::Canvas& canvas = boardOutlines(clRed);
    canvas.ellipse(x + 5, y + 5, x + 43, y + 43);
    marked[cell] = 1;
    marksShown = true;
}

namespace {

void eraseCursor()
{
    if (selCell != 0) {
        drawCursor(selCell, false);
        selCell = 0;
    }
}

}  // namespace

void hideCursor()
{
    const byte marked = markedDigit();
    eraseCursor();
    if (marked != 0)
        paintAll();
    announceSelection();
}

void selectCell(byte cell)
{
    const byte marked = markedDigit();
    eraseCursor();
    if (cell != 0) {
        drawCursor(cell, true);
        selCell = cell;
    }
    if (markedDigit() != marked)
        paintAll();
    announceSelection();
}

void paintCell(byte cell)
{
    blankCell(cell);
    const bool candidates = picture != nullptr ? picture->candidates : Form1->CheckBox1->isChecked();
    if (shownDigit(cell).digit != 0)
        drawDigit(cell);
    else if (candidates && gameMode != modeGrid)
        drawOptions(cell);
    if (marked[cell] && (picture == nullptr || picture->marks))
        markCell(cell);
}

void paintAll()
{
    const int n = game_unit::cellCount(board);
    for (int c = 1; c <= n; ++c)
        paintCell(static_cast<byte>(c));
}

void paintBoardPicture(platform::Canvas& canvas, const BoardPicture& shown)
{
    pictureCanvas = &canvas;
    picture = &shown;
    paintBoardBody();
    pictureCanvas = nullptr;
    picture = nullptr;
}

void TForm1::PaintBox1Paint()
{
    frameBoard(clBlack);
    paintBoardBody();
    paintSetterView();
}

}  // namespace unit1
