// The puzzle check as shown to the user: the first finding on the message
// line, red circles on its cell or group, nothing at all when it passes.
#include "board_driver.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include <QTest>

#include <algorithm>
#include <vector>

using namespace window_test;
using unit1::TForm1;

namespace {

// The circle touches the middle of each side of its 5..42 box.
bool showsCircle(const QImage& board, byte cell)
{
    const QPoint o = cellPoint(cell, 0, 0);
    // Four separate points must be red, so a stray red pixel or part of a ring does not count as a
    // circle.
    return rgbAt(board, o.x() + 5, o.y() + 24) == red && rgbAt(board, o.x() + 42, o.y() + 24) == red
           && rgbAt(board, o.x() + 24, o.y() + 5) == red && rgbAt(board, o.x() + 24, o.y() + 42) == red;
}

// Sets the whole option mask of one cell. Bit d stands for digit d, so 0x16 (bits 1, 2 and 4)
// leaves the digits 1, 2 and 4, and 0 leaves none.
struct Strike {
    byte cell;
    byte options;
};

struct Case {
    const char* name;
    std::vector<Strike> strikes;
    const char* message;
    // The complete set: a cell that is not listed must show no red at all.
    std::vector<byte> circled;
};

}  // namespace

class CheckReportTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
        QVERIFY(smallPuzzleInDigitsMode());
    }
    void cleanup() { form.reset(); }

    void passingCheckLeavesMessageAndCirclesAlone()
    {
        // A message and a circle are put up first, so that a passing check that cleared or
        // replaced either would be noticed.
        unit1::setMsg(window(), "eerder bericht");
        unit1::circleCells(window(), {16});
        QVERIFY(unit1::checkAndReport(window()));
        QCOMPARE(form->msglabel->text(), QString("eerder bericht"));
        QVERIFY(showsCircle(boardImage(), 16));
        QVERIFY(state().puzzle.marksShown);
    }

    void findingIsNamedAndItsCellOrGroupCircled()
    {
        // In the third row 0x3C leaves digits 2 to 5, so the group of cell 1 lacks digit 1, yet
        // the empty cell 10 is reported. In the last row both groups lack digit 1, and the one
        // starting at cell 9 goes before the one at 13.
        const std::vector<Case> cases = {
            {"empty set", {{6, 0}}, "geen opties in veld ", {6}},
            {"lowest of two empty sets", {{14, 0}, {9, 0}}, "geen opties in veld ", {9}},
            {"empty set outranks a group", {{1, 0x3C}, {2, 0x3C}, {3, 0x3C}, {5, 0x3C}, {6, 0x3C}, {10, 0}},
             "geen opties in veld ", {10}},
            {"group misses 3 and 5, names 3",
             {{1, 0x16}, {2, 0x16}, {3, 0x16}, {5, 0x16}, {6, 0x16}},
             "optie 3 mist in groep ", {1, 2, 3, 5, 6}},
            {"lowest group wins", {{13, 0x1C}, {14, 0x1C}, {15, 0x1C}, {16, 0x1C}, {9, 0x0C}, {10, 0x0C}, {11, 0x0C}},
             "optie 1 mist in groep ", {9, 10, 11}},
        };
        for (const Case& test : cases) {
            // Each case needs a new window, as option masks and circles of the case before would
            // otherwise remain.
            form = freshWindow();
            QVERIFY(smallPuzzleInDigitsMode());
            for (const Strike& s : test.strikes)
                state().puzzle.board.cells[s.cell].options = s.options;
            QVERIFY2(!unit1::checkAndReport(window()), test.name);
            // The text is compared whole: it ends after the space without a cell number, and the
            // circles alone show the place.
            QVERIFY2(form->msglabel->text() == QString(test.message), test.name);
            const QImage board = boardImage();
            for (byte c = 1; c <= 16; ++c) {
                const bool expected = std::find(test.circled.begin(), test.circled.end(), c) != test.circled.end();
                QVERIFY2(state().puzzle.marked[c] == (expected ? 1 : 0), test.name);
                QVERIFY2(showsCircle(board, c) == expected, test.name);
                // A failed showsCircle only proves that one of its four points is not red;
                // counting pixels also rules out a partial circle.
                if (!expected)
                    QVERIFY2(countColour(board, cellBox(c), red) == 0, test.name);
            }
            QVERIFY(state().puzzle.marksShown);
        }
    }
};

static Register<CheckReportTests> registerCheckReportTests;

#include "check_report_tests.moc"
