// Where the board lies, its frame on the window, and which cell a point hits.
#include "window_fixture.h"

#include "Unit1/board/board_view.h"

#include <QTest>

using namespace window_test;
using unit1::TForm1;

// Each test and each data row gets a window of its own from init(), so a resize in one cannot
// reach the next. Tests that do not resize rely on the 9 x 9 board a fresh window starts with. A
// cell is 48 pixels square and one closing line is added, so n cells span 48n + 1 pixels: 9 give
// 433.
class GeometryTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

    // Checks the black one-pixel frame around `board` on the shown window,
    // and the background just inside the window next to it.
    void verifyFrame(const QImage& shown, const QRect& board)
    {
        // QRect(151, 243, 433, 433) covers columns 151 to 583, so l is 150 and r is 584. Left plus
        // width is used because QRect::right() is the last column inside the board.
        const int l = board.left() - 1, t = board.top() - 1;
        const int r = board.left() + board.width(), b = board.top() + board.height();
        // Both loops include their end values, so the corners are checked too. A failed QCOMPARE
        // leaves only this helper: the failure is recorded, but the calling test runs on.
        for (int y = t; y <= b; ++y) {
            QCOMPARE(rgbAt(shown, l, y), 0u);
            QCOMPARE(rgbAt(shown, r, y), 0u);
        }
        for (int x = l; x <= r; ++x) {
            QCOMPARE(rgbAt(shown, x, t), 0u);
            QCOMPARE(rgbAt(shown, x, b), 0u);
        }
    }

private slots:
    void init() { form = freshWindow(); }
    void cleanup() { form.reset(); }

    void boardIsSizedAndCentredByItsCells_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("bounds");
        // The middle column stays put: 271 + 96 and 151 + 216 both give 367. A side of 15 cells is
        // one pixel off, 8 + 360 = 368, so counting 24 pixels per missing cell from 8 would give
        // 152 for 9 cells, not 151.
        QTest::newRow("4x4") << 4 << 4 << QRect(271, 363, 193, 193);
        QTest::newRow("9x9") << 9 << 9 << QRect(151, 243, 433, 433);
        QTest::newRow("15x15") << 15 << 15 << QRect(8, 100, 721, 721);
        QTest::newRow("15x4") << 15 << 4 << QRect(8, 363, 721, 193);
        QTest::newRow("5x14") << 5 << 14 << QRect(247, 123, 241, 673);
    }
    void boardIsSizedAndCentredByItsCells()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QRect, bounds);
        resize(width, height);
        QCOMPARE(form->PaintBox1->geometry(), bounds);
        QCOMPARE(boardImage().size(), bounds.size());
    }

    void frameLiesJustOutsideTheBoard()
    {
        QImage shown = windowImage();
        verifyFrame(shown, QRect(151, 243, 433, 433));
        QCOMPARE(rgbAt(shown, 150, 300), 0u);
        QCOMPARE(rgbAt(shown, 584, 300), 0u);
        QCOMPARE(rgbAt(shown, 300, 242), 0u);
        QCOMPARE(rgbAt(shown, 300, 676), 0u);
        // QColor::rgb() sets the alpha byte to 0xFF; the mask drops it to match rgbAt, whose black
        // is plain 0.
        const QRgb background = unit1::windowBackground(window()).rgb() & 0xFFFFFF;
        QCOMPARE(rgbAt(shown, 149, 300), background);
        QCOMPARE(rgbAt(shown, 585, 300), background);
        QCOMPARE(rgbAt(shown, 300, 677), background);

        resize(15, 15);
        shown = windowImage();
        verifyFrame(shown, QRect(8, 100, 721, 721));
        QCOMPARE(rgbAt(shown, 7, 400), 0u);
        QCOMPARE(rgbAt(shown, 729, 400), 0u);
        QCOMPARE(rgbAt(shown, 400, 99), 0u);
        QCOMPARE(rgbAt(shown, 400, 821), 0u);
    }

    void noStaleFrameAfterTheBoardShrinksOrGrows()
    {
        const QRgb background = unit1::windowBackground(window()).rgb() & 0xFFFFFF;
        // Centred on column 367, 12 cells cover columns 79 to 655, hence the old frame at 78 and
        // 656. The second resize leaves columns 127 to 607, so both lie outside the new board.
        resize(12, 12);
        resize(10, 9);
        const QImage shown = windowImage();
        verifyFrame(shown, QRect(127, 243, 481, 433));
        // Nothing left of the 12 x 12 frame (columns 78 and 656); column 150,
        // the first 9 x 9 frame, now runs through the board's white inside.
        const QImage board = boardImage();
        for (int y = 100; y < 822; ++y) {
            QCOMPARE(rgbAt(shown, 78, y), background);
            QCOMPARE(rgbAt(shown, 656, y), background);
            // Rows 242 and 676 belong to the new frame. Between them the board picture supplies
            // the expected pixel, shifted by the board's origin, so window column 150 is its
            // column 23.
            const QRgb expected = (y == 242 || y == 676) ? 0u
                : (y > 242 && y < 676)                  ? rgbAt(board, 150 - 127, y - 243)
                                                        : background;
            QCOMPARE(rgbAt(shown, 150, y), expected);
        }
    }

    void cellAtFindsTheInnerWindowOnly_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("cell");
        QTest::newRow("left margin") << 5 << 10 << 0;
        // Offsets 6 to 42 within a cell hit it; the margins give 0, no cell. 54 is 48 + 6, the
        // first inner column of cell 2.
        QTest::newRow("first inner pixel") << 6 << 6 << 1;
        QTest::newRow("last inner pixel") << 42 << 42 << 1;
        QTest::newRow("right margin") << 43 << 10 << 0;
        QTest::newRow("grid line") << 48 << 20 << 0;
        QTest::newRow("second cell") << 54 << 6 << 2;
        QTest::newRow("second row") << 6 << 54 << 10;
        // 440 is 8 pixels past the ninth cell, an inner offset, so only the board's bounds can
        // reject it. Likewise -10 and -40 lie 38 and 8 pixels into a cell that would precede the
        // first.
        QTest::newRow("right of the grid") << 440 << 20 << 0;
        QTest::newRow("below the grid") << 20 << 440 << 0;
        QTest::newRow("negative") << -10 << 10 << 0;
        QTest::newRow("negative y") << 10 << -40 << 0;
        QTest::newRow("last cell") << 426 << 426 << 81;
    }
    void cellAtFindsTheInnerWindowOnly()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, cell);
        QCOMPARE(int(unit1::cellAt(window(), std::int16_t(x), std::int16_t(y))), cell);
    }

    void cellOriginFollowsTheGridWidth()
    {
        resize(15, 4);
        std::int16_t x = 0, y = 0;
        // Cells count from 1 along the rows: at width 15, cell 16 opens the second row and cell 60
        // closes the fourth.
        unit1::cellOrigin(window(), 16, x, y);
        QCOMPARE(x, 0);
        QCOMPARE(y, 48);
        unit1::cellOrigin(window(), 60, x, y);
        QCOMPARE(x, 14 * 48);
        QCOMPARE(y, 3 * 48);
        QCOMPARE(unit1::cellAt(window(), 14 * 48 + 20, 3 * 48 + 20), 60);
    }
};

static Register<GeometryTests> registerGeometryTests;

#include "geometry_tests.moc"
