// Mouse and keys on the board: wall strokes, candidates, the selection and
// the grid cursor.
#include "Unit1/input/board_input.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/accessibility.h"
#include "Unit1/board/board_view.h"
#include "Unit1/colours.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "platform/keys.h"
#include "puzzle_core/input_commands.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace unit1 {

namespace {

// Mouse positions arrive as window-system ints; far-off points while a
// button is held must not wrap into the 
std::int16_t boardCoord(int v)
{
    return static_cast<std::int16_t>(std::clamp<int>(v, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

int boardWidth(TForm1& form)
{
    return cellPitch * form.state.puzzle.board.gridWidth + 1;
}

int boardHeight(TForm1& form)
{
    return cellPitch * form.state.puzzle.board.gridHeight + 1;
}

bool inPressArea(TForm1& form, int x, int y)
{
    return x >= 10 && x <= boardWidth(form) - 10 && y >= 10 && y <= boardHeight(form) - 10;
}

// In grid mode a stroke may start anywhere on the board, its frame
// included, where people start drawing; it still edits walls only inside
// the stroke area.
bool inGridPressArea(TForm1& form, int x, int y)
{
    return x >= 0 && x < boardWidth(form) && y >= 0 && y < boardHeight(form);
}

bool inStrokeArea(TForm1& form, int x, int y)
{
    return x >= 10 && x < boardWidth(form) - 12 && y >= 10 && y < boardHeight(form) - 12;
}

// Only for points inside the press area, where the cell exists.
byte cellUnder(TForm1& form, int x, int y)
{
    return static_cast<byte>(x / cellPitch + 1 + (y / cellPitch) * form.state.puzzle.board.gridWidth);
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

// The key the board knows a virtual key as; Ctrl, Alt and Meta are told
// apart by the caller.
puzzle_core::Key keyOf(std::uint16_t key)
{
    switch (key) {
    case platform::vkLeft: return puzzle_core::Key::left;
    case platform::vkRight: return puzzle_core::Key::right;
    case platform::vkUp: return puzzle_core::Key::up;
    case platform::vkDown: return puzzle_core::Key::down;
    case platform::vkBack: return puzzle_core::Key::backspace;
    case platform::vkSpace: return puzzle_core::Key::space;
    case platform::vkDelete: return puzzle_core::Key::del;
    default: return puzzle_core::Key::other;
    }
}

// Blue outline around the hit area of the hovered candidate.
void drawHover(TForm1& form)
{
    std::int16_t ox, oy;
    cellOrigin(form, form.state.hoverCell, ox, oy);
    const TRect r = candidatePlace(form, form.state.hoverOption).hit;
    platform::Canvas& canvas = boardOutlines(form, clBlue);
    canvas.rectangle(ox + r.left, oy + r.top, ox + r.right, oy + r.bottom);
}

}  // namespace

void wallStroke(TForm1& form, std::int16_t x, std::int16_t y)
{
    if (!inStrokeArea(form, x, y))
        return;
    const byte cell = cellUnder(form, x, y);
    const int px = x % cellPitch, py = y % cellPitch;
    for (const WallZone& zone : wallZones) {
        if (px < zone.pxMin || px > zone.pxMax || py < zone.pyMin || py > zone.pyMax)
            continue;
        const int step = zone.vertical ? zone.neighbourStep * form.state.puzzle.board.gridWidth : zone.neighbourStep;
        editWall(form, cell, zone.bit);
        editWall(form, static_cast<byte>(cell + step), zone.neighbourBit);
        return;
    }
}

void editWall(TForm1& form, byte cell, byte bit)
{
    showChanges(form, puzzle_core::strokeWall(form.state.puzzle, cell, bit, form.state.wallPen != 2));
}

// A press begins a user action, which its release ends: a wall stroke is
// one change.
void TForm1::PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    state.held.emplace(state.puzzle);
    settleChange(*this);
    const bool grid = state.puzzle.gameMode == modeGrid;
    if (grid ? !inGridPressArea(*this, x, y) : !inPressArea(*this, x, y)) {
        showChanges(*this, puzzle_core::pressBoard(state.puzzle, {}));
        return;
    }
    if (grid) {
        if (button == Qt::LeftButton || button == Qt::RightButton)
            state.wallPen = button == Qt::LeftButton ? 1 : 2;
        showChanges(*this, puzzle_core::pressBoard(state.puzzle, {}));
    } else if (button == Qt::LeftButton || button == Qt::RightButton) {
        puzzle_core::BoardPress press;
        press.right = button == Qt::RightButton;
        press.candidateCell = state.hoverCell;
        press.candidate = state.hoverOption;
        press.centre = isCentral(x, y) ? cellUnder(*this, x, y) : byte{0};
        showChanges(*this, puzzle_core::pressBoard(state.puzzle, press));
    } else {
        showChanges(*this, puzzle_core::pressBoard(state.puzzle, {}));
    }
    dropHover(*this);
}

// While a stroke is held, moves edit walls; otherwise they move the
// candidate highlight, which only exists where candidates are shown.
void TForm1::PaintBox1MouseMove(Qt::KeyboardModifiers, int x, int y)
{
    const std::int16_t bx = boardCoord(x), by = boardCoord(y);
    if (state.wallPen != 0) {
        wallStroke(*this, bx, by);
        return;
    }
    if (!state.puzzle.options.candidates || (state.puzzle.gameMode != modeDigits && state.puzzle.gameMode != modePlay))
        return;
    byte c, d;
    optionAt(*this, bx, by, c, d);
    if (c == state.hoverCell && d == state.hoverOption)
        return;
    if (state.hoverCell != 0)
        paintCell(*this, state.hoverCell);
    state.hoverCell = c;
    state.hoverOption = d;
    if (state.hoverCell != 0 && state.hoverOption != 0)
        drawHover(*this);
}

void TForm1::PaintBox1MouseUp(Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    state.wallPen = 0;
    state.held.reset();
    settleChange(*this);
}

// Keys with Ctrl, Alt or Meta are left to the commands; a command's key
// that is off (a size key outside grid mode) does nothing here either.
void TForm1::FormKeyDown(std::uint16_t& key, Qt::KeyboardModifiers shift)
{
    setActiveControlNone();
    const bool command = shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    showChanges(*this, puzzle_core::pressKey(state.puzzle, keyOf(key), shift & Qt::ShiftModifier, command));
}

void TForm1::FormKeyPress(QChar& key)
{
    if (key < QLatin1Char('1') || key > QLatin1Char('9'))
        return;
    showChanges(*this, puzzle_core::typeDigit(state.puzzle, static_cast<byte>(key.unicode() - '0')));
}

}  // namespace unit1
