// Mouse on the board and keys at the window: the press and stroke areas,
// the wall zones, the candidate under the mouse, selection, the key table,
// Delete by mode and the digits typed by mode.
#include "board_driver.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/check_report.h"
#include "Unit1/input/board_input.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include <QTest>

#include <cstring>
#include <functional>
#include <vector>

using namespace window_test;
using unit1::TForm1;

namespace {

int bluePixels()
{
    const QImage board = boardImage();
    return countColour(board, wholeBoard(board), blue);
}

// Copies slot 0 and cells beyond the current board too, so the whole array is set and can be
// compared byte for byte with memcmp.
void wallsOf(byte (&walls)[game_unit::maxCells + 1])
{
    for (int c = 0; c <= game_unit::maxCells; ++c)
        walls[c] = state().puzzle.board.cells[c].walls;
}

}  // namespace

// The usual pattern is to bring the board to a known mode, plant values that the event must change
// or leave alone, send events through the board driver, then compare the model in state() and the
// pixels of a fresh board image. In these tests gameMode is 0 for grid, 1 for digits, 2 for play
// and 3 for solved, and a digit's origin is 1 for a given and 2 for a played one.
class BoardInputTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
        parkPointer();
    }
    void cleanup() { form.reset(); }

    // The frame, where people start drawing, arms the pen as the inside does.
    void gridPressArmsThePenAnywhereOnTheBoard_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Nine cells of 48 pixels end at 432, so the rows take both extremes of the board and
        // points a few pixels inside them. The other coordinate stays at 200, well away from the
        // frame, except for the corner.
        QTest::newRow("left edge") << 0 << 200;
        QTest::newRow("x 9") << 9 << 200;
        QTest::newRow("x 10") << 10 << 200;
        QTest::newRow("x 424") << 424 << 200;
        QTest::newRow("right edge") << 432 << 200;
        QTest::newRow("top edge") << 200 << 0;
        QTest::newRow("y 9") << 200 << 9;
        QTest::newRow("bottom edge") << 200 << 432;
        QTest::newRow("corner") << 432 << 432;
    }
    void gridPressArmsThePenAnywhereOnTheBoard()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        // A planted hint shows that the press itself drops it; a value of 0 here would prove
        // nothing.
        state().puzzle.pendingHint.kind = 3;
        boardPress(Qt::LeftButton, {x, y});
        QCOMPARE(state().puzzle.pendingHint.kind, 0);
        // The pen is 1 for the left button and 2 for the right, and goes back to 0 on release.
        QCOMPARE(state().wallPen, 1);
        boardRelease(Qt::LeftButton, {x, y});
        QCOMPARE(state().wallPen, 0);
        boardPress(Qt::RightButton, {x, y});
        QCOMPARE(state().wallPen, 2);
        boardRelease(Qt::RightButton, {x, y});
        QCOMPARE(state().wallPen, 0);
    }

    // Only the stroke's path inside the stroke area edits walls: the outer
    // walls stay as they are, whichever pen.
    void strokeStartedOnTheFrameDrawsTheWall_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("down from the top edge") << QPoint(144, 0) << QPoint(144, 432) << true;
        QTest::newRow("down from inside the frame") << QPoint(144, 6) << QPoint(144, 432) << true;
        QTest::newRow("across from the left edge") << QPoint(0, 144) << QPoint(432, 144) << false;
        QTest::newRow("back from the right edge") << QPoint(432, 144) << QPoint(0, 144) << false;
    }
    void strokeStartedOnTheFrameDrawsTheWall()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, vertical);
        // Cells 3 | 4 in every row, or cells of row 3 over row 4 in every column.
        const auto drawn = [&] {
            for (int i = 0; i < 9; ++i) {
                // With i = 2 this looks at cells 21 and 22 for a vertical stroke, or 21 and 30 for
                // a horizontal one. Both sides of the wall must carry their bit.
                const int a = vertical ? 3 + 9 * i : 19 + i;
                const int b = vertical ? a + 1 : a + 9;
                if (!(state().puzzle.board.cells[a].walls & (vertical ? game_unit::wallRight : game_unit::wallBottom))
                    || !(state().puzzle.board.cells[b].walls & (vertical ? game_unit::wallLeft : game_unit::wallTop)))
                    return false;
            }
            return true;
        };
        boardDrag(Qt::LeftButton, from, to);
        QVERIFY(drawn());
        const QImage board = boardImage();
        // Beside the thin grid line, where only a wall is black.
        const QPoint beside = vertical ? QPoint(143, 5 * 48 + 24) : QPoint(4 * 48 + 24, 143);
        QCOMPARE(rgbAt(board, beside.x(), beside.y()), black);
        boardDrag(Qt::RightButton, from, to);
        QVERIFY(onlyOuterWalls());
    }

    void strokeEditsOneWallZoneInsideTheStrokeArea_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("cell");  // 0: nothing changes
        QTest::addColumn<int>("bit");
        QTest::addColumn<int>("neighbour");
        QTest::addColumn<int>("neighbourBit");
        const int L = game_unit::wallLeft, T = game_unit::wallTop, R = game_unit::wallRight,
                  B = game_unit::wallBottom;
        // Offsets within a 48 pixel cell decide the zone. The rows take the left zone as x 0 to 7
        // and y 13 to 35, the right zone as x 41 to 47 and y 13 to 31, the top zone as x 13 to 35
        // and y 0 to 7, and the bottom zone as the same x with y 41 to 47. Point (61, 48) is
        // offset (13, 0) in cell 11, so it sets that cell's top and the bottom of cell 2 above it.
        QTest::newRow("left zone, first row") << 48 << 13 << 2 << L << 1 << R;
        QTest::newRow("left zone, last corner") << 55 << 35 << 2 << L << 1 << R;
        QTest::newRow("left of the left zone's rows") << 48 << 12 << 0 << 0 << 0 << 0;
        QTest::newRow("below the left zone") << 48 << 36 << 0 << 0 << 0 << 0;
        QTest::newRow("right of the left zone") << 56 << 20 << 0 << 0 << 0 << 0;
        QTest::newRow("right zone, row 31") << 41 << 31 << 1 << R << 2 << L;
        QTest::newRow("right zone ends at row 31") << 41 << 32 << 0 << 0 << 0 << 0;
        QTest::newRow("right zone, row 13") << 47 << 13 << 1 << R << 2 << L;
        QTest::newRow("left of the right zone") << 40 << 20 << 0 << 0 << 0 << 0;
        QTest::newRow("top zone") << 61 << 48 << 11 << T << 2 << B;
        QTest::newRow("top zone, far corner") << 83 << 55 << 11 << T << 2 << B;
        QTest::newRow("right of the top zone") << 84 << 48 << 0 << 0 << 0 << 0;
        QTest::newRow("bottom zone") << 61 << 41 << 2 << B << 11 << T;
        QTest::newRow("bottom zone, last row") << 83 << 47 << 2 << B << 11 << T;
        QTest::newRow("corner of a cell") << 50 << 50 << 0 << 0 << 0 << 0;
        // The offsets of these four points fall in a zone of cells 1, 1, 9 and 77, but the wall
        // there belongs to the frame. For (428, 20) the x offset is 428 - 384 = 44, inside the
        // right zone.
        QTest::newRow("outer wall, left") << 5 << 20 << 0 << 0 << 0 << 0;
        QTest::newRow("outer wall, top") << 20 << 5 << 0 << 0 << 0 << 0;
        QTest::newRow("outer wall, right") << 428 << 20 << 0 << 0 << 0 << 0;
        QTest::newRow("outer wall, bottom") << 212 << 428 << 0 << 0 << 0 << 0;
        QTest::newRow("far outside the board") << 70000 << 20 << 0 << 0 << 0 << 0;
    }
    void strokeEditsOneWallZoneInsideTheStrokeArea()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, cell);
        QFETCH(int, bit);
        QFETCH(int, neighbour);
        QFETCH(int, neighbourBit);
        byte before[game_unit::maxCells + 1];
        wallsOf(before);
        const QPoint start = cellPoint(41, 24, 24);  // in no zone
        boardPress(Qt::LeftButton, start);
        // Calling the handler directly delivers one move with the raw coordinates, including
        // points that lie outside the window.
        form->PaintBox1MouseMove({}, x, y);  // one move, wherever it lands
        boardRelease(Qt::LeftButton, start);
        for (int c = 1; c <= 81; ++c) {
            // Starting from the old value checks for side effects too: the other 79 cells must be
            // unchanged, and in a row with cell 0 neither condition below matches, so all 81 must
            // be.
            byte expected = before[c];
            if (c == cell) expected |= byte(bit);
            if (c == neighbour) expected |= byte(neighbourBit);
            QCOMPARE(state().puzzle.board.cells[c].walls, expected);
        }
        if (cell == 0)
            return;
        // The right pen takes the same wall away again.
        boardPress(Qt::RightButton, start);
        form->PaintBox1MouseMove({}, x, y);
        boardRelease(Qt::RightButton, start);
        for (int c = 1; c <= 81; ++c)
            QCOMPARE(state().puzzle.board.cells[c].walls, before[c]);
    }

    void pressWithoutMovingChangesNoWall()
    {
        byte before[game_unit::maxCells + 1];
        wallsOf(before);
        // Offset (2, 20) in cell 4 would edit the wall if a move reached it, so this ties the
        // editing to moves and not to the press.
        boardPress(Qt::LeftButton, {146, 20});  // in the left zone of cell 4
        boardRelease(Qt::LeftButton, {146, 20});
        byte after[game_unit::maxCells + 1];
        wallsOf(after);
        QVERIFY(std::memcmp(before, after, sizeof before) == 0);
    }

    void dragDownALineDrawsTheWallInEveryRowAndRightDragErasesIt_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("drawn");
        // The two zones meet at x 144: the left cell's right zone begins at 96 + 41 = 137 and the
        // right cell's left zone ends at 144 + 7 = 151. The columns just outside, 136 and 152,
        // must draw nothing.
        QTest::newRow("left zone of the right cell, first column") << 144 << true;
        QTest::newRow("left zone of the right cell, last column") << 151 << true;
        QTest::newRow("between the zones") << 152 << false;
        QTest::newRow("right zone of the left cell, first column") << 137 << true;
        QTest::newRow("right zone of the left cell, last column") << 143 << true;
        QTest::newRow("left of the right zone") << 136 << false;
    }
    void dragDownALineDrawsTheWallInEveryRowAndRightDragErasesIt()
    {
        QFETCH(int, x);
        QFETCH(bool, drawn);
        // From y 10 to 420 the stroke passes the zone rows of all nine cells: in the first it
        // starts above offset 13, in the last it reaches offset 420 - 384 = 36.
        boardDrag(Qt::LeftButton, {x, 10}, {x, 420});
        for (int row = 0; row < 9; ++row) {
            const int left = 3 + 9 * row;
            QCOMPARE(bool(state().puzzle.board.cells[left].walls & game_unit::wallRight), drawn);
            QCOMPARE(bool(state().puzzle.board.cells[left + 1].walls & game_unit::wallLeft), drawn);
            QCOMPARE(state().puzzle.board.cells[left].walls & ~game_unit::wallRight, row == 0   ? game_unit::wallTop
                                                                              : row == 8 ? game_unit::wallBottom
                                                                                         : 0);
        }
        QImage board = boardImage();
        // Samples y 193, 216 and 239 in the fifth row, clear of the horizontal grid lines at 192
        // and 240. A wall is three pixels wide, 143 to 145; without it just the thin line at 144
        // is black.
        for (int y = 1; y <= 47; y += 23)
            for (int column : {143, 144, 145})
                QCOMPARE(rgbAt(board, column, 48 * 4 + y), drawn ? 0u : column == 144 ? 0u : 0xFFFFFFu);

        boardDrag(Qt::RightButton, {x, 10}, {x, 420});
        for (int row = 0; row < 9; ++row) {
            QVERIFY(!(state().puzzle.board.cells[3 + 9 * row].walls & game_unit::wallRight));
            QVERIFY(!(state().puzzle.board.cells[4 + 9 * row].walls & game_unit::wallLeft));
        }
        board = boardImage();
        QCOMPARE(rgbAt(board, 143, 200), 0xFFFFFFu);
        QCOMPARE(rgbAt(board, 144, 200), 0u);
        QCOMPARE(rgbAt(board, 145, 200), 0xFFFFFFu);
    }

    void candidateUnderTheMouseIsFramedInBlue()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        boardMove(cellPoint(6, 25, 25));
        QCOMPARE(state().hoverCell, 6);
        // Cell 6 belongs to the group of five, so it can offer 1 to 5; candidate 3 sits in the
        // middle of the cell and 5 at the lower right.
        QCOMPARE(state().hoverOption, 3);
        const QPoint o = cellPoint(6, 0, 0);
        QImage board = boardImage();
        Box frame = boundsOf(board, wholeBoard(board), blue);
        QCOMPARE(frame.left, o.x() + 19);
        QCOMPARE(frame.top, o.y() + 16);
        QCOMPARE(frame.right, o.x() + 30);  // column 29 is the last one drawn
        QCOMPARE(frame.bottom, o.y() + 32);
        // The frame is one pixel thick and covers 11 columns by 16 rows, 19 to 29 and 16 to 31:
        // two full rows of 11 plus two sides of 14 make 50 pixels.
        QCOMPARE(bluePixels(), 2 * 11 + 2 * 14);
        QCOMPARE(rgbAt(boardImage(), o.x() + 24, o.y() + 24) == blue, false);

        boardMove(cellPoint(6, 42, 42));
        QCOMPARE(state().hoverOption, 5);
        board = boardImage();
        frame = boundsOf(board, wholeBoard(board), blue);
        QCOMPARE(frame.left, o.x() + 31);
        QCOMPARE(frame.top, o.y() + 28);
        QCOMPARE(frame.right, o.x() + 43);
        QCOMPARE(frame.bottom, o.y() + 44);

        boardMove(cellPoint(6, 47, 24));  // grid margin: nothing
        QCOMPARE(state().hoverCell, 0);
        QCOMPARE(state().hoverOption, 0);
        QCOMPARE(bluePixels(), 0);
    }

    void noHoverWhereNoCandidatesAreShown_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("opties");
        QTest::newRow("digits, opties off") << 1 << false;
        QTest::newRow("play, opties off") << 2 << false;
        QTest::newRow("solved") << 3 << true;
        QTest::newRow("grid") << 0 << true;
    }
    void noHoverWhereNoCandidatesAreShown()
    {
        QFETCH(int, mode);
        QFETCH(bool, opties);
        QVERIFY(smallPuzzleInPlayMode());
        form->CheckBox1->setChecked(opties);
        // Written straight into the state, so no mode command runs and the puzzle and the check
        // box stay as set up; the hover has to look at the mode itself.
        state().puzzle.gameMode = byte(mode);
        boardMove(cellPoint(6, 25, 25));
        QCOMPARE(state().hoverCell, 0);
        QCOMPARE(bluePixels(), 0);
    }

    void clickOnAFramedCandidateGivesItAndChecks()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        state().puzzle.board.cells[16].options = 0;  // the check will find it
        state().puzzle.pendingHint.kind = 1;
        boardMove(cellPoint(6, 25, 25));
        boardClick(Qt::LeftButton, cellPoint(6, 25, 25));
        // The click gives the digit with origin 1, as digits mode does, while the selection stays
        // on cell 1. The check that follows meets the emptied cell 16 and marks it.
        QCOMPARE(state().puzzle.board.cells[6].digit, 3);
        QCOMPARE(state().puzzle.board.cells[6].origin, 1);
        QCOMPARE(state().puzzle.selCell, 1);
        QCOMPARE(state().hoverCell, 0);
        QCOMPARE(state().puzzle.pendingHint.kind, 0);
        QCOMPARE(form->msglabel->text(), QString("geen opties in veld "));
        QCOMPARE(state().puzzle.marked[16], 1);
        QCOMPARE(bluePixels(), 0);
    }

    void rightClickInDigitsModeOnlyDropsTheFrame()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        const QPoint p = cellPoint(6, 25, 25);
        boardMove(p);
        const byte options = state().puzzle.board.cells[6].options;
        boardPress(Qt::RightButton, p);
        boardRelease(Qt::RightButton, p);
        QCOMPARE(state().puzzle.board.cells[6].options, options);
        QCOMPARE(state().hoverCell, 0);
        QCOMPARE(bluePixels(), 0);
        // The next left press, without a move, is a plain click: candidate 3
        // lies in the centre, so it selects the cell.
        boardPress(Qt::LeftButton, p);
        boardRelease(Qt::LeftButton, p);
        QCOMPARE(state().puzzle.board.cells[6].digit, 0);
        QCOMPARE(state().puzzle.selCell, 6);
    }

    void rightClickInPlayModeStrikesTheCandidate_data()
    {
        QTest::addColumn<bool>("warnings");
        QTest::newRow("warnings on") << true;
        QTest::newRow("warnings off") << false;
    }
    void rightClickInPlayModeStrikesTheCandidate()
    {
        QFETCH(bool, warnings);
        QVERIFY(smallPuzzleInPlayMode());
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        form->warningbox->setChecked(warnings);
        // Bit d of options stands for digit d, so 0x04 is 1 << 2. The model is changed without the
        // window knowing, hence the explicit repaint of the cell.
        state().puzzle.board.cells[16].options = 0x04;  // only 2 left, top right
        unit1::paintCell(window(), 16);
        const QPoint p = cellPoint(16, 36, 12);
        boardMove(p);
        QCOMPARE(state().hoverOption, 2);
        boardClick(Qt::RightButton, p);
        QCOMPARE(state().puzzle.board.cells[16].options, 0);
        QCOMPARE(state().puzzle.board.cells[16].digit, 0);
        // The candidate is struck either way; the warning box decides whether the empty cell is
        // reported, marked and drawn with red. With the box unticked the label reads as it does
        // during normal play.
        QCOMPARE(form->msglabel->text(), QString(warnings ? "geen opties in veld " : "zoek oplossing.."));
        QCOMPARE(state().puzzle.marked[16], warnings ? 1 : 0);
        QCOMPARE(countColour(boardImage(), cellBox(16), red) > 100, warnings);
        QCOMPARE(countColour(boardImage(), cellBox(16), gray), 0);
    }

    // A digit typed while a candidate is framed fills that cell; a right
    // press without a move must not strike the digit from its own cell.
    void rightClickAfterTheFramedCellWasFilledStrikesNothing()
    {
        QVERIFY(smallPuzzleInPlayMode());
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        form->warningbox->setChecked(true);
        unit1::selectCell(window(), 6);
        const QPoint p = cellPoint(6, 42, 42);
        boardMove(p);
        QCOMPARE(state().hoverOption, 5);
        typeText("5");
        QCOMPARE(state().puzzle.board.cells[6].digit, 5);
        // The move inside boardClick goes to where the pointer already is and is dropped, so the
        // press meets whatever hover the typing left behind.
        boardClick(Qt::RightButton, p);
        // A filled cell keeps just the bit of its own digit, 1 << 5 = 32. Had the press struck
        // candidate 5, options would be 0 and the check would have a cell to report.
        QCOMPARE(state().puzzle.board.cells[6].options, 1 << 5);
        QCOMPARE(form->msglabel->text(), QString("zoek oplossing.."));
        QCOMPARE(state().puzzle.marked[6], 0);
        QCOMPARE(state().hoverCell, 0);
    }

    void plainClickSelectsOnlyInTheCentre_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<bool>("selects");
        // The centre runs from offset 16 to 32 on both axes, ends included. The nearest misses, 15
        // and 33, are tried on one axis at a time while the other stays at 20.
        for (int mode : {1, 2}) {
            const QByteArray m = mode == 1 ? "digits " : "play ";
            QTest::newRow(m + "16,16") << mode << 16 << 16 << true;
            QTest::newRow(m + "32,32") << mode << 32 << 32 << true;
            QTest::newRow(m + "15,20") << mode << 15 << 20 << false;
            QTest::newRow(m + "33,20") << mode << 33 << 20 << false;
            QTest::newRow(m + "20,15") << mode << 20 << 15 << false;
            QTest::newRow(m + "20,33") << mode << 20 << 33 << false;
        }
        QTest::newRow("solved") << 3 << 24 << 24 << false;
    }
    void plainClickSelectsOnlyInTheCentre()
    {
        QFETCH(int, mode);
        QFETCH(int, px);
        QFETCH(int, py);
        QFETCH(bool, selects);
        QVERIFY(smallPuzzleInPlayMode());
        if (mode != 2)
            unit1::setMode(window(), byte(mode));
        // Cell 1 as the starting selection tells a click that selects, giving 6, from one that is
        // ignored.
        unit1::selectCell(window(), 1);
        boardClick(Qt::LeftButton, cellPoint(6, px, py));
        QCOMPARE(state().puzzle.selCell, selects ? 6 : 1);
        QCOMPARE(state().puzzle.board.cells[6].digit, 0);
        boardClick(Qt::MiddleButton, cellPoint(7, 24, 24));
        QCOMPARE(state().puzzle.selCell, selects ? 6 : 1);
    }

    void keysMoveTheSelection_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // On the 4 x 4 board up and down step by 4 and stay put when that would leave the board,
        // as 3 - 4 or 14 + 4 would. Left and right step by 1 through the cell numbers, so they
        // cross row ends and stop at 1 and 16. Space goes the way of right, backspace that of
        // left.
        QTest::newRow("up in the top row") << 3 << int(Qt::Key_Up) << 3;
        QTest::newRow("up") << 9 << int(Qt::Key_Up) << 5;
        QTest::newRow("down in the last row") << 14 << int(Qt::Key_Down) << 14;
        QTest::newRow("down") << 9 << int(Qt::Key_Down) << 13;
        QTest::newRow("left on cell 1") << 1 << int(Qt::Key_Left) << 1;
        QTest::newRow("left to the end of the row above") << 5 << int(Qt::Key_Left) << 4;
        QTest::newRow("right on the last cell") << 16 << int(Qt::Key_Right) << 16;
        QTest::newRow("right to the next row") << 4 << int(Qt::Key_Right) << 5;
        QTest::newRow("space") << 8 << int(Qt::Key_Space) << 9;
        QTest::newRow("space on the last cell") << 16 << int(Qt::Key_Space) << 16;
        QTest::newRow("backspace") << 6 << int(Qt::Key_Backspace) << 5;
        QTest::newRow("backspace on cell 1") << 1 << int(Qt::Key_Backspace) << 1;
        QTest::newRow("a key not in the table") << 7 << int(Qt::Key_Home) << 7;
    }
    void keysMoveTheSelection()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QVERIFY(smallPuzzleInPlayMode());
        // Cell 5 is where backspace from 6 lands. Its digit is a played one, origin 2, which the
        // Delete key may remove in play mode, so its survival shows that backspace is purely a
        // move.
        game_unit::placeDigit(state().puzzle.board, 5, 3, 2);
        unit1::selectCell(window(), byte(from));
        state().puzzle.pendingHint.kind = 4;
        typeKey(Qt::Key(key));
        QCOMPARE(state().puzzle.selCell, to);
        QCOMPARE(state().puzzle.pendingHint.kind, 0);
        QCOMPARE(state().puzzle.board.cells[5].digit, 3);  // backspace deletes nothing
        const QImage board = boardImage();
        QCOMPARE(rgbAt(board, cellPoint(byte(to), 2, 24).x(), cellPoint(byte(to), 2, 24).y()), fuchsia);
        // Equal counts mean that the target cell holds all the fuchsia on the board, so the
        // marking of the old cell has been erased.
        QCOMPARE(countColour(board, wholeBoard(board), fuchsia), countColour(board, cellBox(byte(to)), fuchsia));
    }

    void keysReachTheWindowWhateverTheMouseLastTouched()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        QTest::mouseClick(form->warningbox, Qt::LeftButton);
        QVERIFY(form->warningbox->isChecked());
        // A focused check box would toggle on Space. Here the key must reach the board instead,
        // moving the selection from 1 to 2 while the box stays ticked.
        QTest::keyClick(form->warningbox, Qt::Key_Space);
        QCOMPARE(state().puzzle.selCell, 2);
        QVERIFY(form->warningbox->isChecked());
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        // The digit lands in cell 2, where Space left the selection, and does not move it on: the
        // next Space goes from 2 to 3.
        QTest::keyClick(form->CheckBox1, '4');
        QCOMPARE(state().puzzle.board.cells[2].digit, 4);
        QTest::keyClick(form->clearBtn, Qt::Key_Space);
        QCOMPARE(state().puzzle.selCell, 3);
        QCOMPARE(state().puzzle.board.cells[2].digit, 4);
    }

    void keysDoNothingWithoutASelection()
    {
        // Cell 0 stands for no selection. The keys must still drop the hint, yet neither pick a
        // cell nor change the message.
        unit1::selectCell(window(), 0);
        state().puzzle.pendingHint.kind = 2;
        typeKey(Qt::Key_Right);
        typeText("3");
        QCOMPARE(state().puzzle.selCell, 0);
        QCOMPARE(state().puzzle.pendingHint.kind, 0);
        QCOMPARE(form->msglabel->text(), QString("teken lijnen, klik DIGIT"));
    }

    void deleteByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("cell");
        QTest::addColumn<bool>("removed");
        // Cell 2 holds a given from the helper, cell 7 the played digit put in by the test. Digits
        // mode lets a given go, play mode keeps it but lets a played digit go, and solved mode
        // keeps even that.
        QTest::newRow("given in digits mode") << 1 << 2 << true;
        QTest::newRow("given in play mode") << 2 << 2 << false;
        QTest::newRow("played in play mode") << 2 << 7 << true;
        QTest::newRow("played in solved") << 3 << 7 << false;
    }
    void deleteByMode()
    {
        QFETCH(int, mode);
        QFETCH(int, cell);
        QFETCH(bool, removed);
        QVERIFY(smallPuzzleInPlayMode());
        game_unit::placeDigit(state().puzzle.board, 7, 1, 2);
        state().puzzle.board.cells[16].options = 0x04;  // struck by hand: a deletion brings it back
        if (mode != 2)
            state().puzzle.gameMode = byte(mode);
        // The circle on cell 10 must vanish in all four rows: Delete clears the marks even when it
        // may not remove the digit.
        unit1::circleCells(window(), {10});
        unit1::selectCell(window(), byte(cell));
        typeKey(Qt::Key_Delete);
        QCOMPARE(state().puzzle.board.cells[cell].digit == 0, removed);
        QCOMPARE(state().puzzle.selCell, cell);
        QCOMPARE(state().puzzle.marked[10], 0);
        QVERIFY(!state().puzzle.marksShown);
        QCOMPARE(redPixels(), 0);
        if (removed)
            QCOMPARE(state().puzzle.board.cells[16].options & 0x04, 0x04);
    }

    void typedDigitsByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("origin");
        // Cell 4 is in a group of four cells, so 3 fits while 5 is no candidate. The same key
        // gives origin 1 in digits mode and 2 in play mode; rows with digit 0 expect the cell to
        // stay empty.
        QTest::newRow("digits mode gives") << 1 << "3" << 3 << 1;
        QTest::newRow("play mode plays") << 2 << "3" << 3 << 2;
        QTest::newRow("not a candidate") << 2 << "5" << 0 << 0;
        QTest::newRow("six") << 2 << "6" << 0 << 0;
        QTest::newRow("zero") << 1 << "0" << 0 << 0;
        QTest::newRow("a letter") << 1 << "a" << 0 << 0;
        QTest::newRow("solved") << 3 << "3" << 0 << 0;
    }
    void typedDigitsByMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(int, digit);
        QFETCH(int, origin);
        QVERIFY(smallPuzzleInPlayMode());
        if (mode != 2)
            state().puzzle.gameMode = byte(mode);
        unit1::selectCell(window(), 4);
        state().puzzle.pendingHint.kind = 1;
        // The temporary byte array lives until the end of this statement, long enough for typeText
        // to copy its characters.
        typeText(typed.toLatin1().constData());
        QCOMPARE(state().puzzle.board.cells[4].digit, digit);
        QCOMPARE(state().puzzle.board.cells[4].origin, origin);
        QCOMPARE(state().puzzle.pendingHint.kind, 0);
        typeKey(Qt::Key_Down);  // moving still works
        QCOMPARE(state().puzzle.selCell, 8);
    }

    void hoverGoesWhenTheMouseLeavesOptiesGoOffOrTheModeChanges_data()
    {
        QTest::addColumn<int>("how");
        // Three different causes for the hover to end; each must clear the cell, the option and
        // the blue pixels together.
        QTest::newRow("mouse leaves the board") << 0;
        QTest::newRow("opties unticked") << 1;
        QTest::newRow("play mode entered") << 2;
    }
    void hoverGoesWhenTheMouseLeavesOptiesGoOffOrTheModeChanges()
    {
        QFETCH(int, how);
        QVERIFY(smallPuzzleInDigitsMode());
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        boardMove(cellPoint(6, 25, 25));
        QCOMPARE(state().hoverCell, 6);
        QVERIFY(bluePixels() > 0);
        switch (how) {
        case 0: moveOffBoard(); break;
        case 1: QTest::mouseClick(form->CheckBox1, Qt::LeftButton); break;
        default: QTest::mouseClick(form->playBtn, Qt::LeftButton); break;
        }
        QCOMPARE(state().hoverCell, 0);
        QCOMPARE(state().hoverOption, 0);
        QCOMPARE(bluePixels(), 0);
        // A later press anywhere on the board, over no candidate, places
        // nothing: no stale highlight is left to act on.
        boardPress(Qt::LeftButton, cellPoint(6, 40, 24));
        boardRelease(Qt::LeftButton, cellPoint(6, 40, 24));
        QCOMPARE(state().puzzle.board.cells[6].digit, 0);
    }
};

static Register<BoardInputTests> registerBoardInputTests;

#include "board_input_tests.moc"
