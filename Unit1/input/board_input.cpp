// Mouse and keys on the board: wall strokes, candidates, the selection and
// the grid cursor.
#include "Unit1/input/board_input.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/accessibility.h"
#include "Unit1/board/board_view.h"
#include "Unit1/colours.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/digit_entry.h"
#include "Unit1/window_state.h"
#include "platform/keys.h"
#include "puzzle_core/board_commands.h"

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

// Strikes the hovered candidate in play mode; checks when warnings are on,
// as after a played digit. A digit typed or applied since the mouse last
// moved may have filled the hovered cell: its own digit is not a candidate
// to strike.
void strikeHover(TForm1& form)
{
    if (!puzzle_core::strikeCandidate(form.state.puzzle, form.state.hoverCell, form.state.hoverOption))
        return;
    paintCell(form, form.state.hoverCell);
    showFound(form, puzzle_core::warningFinding(form.state.puzzle));
}

// The step an arrow key (or Backspace and Space outside grid mode) makes;
// nothing for other keys.
std::optional<puzzle_core::Step> stepOf(std::uint16_t key, bool grid)
{
    switch (key) {
    case platform::vkLeft: return puzzle_core::Step::left;
    case platform::vkRight: return puzzle_core::Step::right;
    case platform::vkUp: return puzzle_core::Step::up;
    case platform::vkDown: return puzzle_core::Step::down;
    case platform::vkBack: return grid ? std::nullopt : std::optional(puzzle_core::Step::left);
    case platform::vkSpace: return grid ? std::nullopt : std::optional(puzzle_core::Step::right);
    default: return std::nullopt;
    }
}

// Blue outline around the hit area of the hovered candidate.
void drawHover(TForm1& form)
{
    std::int16_t ox, oy;
    cellOrigin(form, form.state.hoverCell, ox, oy);
    const TRect& r = optRect[form.state.hoverOption];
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
    setWall(form, cell, bit, form.state.wallPen != 2);
}

void setWall(TForm1& form, byte cell, byte bit, bool on)
{
    puzzle_core::setWall(form.state.puzzle, cell, bit, on);
    drawWalls(form, cell);
}

void gridKey(TForm1& form, std::uint16_t key, bool shift)
{
    const std::optional<puzzle_core::Step> step = stepOf(key, true);
    const byte cell = form.state.puzzle.selCell;
    if (!step || cell == 0)
        return;
    const byte other = puzzle_core::neighbour(form.state.puzzle.board, cell, *step);
    if (!shift) {
        if (other != 0)
            selectCell(form, other);
        return;
    }
    if (!puzzle_core::toggleWall(form.state.puzzle, *step))
        return;
    drawWalls(form, cell);
    drawWalls(form, other);
    announceSelection(form);
}

void deleteDigit(TForm1& form)
{
    if (form.state.puzzle.selCell == 0)
        return;
    if (form.state.puzzle.marksShown)
        clearMarks(form);
    if (puzzle_core::deleteDigit(form.state.puzzle))
        paintAll(form);
}

// A press begins a user action, which its release ends: a wall stroke is
// one change.
void TForm1::PaintBox1MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    state.held.emplace(state.puzzle);
    settleChange(*this);
    state.puzzle.pendingHint = {};
    if (state.puzzle.gameMode == modeGrid ? !inGridPressArea(*this, x, y) : !inPressArea(*this, x, y))
        return;
    const byte cell = state.puzzle.gameMode == modeGrid ? 0 : cellUnder(*this, x, y);
    const bool central = isCentral(x, y);
    if (button == Qt::LeftButton) {
        switch (state.puzzle.gameMode) {
        case modeGrid: state.wallPen = 1; break;
        case modeDigits:
            if (state.hoverCell != 0)
                giveDigit(*this, state.hoverCell, state.hoverOption);
            else if (central)
                selectCell(*this, cell);
            break;
        case modePlay:
            if (state.hoverCell != 0)
                playDigit(*this, state.hoverCell, state.hoverOption);
            else if (central)
                selectCell(*this, cell);
            break;
        default:
            break;
        }
    } else if (button == Qt::RightButton) {
        if (state.puzzle.gameMode == modeGrid)
            state.wallPen = 2;
        else if (state.puzzle.gameMode == modePlay && state.hoverCell != 0)
            strikeHover(*this);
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
    state.puzzle.pendingHint = {};
    if (state.puzzle.selCell == 0 || (shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return;
    if (state.puzzle.gameMode == modeGrid) {
        gridKey(*this, key, shift & Qt::ShiftModifier);
        return;
    }
    if (key == platform::vkDelete)
        deleteDigit(*this);
    const std::optional<puzzle_core::Step> step = stepOf(key, false);
    selectCell(*this, step ? puzzle_core::walked(state.puzzle.board, state.puzzle.selCell, *step) : state.puzzle.selCell);
}

void TForm1::FormKeyPress(QChar& key)
{
    if (key < QLatin1Char('1') || key > QLatin1Char('5') || state.puzzle.selCell == 0)
        return;
    state.puzzle.pendingHint = {};
    const auto digit = static_cast<byte>(key.unicode() - '0');
    if (state.puzzle.gameMode == modeDigits)
        giveDigit(*this, state.puzzle.selCell, digit);
    else if (state.puzzle.gameMode == modePlay)
        playDigit(*this, state.puzzle.selCell, digit);
    announceSelection(*this);
}

}  // namespace unit1
