// Mouse and keys on the board: wall strokes, candidates, the selection and
// the grid cursor.
#include "Unit1/board/board_input.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/colours.h"
#include "Unit1/commands/accessibility.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/solution_report.h"
#include "Unit1/window_state.h"
#include "platform/keys.h"

#include <algorithm>
#include <limits>

namespace unit1 {

namespace {

// Mouse positions arrive as window-system ints; far-off points while a
// button is held must not wrap into the 
std::int16_t boardCoord(int v)
{
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

int boardWidth()
{
    return cellPitch * board.gridWidth + 1;
}

int boardHeight()
{
    return cellPitch * board.gridHeight + 1;
}

bool inPressArea(int x, int y)
{
    return x >= 10 && x <= boardWidth() - 10 && y >= 10 && y <= boardHeight() - 10;
}

// In grid mode a stroke may start anywhere on the board, its frame
// included, where people start drawing; it still edits walls only inside
// the stroke area.
bool inGridPressArea(int x, int y)
{
    return x >= 0 && x < boardWidth() && y >= 0 && y < boardHeight();
}

bool inStrokeArea(int x, int y)
{
    return x >= 10 && x < boardWidth() - 12 && y >= 10 && y < boardHeight() - 12;
}

// Only for points inside the press area, where the cell exists.
byte cellUnder(int x, int y)
{
    return static_cast<byte>(x / cellPitch + 1 + (y / cellPitch) * board.gridWidth);
}

bool isCentral(int x, int y)
{
    const int px = x % cellPitch, py = y % cellPitch;
    return px >= 16 && px <= 32 && py >= 16 && py <= 32;
}

// A wall zone: offsets inside the cell, the cell's bit, the neighbour's
// distance and bit. The right zone stops four rows earlier than the left.
struct WallZone {
    int pxMin, pxMax, pyMin, pyMax;
    byte bit;
    int neighbourStep;  // in cells; gridWidth when `vertical`
    bool vertical;
    byte neighbourBit;
};

constexpr WallZone wallZones[] = {
    {0, 7, 13, 35, game_unit::wallLeft, -1, false, game_unit::wallRight},
    {41, 47, 13, 31, game_unit::wallRight, 1, false, game_unit::wallLeft},
    {13, 35, 0, 7, game_unit::wallTop, -1, true, game_unit::wallBottom},
    {13, 35, 41, 47, game_unit::wallBottom, 1, true, game_unit::wallTop},
};

bool warningsOn()
{
    return Form1->warningbox->isChecked();
}

// Strikes the hovered candidate in play mode; checks when warnings are on,
// as after a played digit. A digit typed or applied since the mouse last
// moved may have filled the hovered cell: its own digit is not a candidate
// to strike.
void strikeHover()
{
    if (board.cells[hoverCell].digit != 0)
        return;
    board.cells[hoverCell].options &= static_cast<byte>((1 << hoverOption) ^ game_unit::allDigits);
    paintCell(hoverCell);
    if (warningsOn() && checkAndReport())
        reportDisagreement();
}

// Blue outline around the hit area of the hovered candidate.
void drawHover()
{
    std::int16_t ox, oy;
    cellOrigin(hoverCell, ox, oy);
    const TRect& r = optRect[hoverOption];
    platform::Canvas& canvas = boardOutlines(clBlue);
    canvas.rectangle(ox + r.left, oy + r.top, ox + r.right, oy + r.bottom);
}

}  // namespace

void wallStroke(std::int16_t x, std::int16_t y)
{
    if (!inStrokeArea(x, y))
        return;
    const byte cell = cellUnder(x, y);
    const int px = x % cellPitch, py = y % cellPitch;
    for (const WallZone& zone : wallZones) {
        if (px < zone.pxMin || px > zone.pxMax || py < zone.pyMin || py > zone.pyMax)
            continue;
        const int step = zone.vertical ? zone.neighbourStep * board.gridWidth : zone.neighbourStep;
        editWall(cell, zone.bit);
        editWall(static_cast<byte>(cell + step), zone.neighbourBit);
        return;
    }
}

void editWall(byte cell, byte bit)
{
    setWall(cell, bit, wallPen != 2);
}

void setWall(byte cell, byte bit, bool on)
{
    if (on)
        board.cells[cell].walls = static_cast<byte>((board.cells[cell].walls & 15) | bit);
    else
        board.cells[cell].walls &= static_cast<byte>(bit ^ 15);
    drawWalls(cell);
}

void gridKey(std::uint16_t key, bool shift)
{
    struct Side {
        std::uint16_t key;
        int rowStep, columnStep;
        byte bit, neighbourBit;
    };
    static constexpr Side sides[] = {
        {platform::vkLeft, 0, -1, game_unit::wallLeft, game_unit::wallRight},
        {platform::vkRight, 0, 1, game_unit::wallRight, game_unit::wallLeft},
        {platform::vkUp, -1, 0, game_unit::wallTop, game_unit::wallBottom},
        {platform::vkDown, 1, 0, game_unit::wallBottom, game_unit::wallTop},
    };
    const auto side = std::find_if(std::begin(sides), std::end(sides), [key](const Side& s) { return s.key == key; });
    if (side == std::end(sides) || selCell == 0)
        return;
    const int row = (selCell - 1) / board.gridWidth + side->rowStep;
    const int column = (selCell - 1) % board.gridWidth + side->columnStep;
    if (row < 0 || row >= board.gridHeight || column < 0 || column >= board.gridWidth)
        return;
    const auto neighbour = static_cast<byte>(row * board.gridWidth + column + 1);
    if (!shift) {
        selectCell(neighbour);
        return;
    }
    const bool on = (board.cells[selCell].walls & side->bit) == 0;
    setWall(selCell, side->bit, on);
    setWall(neighbour, side->neighbourBit, on);
    announceSelection();
}

void deleteDigit()
{
    if (selCell == 0)
        return;
    if (marksShown)
        clearMarks();
    const bool allowed = gameMode == modeGrid || gameMode == modeDigits
                         || (gameMode == modePlay && board.cells[selCell].origin == 2);
    if (!allowed)
        return;
    game_unit::clearCell(board, selCell);
    paintAll();
}

void playDigit(byte cell, byte digit)
{
    game_unit::placeDigit(board, cell, digit, 2);
    showPlayedDigit();
}

void showPlayedDigit()
{
    paintAll();
    if (game_unit::allFilled(board)) {
        modeCommand(cmdSolved);
        return;
    }
    if (warningsOn() && checkAndReport())
        reportDisagreement();
}

void giveDigit(byte cell, byte digit)
{
    game_unit::placeDigit(board, cell, digit, 1);
    checkAndReport();
    paintAll();
}

// A loaded puzzle may be smaller than the board the hover was found on;
// its cell is then not repainted (the whole board is repainted anyway).
void dropHover()
{
    if (hoverCell != 0 && hoverCell <= game_unit::cellCount(board))
        paintCell(hoverCell);
    hoverCell = 0;
    hoverOption = 0;
}

void TForm1::PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    pendingHint = 0;
    if (gameMode == modeGrid ? !inGridPressArea(x, y) : !inPressArea(x, y))
        return;
    const byte cell = gameMode == modeGrid ? 0 : cellUnder(x, y);
    const bool central = isCentral(x, y);
    if (button == Qt::LeftButton) {
        switch (gameMode) {
        case modeGrid:
            wallPen = 1;
            break;
        case modeDigits:
            if (hoverCell != 0)
                giveDigit(hoverCell, hoverOption);
            else if (central)
                selectCell(cell);
            break;
        case modePlay:
            if (hoverCell != 0)
                playDigit(hoverCell, hoverOption);
            else if (central)
                selectCell(cell);
            break;
        default:
            break;
        }
    } else if (button == Qt::RightButton) {
        if (gameMode == modeGrid)
            wallPen = 2;
        else if (gameMode == modePlay && hoverCell != 0)
            strikeHover();
    }
    dropHover();
}

// While a stroke is held, moves edit walls; otherwise they move the
// candidate highlight, which only exists where candidates are shown.
void TForm1::PaintBox1MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    const std::int16_t bx = boardCoord(x), by = boardCoord(y);
    if (wallPen != 0) {
        wallStroke(bx, by);
        return;
    }
    if (!CheckBox1->isChecked() || (gameMode != modeDigits && gameMode != modePlay))
        return;
    byte c, d;
    optionAt(bx, by, c, d);
    if (c == hoverCell && d == hoverOption)
        return;
    if (hoverCell != 0)
        paintCell(hoverCell);
    hoverCell = c;
    hoverOption = d;
    if (hoverCell != 0 && hoverOption != 0)
        drawHover();
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    wallPen = 0;
}

