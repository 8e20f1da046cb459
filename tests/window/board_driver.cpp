/*
 * Turns board points and key codes into Qt test events on the window under test, and sets up one
 * small puzzle for the tests. Mouse helpers map a board point to window coordinates after flushing
 * the board widget, then send the event to the native window handle; keys go to the window widget
 * instead. The puzzle helpers build on each other: walls go straight into the shared state, the
 * digits command runs on them, then three givens are placed and the play command follows.
 */
#include "board_driver.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/window_state.h"
#include "window_fixture.h"

#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace window_test {

namespace {

QWindow* handle()
{
    return window().windowHandle();
}

// A user acts on what is on the screen: any full repaint the board asked
// for has happened before the next event.
QPoint inWindow(QPoint board)
{
    window().PaintBox1->flush();
    return window().PaintBox1->mapTo(&window(), board);
}

struct Pair {
    byte a, b;
};
// Smaller cell first: addWall and smallWallsOf read b == a + 1 as side by side and anything else
// as a above b.
const Pair smallWallPairs[] = {{3, 4}, {6, 7}, {11, 12}, {3, 7}, {5, 9}, {6, 10},
                               {7, 11}, {9, 13}, {10, 14}, {11, 15}, {12, 16}};

}  // namespace

const byte smallSolution[17] = {0, 1, 2, 4, 3, 3, 5, 1, 2, 1, 2, 3, 4, 3, 4, 1, 2};
const byte smallGroups[17] = {0, 1, 1, 1, 2, 1, 1, 2, 2, 3, 3, 3, 2, 4, 4, 4, 4};

QPoint cellPoint(byte cell, int px, int py)
{
    std::int16_t x, y;
    unit1::cellOrigin(window(), cell, x, y);
    return {x + px, y + py};
}

void boardPress(Qt::MouseButton button, QPoint p)
{
    QTest::mousePress(handle(), button, {}, inWindow(p));
}

void boardRelease(Qt::MouseButton button, QPoint p)
{
    QTest::mouseRelease(handle(), button, {}, inWindow(p));
}

void boardMove(QPoint p)
{
    QTest::mouseMove(handle(), inWindow(p));
}

void boardClick(Qt::MouseButton button, QPoint p)
{
    boardMove(p);
    boardPress(button, p);
    boardRelease(button, p);
}

void boardDrag(Qt::MouseButton button, QPoint from, QPoint to)
{
    boardMove(from);
    boardPress(button, from);
    const QPoint d = to - from;
    // The longer axis sets the number of moves, so no pixel along it is skipped. When from equals
    // to, steps is 0 and the loop body, which divides by it, does not run.
    const int steps = std::max(std::abs(d.x()), std::abs(d.y()));
    for (int i = 1; i <= steps; ++i)
        boardMove(from + d * i / steps);
    boardRelease(button, to);
}

void moveOffBoard()
{
    QTest::mouseMove(handle(), QPoint(4, 840));
}

void parkPointer()
{
    // Differs from the point in moveOffBoard, so a move off the board straight after parking still
    // changes the position.
    QTest::mouseMove(handle(), QPoint(740, 866));
}

void typeKey(Qt::Key key)
{
    QTest::keyClick(&window(), key);
}

void typeText(const char* text)
{
    QTest::keyClicks(&window(), QString::fromLatin1(text));
}

void addWall(byte a, byte b)
{
    if (b == a + 1) {
        state().puzzle.board.cells[a].walls |= game_unit::wallRight;
        state().puzzle.board.cells[b].walls |= game_unit::wallLeft;
    } else {
        state().puzzle.board.cells[a].walls |= game_unit::wallBottom;
        state().puzzle.board.cells[b].walls |= game_unit::wallTop;
    }
}

void setSmallWalls()
{
    // Size first: cell 7 lies below cell 3 only on a board four cells wide.
    resize(4, 4);
    for (const Pair& p : smallWallPairs)
        addWall(p.a, p.b);
}

byte smallWallsOf(byte cell)
{
    // Cell 7 gives col 2 and row 1, so no outer wall; the pairs 6-7, 3-7 and 7-11 then add left,
    // top and bottom.
    const int col = (cell - 1) % 4, row = (cell - 1) / 4;
    byte walls = 0;
    if (col == 0) walls |= game_unit::wallLeft;
    if (row == 0) walls |= game_unit::wallTop;
    if (col == 3) walls |= game_unit::wallRight;
    if (row == 3) walls |= game_unit::wallBottom;
    for (const Pair& p : smallWallPairs) {
        const bool across = p.b == p.a + 1;
        if (p.a == cell) walls |= across ? game_unit::wallRight : game_unit::wallBottom;
        if (p.b == cell) walls |= across ? game_unit::wallLeft : game_unit::wallTop;
    }
    return walls;
}

// Each stroke runs two pixels inside the cell below or right of the line,
// through that cell's top or left wall zone.
void drawSmallWalls()
{
    boardDrag(Qt::LeftButton, {146, 14}, {146, 34});       // 3 | 4
    boardDrag(Qt::LeftButton, {98, 62}, {98, 82});         // 6 | 7
    boardDrag(Qt::LeftButton, {146, 110}, {146, 130});     // 11 | 12
    boardDrag(Qt::LeftButton, {110, 50}, {130, 50});       // 3 over 7
    // Ends at x 130, short of the fourth column at 144, because cells 8 and 12 share group 2.
    boardDrag(Qt::LeftButton, {14, 98}, {130, 98});        // 5, 6, 7 over 9, 10, 11
    boardDrag(Qt::LeftButton, {14, 146}, {179, 146});      // the third row over the last
}

bool smallPuzzleInDigitsMode()
{
    setSmallWalls();
    unit1::modeCommand(window(), unit1::cmdDigits);
    return state().puzzle.gameMode == unit1::modeDigits;
}

bool smallPuzzleInPlayMode()
{
    if (!smallPuzzleInDigitsMode())
        return false;
    // The givens go in with origin 1 while digits mode is still on.
    for (byte c = 1; c <= 3; ++c)
        game_unit::placeDigit(state().puzzle.board, c, smallSolution[c], 1);
    unit1::modeCommand(window(), unit1::cmdPlay);
    return state().puzzle.gameMode == unit1::modePlay;
}

}  // namespace window_test
