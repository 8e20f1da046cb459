// Board geometry and painting: grid, walls, cursor, digits, candidates and
// red circles, drawn straight onto the board surface.
#include "Unit1/board/board_view.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/same_digits.h"
#include "Unit1/colours.h"
#include "Unit1/window_state.h"

namespace unit1 {

namespace {

constexpr int digitHeight = 32;
const QString boardFace = QStringLiteral("arial");

// The drawing helpers for the board fetch their canvas here, which lets the same code paint the
// screen and a picture. The picture's canvas is set only while paintBoardPicture runs.
platform::Canvas& boardCanvas(TForm1& form)
{
    return form.state.pictureCanvas != nullptr ? *form.state.pictureCanvas : form.PaintBox1->canvas();
}

// The cell that carries the cursor where it is drawn; pictures have none.
byte cursorCell(TForm1& form)
{
    // 0 is no cell number, so the comparisons with the cell being painted fail and no cursor gets
    // into a picture.
    return form.state.picture != nullptr ? 0 : form.state.puzzle.selCell;
}

// Digit 0 means that the cell shows no digit; paintCell then turns to the candidates.
struct ShownDigit {
    byte digit;
    byte origin;
};

// The digit a cell shows and the origin that colours it: the model's, or
// for a picture its choice of digits, with a solution digit as played.
ShownDigit shownDigit(TForm1& form, byte cell)
{
    // On the screen the first test always holds. In a picture that leaves out played digits, a
    // played 3 gives way to the solution's digit, or to an empty cell when there is no solution; a
    // given stays in either case.
    const game_unit::TCell& c = form.state.puzzle.board.cells[cell];
    if (form.state.picture == nullptr || c.origin == 1 || (c.origin == 2 && form.state.picture->playedDigits))
        return {c.digit, c.origin};
    if (form.state.picture->solution.size() >= cell)
        return {form.state.picture->solution[cell - 1], 2};
    return {0, 0};
}

// The whole board without its frame, from the model.
void paintBoardBody(TForm1& form)
{
    // The order matters: the grid fills the whole board white, so it comes first. paintCell then
    // fills only from offset 2 inward and so spares the wall lines, the first of which lie at
    // offset 1.
    drawGrid(form);
    const int n = game_unit::cellCount(form.state.puzzle.board);
    for (int c = 1; c <= n; ++c) {
        drawWalls(form, static_cast<byte>(c));
        paintCell(form, static_cast<byte>(c));
    }
    if (cursorCell(form) != 0)
        drawCursor(form, cursorCell(form), true);
    // cursorShown records where the cursor stands on the screen. A picture leaves it alone, or
    // showSelection would later erase the cursor in the wrong cell.
    if (form.state.picture == nullptr)
        form.state.cursorShown = form.state.puzzle.selCell;
}

// The board's canvas set for text of `height` pixels in the board's face.
platform::Canvas& boardText(TForm1& form, int height)
{
    // The text colour is left to the caller, which must set it before drawing, as the canvas keeps
    // the colour last used.
    platform::Canvas& canvas = boardCanvas(form);
    canvas.font.face = boardFace;
    canvas.font.bold = false;
    canvas.font.height = height;
    return canvas;
}

}  // namespace

// The clear brush leaves the inside of a shape unfilled, so a cursor or circle does not wipe out
// the digit it surrounds. A caller may change the pen colour afterwards, as drawWalls does.
platform::Canvas& boardOutlines(TForm1& form, const QColor& colour)
{
    platform::Canvas& canvas = boardCanvas(form);
    canvas.pen.width = 1;
    canvas.pen.color = colour;
    canvas.brush.style = platform::BrushStyle::clear;
    return canvas;
}

// The top left corner of the cell, on its grid lines. Cells count from 1 along the rows: on a
// board 5 wide, cell 8 lies at 2 pitches across and 1 down. Cell 0 would give a point off the
// board, so callers test for it first.
void cellOrigin(TForm1& form, byte cell, std::int16_t& x, std::int16_t& y)
{
    x = static_cast<std::int16_t>(((cell - 1) % form.state.puzzle.board.gridWidth) * cellPitch);
    y = static_cast<std::int16_t>(((cell - 1) / form.state.puzzle.board.gridWidth) * cellPitch);
}

// The reverse of cellOrigin, but only for the middle of a cell: offsets 6 to 42 count in both
// directions, and a point nearer the edge gives 0, as does one off the board.
byte cellAt(TForm1& form, std::int16_t x, std::int16_t y)
{
    if (x < 0 || y < 0)
        return 0;
    const int px = x % cellPitch;
    const int py = y % cellPitch;
    const int col = x / cellPitch;
    const int row = y / cellPitch;
    if (px < 6 || px > 42 || py < 6 || py > 42)
        return 0;
    // Without the column test a point right of the board would be taken for a cell of the next
    // row: on a board 5 wide, column 5 of row 0 would give 5 + 1 = cell 6.
    if (col >= form.state.puzzle.board.gridWidth || row >= form.state.puzzle.board.gridHeight)
        return 0;
    return static_cast<byte>(col + 1 + row * form.state.puzzle.board.gridWidth);
}

// The window surface's brush thus serves as the record of the background colour. Code drawing on
// that surface must leave the brush as it was; frameBoard changes only the pen.
QColor windowBackground(TForm1& form)
{
    return form.windowSurface->canvas().brush.color;
}

void placeBoard(TForm1& form)
{
    // The old frame has to be painted over before the board moves, since frameBoard finds its
    // place from the board's present bounds.
    frameBoard(form, windowBackground(form));
    // The extra pixel holds the closing grid line at the right; the height has one for the bottom
    // line.
    const int width = cellPitch * form.state.puzzle.board.gridWidth + 1;
    const int height = cellPitch * form.state.puzzle.board.gridHeight + 1;
    // Half of the spare room goes to the left. When it is odd the division rounds down, and the
    // odd pixel falls on the right.
    const int left = boardAreaLeft + (boardAreaSide - 1 - width) / 2;
    const int top = boardAreaTop + (boardAreaSide - 1 - height) / 2;
    form.PaintBox1->setBounds(left, top, width, height);
    frameBoard(form, clBlack);
}

void frameBoard(TForm1& form, const QColor& colour)
{
    const QRect area = form.PaintBox1->bounds();
    platform::Canvas& canvas = form.windowSurface->canvas();
    canvas.pen.color = colour;
    canvas.pen.width = 1;
    const int left = area.left() - 1;
    const int top = area.top() - 1;
    // One pixel past the board. QRect::right() would give left + width - 1, the board's own last
    // column, and the frame would be hidden under the board.
    const int right = area.left() + area.width();
    const int bottom = area.top() + area.height();
    canvas.line(left, top, left, bottom);
    canvas.line(left, bottom, right, bottom);
    canvas.line(right, bottom, right, top);
    canvas.line(right, top, left, top);
}

void drawGrid(TForm1& form)
{
    platform::Canvas& canvas = boardCanvas(form);
    const int width = cellPitch * form.state.puzzle.board.gridWidth + 1;
    const int height = cellPitch * form.state.puzzle.board.gridHeight + 1;
    canvas.brush.color = clWhite;
    // This wipes walls, digits and cursor as well, so whoever draws the grid must paint the cells
    // again.
    canvas.fillRect(0, 0, width, height);
    canvas.pen.color = clBlack;
    canvas.pen.width = 1;
    // One line more than there are columns: 5 columns need 6 lines to be closed on both sides.
    for (int i = 0; i <= form.state.puzzle.board.gridWidth; ++i)
        canvas.line(cellPitch * i, 0, cellPitch * i, height - 1);
    for (int j = 0; j <= form.state.puzzle.board.gridHeight; ++j)
        canvas.line(0, cellPitch * j, width - 1, cellPitch * j);
}

void drawWalls(TForm1& form, byte cell)
{
    std::int16_t x, y;
    cellOrigin(form, cell, x, y);
    platform::Canvas& canvas = boardOutlines(form, clWhite);
    // The white outline erases the walls drawn earlier, so a wall that was taken away disappears.
    // The black lines for the walls that remain go over it.
    canvas.rectangle(x + 1, y + 1, x + 48, y + 48);
    if (form.state.picture != nullptr && !form.state.picture->wallsInCells)
        return;
    canvas.pen.color = clBlack;
    // Each cell draws only its own sides, just inside the grid line. A wall between two cells is
    // therefore two lines, one in each cell, and shows whole only when both cells have their bit
    // set.
    const byte walls = form.state.puzzle.board.cells[cell].walls;
    if (walls & game_unit::wallLeft)
        canvas.line(x + 1, y + 1, x + 1, y + 47);
    if (walls & game_unit::wallTop)
        canvas.line(x + 1, y + 1, x + 47, y + 1);
    if (walls & game_unit::wallRight)
        canvas.line(x + 47, y + 1, x + 47, y + 47);
    if (walls & game_unit::wallBottom)
        canvas.line(x + 1, y + 47, x + 47, y + 47);
}

void blankCell(TForm1& form, byte cell)
{
    std::int16_t x, y;
    cellOrigin(form, cell, x, y);
    platform::Canvas& canvas = boardCanvas(form);
    // The highlight of equal digits belongs to the screen; a picture gets white cells.
    canvas.brush.color = form.state.picture == nullptr && marksSameDigit(form, cell) ? clSameDigit : clWhite;
    canvas.fillRect(x + 2, y + 2, x + 47, y + 47);
    // The fill covers the cursor's frame too, so the selected cell needs it drawn again.
    if (cell == cursorCell(form))
        drawCursor(form, cell, true);
}

void drawCursor(TForm1& form, byte cell, bool on)
{
    std::int16_t x, y;
    cellOrigin(form, cell, x, y);
    platform::Canvas& canvas = boardOutlines(form, on ? clFuchsia : clWhite);
    // Three rectangles, each one pixel further in, at offsets 2, 3 and 4, make one thick frame
    // inside the wall lines.
    for (int i = 0; i < 3; ++i)
        canvas.rectangle(x + 2 + i, y + 2 + i, x + 47 - i, y + 47 - i);
}

void drawDigit(TForm1& form, byte cell)
{
    std::int16_t x, y;
    cellOrigin(form, cell, x, y);
    platform::Canvas& canvas = boardText(form, digitHeight);
    // Origins are 0..2, as the file reader refuses any other; were one to
    // slip through, the colour would stay as it was.
    const ShownDigit shown = shownDigit(form, cell);
    switch (shown.origin) {
    case 0: canvas.font.color = clWhite; break;
    case 1: canvas.font.color = clMaroon; break;
    case 2: canvas.font.color = clBlack; break;
    default: break;
    }
    // The character is found by counting on from '0', which holds for a single digit only.
    // paintCell does not come here for digit 0.
    canvas.textOut(x + 16, y + 8, QString(QChar('0' + shown.digit)));
    if (cell == cursorCell(form))
        drawCursor(form, cell, true);
}

// Digit and colours come from the caller instead of the model. The cell is filled first, so this
// can go over a cell already painted, covering its digit, candidates and red circle but not its
// walls.
void drawCellDigit(TForm1& form, byte cell, byte digit, const QColor& colour, const QColor& background)
{
    std::int16_t x, y;
    cellOrigin(form, cell, x, y);
    platform::Canvas& canvas = boardText(form, digitHeight);
    canvas.brush.color = background;
    canvas.fillRect(x + 2, y + 2, x + 47, y + 47);
    canvas.font.color = colour;
    canvas.textOut(x + 16, y + 8, QString(QChar('0' + digit)));
    if (cell == cursorCell(form))
        drawCursor(form, cell, true);
}

void drawOptions(TForm1& form, byte cell)
{
    std::int16_t x, y;
    cellOrigin(form, cell, x, y);
    const game_unit::DigitSet options = form.state.puzzle.board.cells[cell].options;
    const int last = lastCandidate(form);
    platform::Canvas& canvas = boardText(form, candidatePlace(form, 1).height);
    canvas.font.color = clGray;
    // Each candidate has its own place whatever the others do, so striking one does not move the
    // rest. Options 22 draws 1, 2 and 4 and leaves the place of 3 empty.
    for (int d = 1; d <= last; ++d) {
        if (options & (1 << d)) {
            const CandidatePlace place = candidatePlace(form, d);
            canvas.textOut(x + place.x, y + place.y, QString(QChar('0' + d)));
        }
    }
    if (cell == cursorCell(form))
        drawCursor(form, cell, true);
}

// Must come after the rest of the cell, as blankCell would wipe the circle out.
void markCell(TForm1& form, byte cell)
{
    std::int16_t x, y;
    cellOrigin(form, cell, x, y);
    platform::Canvas& canvas = boardOutlines(form, clRed);
    canvas.ellipse(x + 5, y + 5, x + 43, y + 43);
}

// The highlighted digit follows the selection; the cursor drawn last is
// where it is erased.
void showSelection(TForm1& form)
{
    WindowState& state = form.state;
    // Read before cursorShown is overwritten below, since it depends on the cell the cursor is
    // leaving. It is 0 when no highlight is shown or no cursor was drawn.
    const byte before = state.sameDigitsShown && state.cursorShown != 0 ? state.puzzle.board.cells[state.cursorShown].digit : 0;
    // Erasing comes before drawing, so that the cursor stays visible when the selection has not
    // moved.
    if (state.cursorShown != 0)
        drawCursor(form, state.cursorShown, false);
    state.cursorShown = state.puzzle.selCell;
    if (state.cursorShown != 0)
        drawCursor(form, state.cursorShown, true);
    // The whole board is repainted only when the highlighted digit changes. A move from a 3 to
    // another 3 redraws just the two cursor frames.
    if (markedDigit(form) != before)
        paintAll(form);
}

void paintCell(TForm1& form, byte cell)
{
    blankCell(form, cell);
    // While a picture is painted, its own choice replaces the user's setting.
    const bool candidates =
        form.state.picture != nullptr ? form.state.picture->candidates : form.state.puzzle.options.candidates;
    // Asks for the digit shown rather than the model's: a picture that leaves out played digits
    // may have candidates in such a cell.
    if (shownDigit(form, cell).digit != 0)
        drawDigit(form, cell);
    else if (candidates && form.state.puzzle.gameMode != modeGrid)
        drawOptions(form, cell);
    if (form.state.puzzle.marked[cell] && (form.state.picture == nullptr || form.state.picture->marks))
        markCell(form, cell);
}

// Repaints what lies inside the cells; grid lines, walls and the setter's view are not drawn here.
void paintAll(TForm1& form)
{
    const int n = game_unit::cellCount(form.state.puzzle.board);
    for (int c = 1; c <= n; ++c)
        paintCell(form, static_cast<byte>(c));
}

// The canvas and the choices are lent to the drawing helpers through the window state for the
// length of this call. Both must be set, as one says where to draw and the other what. The
// setter's view is not part of a picture.
void paintBoardPicture(TForm1& form, platform::Canvas& canvas, const BoardPicture& shown)
{
    form.state.pictureCanvas = &canvas;
    form.state.picture = &shown;
    paintBoardBody(form);
    // Both pointers lead to the caller's objects. Left set, they would send the next screen
    // painting to the picture's canvas, which may be gone by then.
    form.state.pictureCanvas = nullptr;
    form.state.picture = nullptr;
}

namespace {

const QColor agreedTint{210, 245, 210};
const QColor proposedTint{255, 250, 170};
const QColor removableTint{255, 215, 170};

// The setter's view over the board just painted; nothing without one.
// Givens keep their colour; the other digits take the colour of their look.
void paintSetterView(TForm1& form)
{
    using puzzle_core::CellLook;
    const puzzle_core::SetterView* view = puzzle_core::fittingView(form.state.puzzle);
    if (view == nullptr)
        return;
    // The view may list fewer cells than the board has; the cells beyond its end stay as painted.
    const int n = std::min<int>(game_unit::cellCount(form.state.puzzle.board), int(view->looks.size()));
    for (int c = 1; c <= n; ++c) {
        const byte digit = view->digits[c - 1];
        switch (view->looks[c - 1]) {
        case CellLook::asShown: break;
        case CellLook::solution: drawCellDigit(form, byte(c), digit, clBlack, clWhite); break;
        case CellLook::agreed: drawCellDigit(form, byte(c), digit, clBlack, agreedTint); break;
        case CellLook::differs: drawCellDigit(form, byte(c), digit, clBlue, clWhite); break;
        case CellLook::proposed: drawCellDigit(form, byte(c), digit, clTeal, proposedTint); break;
        // A given that could go keeps the maroon of a given and is told apart by its background
        // alone.
        case CellLook::removable: drawCellDigit(form, byte(c), digit, clMaroon, removableTint); break;
        }
    }
}

}  // namespace

// The setter's view comes last because painting the board fills every cell and would cover it. The
// frame is drawn on the window surface, outside the board, so its place in the order is free.
void TForm1::PaintBox1Paint()
{
    frameBoard(*this, clBlack);
    paintBoardBody(*this);
    paintSetterView(*this);
}

}  // namespace unit1