// Keys with Ctrl, Alt or Meta are left to the commands; a command's key
// that is off (a size key outside grid mode) does nothing here either.
void TForm1::FormKeyDown(std::uint16_t& key, Qt::KeyboardModifiers shift)
{
    setActiveControlNone();
    pendingHint = 0;
    if (selCell == 0 || (shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return;
    if (gameMode == modeGrid) {
        gridKey(key, shift & Qt::ShiftModifier);
        return;
    }
    const int n = game_unit::cellCount(board);
    int s = selCell;
    switch (key) {
    case platform::vkBack:
    case platform::vkLeft:
        if (s > 1)
            --s;
        break;
    case platform::vkSpace:
    case platform::vkRight:
        if (s < n)
            ++s;
        break;
    case platform::vkUp:
        if (s > board.gridWidth)
            s -= board.gridWidth;
        break;
    case platform::vkDown:
        if (s <= n - board.gridWidth)
            s += board.gridWidth;
        break;
    case platform::vkDelete:
        deleteDigit();
        break;
    default:
        break;
    }
    selectCell(static_cast<byte>(s));
}

void TForm1::FormKeyPress(QChar& key)
{
    if (key < QLatin1Char('1') || key > QLatin1Char('5') || selCell == 0)
        return;
    pendingHint = 0;
    const auto digit = static_cast<byte>(key.unicode() - '0');
    if (gameMode == modeDigits)
        giveDigit(selCell, digit);
    else if (gameMode == modePlay)
        playDigit(selCell, digit);
    announceSelection();
}

}  // namespace unit1
