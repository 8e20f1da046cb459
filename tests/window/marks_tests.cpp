// Red error circles and the candidate under the mouse.
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/check_report.h"
#include "Unit1/window_state.h"

#include <QTest>

using namespace window_test;
using unit1::TForm1;

namespace {

// The circle of `cell`: red exactly over offsets 5..42 both ways, hollow.
void verifyCircle(const QImage& board, byte cell)
{
    // The search covers the whole cell, 0 to 48, so red spilling past the circle would widen the
    // found box and fail the comparisons. For cell 41, whose origin is (192, 192), the expected
    // box is 197 to 234 both ways.
    const Box b = boundsOf(board, cellBox(cell, 0, 48), red);
    const Box expected = cellBox(cell, 5, 42);
    QCOMPARE(b.left, expected.left);
    QCOMPARE(b.top, expected.top);
    QCOMPARE(b.right, expected.right);
    QCOMPARE(b.bottom, expected.bottom);
    std::int16_t x, y;
    unit1::cellOrigin(window(), cell, x, y);
    // Touches the middle of each side of its box, open at the corners.
    QCOMPARE(rgbAt(board, x + 5, y + 24), red);
    QCOMPARE(rgbAt(board, x + 42, y + 24), red);
    QCOMPARE(rgbAt(board, x + 24, y + 5), red);
    QCOMPARE(rgbAt(board, x + 24, y + 42), red);
    QVERIFY(rgbAt(board, x + 5, y + 5) != red);
    // More than 100 red pixels rules out a figure that only touches the four sides at their
    // middles.
    QVERIFY(countColour(board, cellBox(cell, 5, 42), red) > 100);
}

}  // namespace

class MarksTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init() { form = freshWindow(); }
    void cleanup() { form.reset(); }

    void circleIsDrawnRecordedAndSurvivesRepaints()
    {
        boardImage();
        state().puzzle.board.cells[41].digit = 4;
        state().puzzle.board.cells[41].origin = 2;
        unit1::paintCell(window(), 41);
        // The digit is painted before the circle, so the black count further down shows that the
        // circle leaves the digit visible.
        unit1::circleCells(window(), {41});
        QCOMPARE(state().puzzle.marked[41], 1);
        QVERIFY(state().puzzle.marksShown);
        verifyCircle(boardImage(), 41);
        QVERIFY(countColour(boardImage(), cellBox(41, 5, 42), black) > 40);

        // Repainting the single cell must bring the circle back from the stored mark, since nobody
        // calls circleCells again.
        unit1::paintCell(window(), 41);
        verifyCircle(boardImage(), 41);
        form->PaintBox1->invalidate();
        const QImage board = boardImage();
        verifyCircle(board, 41);
        QVERIFY(countColour(board, cellBox(41, 5, 42), black) > 40);
        // The board is 9 * 48 + 1 = 433 pixels wide. Equal counts for board and cell mean that no
        // red landed outside cell 41.
        QCOMPARE(countColour(board, {0, 0, 433, 433}, red), countColour(board, cellBox(41, 0, 48), red));
    }

    void clearMarksTakesCirclesAndFlagsAway()
    {
        boardImage();
        unit1::circleCells(window(), {3});
        unit1::circleCells(window(), {80});
        unit1::clearMarks(window());
        QCOMPARE(state().puzzle.marked[3], 0);
        QCOMPARE(state().puzzle.marked[80], 0);
        QVERIFY(!state().puzzle.marksShown);
        QCOMPARE(countColour(boardImage(), {0, 0, 433, 433}, red), 0);

        // With nothing marked it still clears the flag.
        state().puzzle.marksShown = true;
        unit1::clearMarks(window());
        QVERIFY(!state().puzzle.marksShown);
    }

    void optionAtFindsTheCandidateUnderThePoint_data()
    {
        // px and py are offsets inside the cell. In options, bit d stands for digit d: 0x3E holds
        // 1 to 5, 0x3C lacks 1 and 0x08 holds only 3. An expected digit of 0 means no candidate is
        // hit.
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("py");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("digit");
        QTest::newRow("left of the inner window") << 5 << 10 << 0x3E << 0;
        QTest::newRow("candidate 1, far corner") << 14 << 20 << 0x3E << 1;
        QTest::newRow("candidate 1, first pixel") << 6 << 6 << 0x3E << 1;
        QTest::newRow("just right of candidate 1") << 15 << 20 << 0x3E << 0;
        // The area of candidate 5 reaches one column further right than that of candidate 2: x =
        // 42 hits 5, while 2 ends at 41.
        QTest::newRow("candidate 5 reaches 42") << 42 << 30 << 0x3E << 5;
        QTest::newRow("candidate 2 stops before 42") << 42 << 10 << 0x3E << 0;
        QTest::newRow("candidate 2") << 41 << 20 << 0x3E << 2;
        QTest::newRow("candidate 3") << 20 << 17 << 0x3E << 3;
        QTest::newRow("candidate 3, last") << 29 << 31 << 0x3E << 3;
        QTest::newRow("candidate 4") << 6 << 42 << 0x3E << 4;
        QTest::newRow("between the areas") << 17 << 10 << 0x3E << 0;
        QTest::newRow("not a candidate") << 10 << 10 << 0x3C << 0;
        QTest::newRow("only 3 left") << 25 << 25 << 0x08 << 3;
    }
    void optionAtFindsTheCandidateUnderThePoint()
    {
        QFETCH(int, px);
        QFETCH(int, py);
        QFETCH(int, options);
        QFETCH(int, digit);
        state().puzzle.board.cells[11].options = byte(options);  // origin (48, 48)
        // Both results start at 99, so a miss passes only if optionAt itself writes the zeros.
        byte cell = 99, found = 99;
        unit1::optionAt(window(), std::int16_t(48 + px), std::int16_t(48 + py), cell, found);
        QCOMPARE(int(found), digit);
        // A miss clears the cell as well as the digit, so a caller never gets a cell number
        // without a candidate.
        QCOMPARE(int(cell), digit == 0 ? 0 : 11);
    }

    void optionAtIgnoresACellWithADigit()
    {
        state().puzzle.board.cells[11].options = 0x3E;
        state().puzzle.board.cells[11].digit = 2;
        byte cell = 99, digit = 99;
        // Offset (10, 10) lies in the area of candidate 1, which the mask allows, so only the
        // placed digit can cause the miss.
        unit1::optionAt(window(), 48 + 10, 48 + 10, cell, digit);
        QCOMPARE(cell, 0);
        QCOMPARE(digit, 0);
    }
};

// This object registers the class before main walks the registry. Without it the tests would
// compile but not run.
static Register<MarksTests> registerMarksTests;

#include "marks_tests.moc"
