// The board's pixels: grid, walls, cursor, digits and candidate digits.
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QTest>

using namespace window_test;
using unit1::TForm1;

namespace {

// Every pixel of the ring at offset i (the square outline from i to 48-i)
// has `colour`.
bool ringIs(const QImage& image, byte cell, int i, QRgb colour)
{
    // Filled in by cellOrigin through references: the pixel of the cell's top left corner on the
    // grid lines.
    std::int16_t x, y;
    unit1::cellOrigin(window(), cell, x, y);
    // One pass checks four sides. For i = 2, k runs from 2 to 46, which is 45 pixels a side with
    // the corners shared.
    for (int k = i; k <= 48 - i; ++k) {
        if (rgbAt(image, x + k, y + i) != colour || rgbAt(image, x + k, y + 48 - i) != colour
            || rgbAt(image, x + i, y + k) != colour || rgbAt(image, x + 48 - i, y + k) != colour)
            return false;
    }
    return true;
}

// Where a one-character text of height `height` written at offset (ox, oy)
// of the cell may put pixels.
Box textBox(byte cell, int ox, int oy, int height, char digit)
{
    std::int16_t x, y;
    unit1::cellOrigin(window(), cell, x, y);
    // The width comes from the font's own metrics, so the box follows whatever font is found on
    // the machine.
    const QFontMetrics metrics(platform::fontForCellHeight("arial", height));
    // For a '3' of height 32 at (16, 8) in cell 41, whose origin is (192, 192), the box starts at
    // (208, 200) and ends at y = 232.
    return {x + ox, y + oy, x + ox + metrics.horizontalAdvance(QChar(digit)), y + oy + height};
}

}  // namespace

// The tests set the model directly, call one painter and read pixels back from an image of the
// board. Cells are numbered from 1, row by row, nine to a row and 48 pixels apart, so the board is
// 9 * 48 + 1 = 433 pixels wide. Within a cell, offset 0 is the grid line, 1 the wall, 2 to 4 the
// cursor band and 5 to 43 the contents.
class PaintingTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init() { form = freshWindow(); }
    void cleanup() { form.reset(); }

    // The pixel checks take their colours from the window's colour table;
    // these are the values the board must show.
    void boardColoursHaveTheirExactValues()
    {
        QCOMPARE(black, 0x000000u);
        QCOMPARE(red, 0xFF0000u);
        QCOMPARE(gray, 0x808080u);
        QCOMPARE(maroon, 0x800000u);
        QCOMPARE(blue, 0x0000FFu);
        QCOMPARE(fuchsia, 0xFF00FFu);
        QCOMPARE(green, 0x00E000u);
    }

    void gridLinesAndOuterWallsAreDrawn()
    {
        unit1::selectCell(window(), 0);  // the grid cursor, drawn inside cell 1
        const QImage board = boardImage();
        for (int i = 0; i <= 9; ++i)
            for (int k = 0; k < 433; k += 7) {
                // Ten lines each way, at 0, 48 up to 432, sampled at every seventh pixel.
                QCOMPARE(rgbAt(board, 48 * i, k), black);
                QCOMPARE(rgbAt(board, k, 48 * i), black);
            }
        // Cell 1 has walls on its left and top only.
        QCOMPARE(rgbAt(board, 1, 20), black);
        QCOMPARE(rgbAt(board, 20, 1), black);
        // Offset 47 is where a right or bottom wall would be, and offset 2 below shows that the
        // left wall is one pixel thick.
        QVERIFY(isWhite(board, 47, 20));
        QVERIFY(isWhite(board, 20, 47));
        QVERIFY(isWhite(board, 2, 20));
        // An inner cell has a white wall ring and white inside.
        QCOMPARE(countNonWhite(board, cellBox(41, 1, 47)), 0);
    }

    void sharedWallShowsThreePixelsWideAndGoesAgain()
    {
        boardImage();
        // Each cell keeps its own wall bits, so a wall between two cells must be set in both. Each
        // cell then draws one pixel on its own side of the grid line.
        state().puzzle.board.cells[40].walls |= game_unit::wallRight;
        state().puzzle.board.cells[41].walls |= game_unit::wallLeft;
        unit1::drawWalls(window(), 40);
        unit1::drawWalls(window(), 41);
        QImage board = boardImage();
        const int line = 4 * 48;  // between cells 40 and 41
        // The line is at x = 192, so 191, 192 and 193 must be black. The ends of the range leave
        // out the horizontal grid lines at 192 and 240.
        for (int y = 4 * 48 + 1; y <= 4 * 48 + 47; ++y) {
            QCOMPARE(rgbAt(board, line - 1, y), black);
            QCOMPARE(rgbAt(board, line, y), black);
            QCOMPARE(rgbAt(board, line + 1, y), black);
        }
        QVERIFY(isWhite(board, line - 2, 4 * 48 + 20));
        QVERIFY(isWhite(board, line + 2, 4 * 48 + 20));

        state().puzzle.board.cells[40].walls = 0;
        state().puzzle.board.cells[41].walls = 0;
        // Drawing a cell without walls has to paint its ring white again; the grid line between
        // the cells must survive that.
        unit1::drawWalls(window(), 40);
        unit1::drawWalls(window(), 41);
        board = boardImage();
        QVERIFY(isWhite(board, line - 1, 4 * 48 + 20));
        QCOMPARE(rgbAt(board, line, 4 * 48 + 20), black);
        QVERIFY(isWhite(board, line + 1, 4 * 48 + 20));
    }

    void cursorFillsItsBandAndErasesToWhite()
    {
        unit1::selectCell(window(), 0);
        const QImage before = boardImage();
        // Selecting 0 again, with no cell selected, must leave the picture as it was.
        unit1::selectCell(window(), 0);
        QCOMPARE(boardImage(), before);

        // Cell 5 is selected only to be left again, so its band must be erased when the cursor
        // moves to 7.
        unit1::selectCell(window(), 5);
        unit1::selectCell(window(), 7);
        const QImage board = boardImage();
        QCOMPARE(state().puzzle.selCell, 7);
        for (int i = 2; i <= 4; ++i) {
            QVERIFY(ringIs(board, 7, i, fuchsia));
            QVERIFY(ringIs(board, 5, i, 0xFFFFFF));
        }
        // A ring at offset i has 4 * (48 - 2 * i) pixels, as the four sides share their corners:
        // 176, 168 and 160 for i = 2, 3 and 4, together 504.
        QCOMPARE(countColour(board, cellBox(7, 0, 48), fuchsia), 4 * 44 + 4 * 42 + 4 * 40);
        QCOMPARE(countNonWhite(board, cellBox(7, 5, 43)), 0);
        // The wall ring and the grid line stay as they were.
        QVERIFY(isWhite(board, 6 * 48 + 1, 20));
        QCOMPARE(rgbAt(board, 6 * 48, 20), black);
        // Cell 7 lies in the top row, so this pixel belongs to the board's outer wall and must
        // stay black.
        QCOMPARE(rgbAt(board, 6 * 48 + 20, 1), black);

        unit1::selectCell(window(), 0);
        QCOMPARE(state().puzzle.selCell, 0);
        QCOMPARE(countColour(boardImage(), cellBox(7, 0, 48), fuchsia), 0);
    }

    void digitColourFollowsItsOrigin_data()
    {
        QTest::addColumn<int>("origin");
        QTest::addColumn<uint>("colour");
        QTest::newRow("given") << 1 << uint(maroon);
        QTest::newRow("played") << 2 << uint(black);
        // White stands for nothing drawn: the cell does hold a 3, but without an origin it must
        // not show.
        QTest::newRow("none") << 0 << 0xFFFFFFu;
    }
    void digitColourFollowsItsOrigin()
    {
        QFETCH(int, origin);
        QFETCH(uint, colour);
        state().puzzle.board.cells[41].digit = 3;
        state().puzzle.board.cells[41].origin = byte(origin);
        unit1::paintCell(window(), 41);
        const QImage board = boardImage();
        // Starts at offset 2, so that black grid lines and walls are not counted as part of a
        // black digit.
        const Box inside = cellBox(41, 2, 46);
        const Box glyph = textBox(41, 16, 8, 32, '3');
        const int drawn = countColour(board, inside, colour);
        // Counting white would count the background, so this row checks for the absence of other
        // colours instead.
        if (colour == 0xFFFFFF) {
            QCOMPARE(countNonWhite(board, inside), 0);
            return;
        }
        // The three checks build on each other: enough pixels have the colour, no pixel has
        // another one, and none lies outside the digit's box.
        QVERIFY(drawn > 40);
        QCOMPARE(countNonWhite(board, inside), drawn);
        QCOMPARE(countColour(board, glyph, colour), drawn);
    }

    void digitInTheSelectedCellKeepsTheCursor()
    {
        unit1::selectCell(window(), 41);
        state().puzzle.board.cells[41].digit = 5;
        state().puzzle.board.cells[41].origin = 2;
        // The cell is painted after it was selected, so painting the contents must not wipe out
        // the cursor band.
        unit1::paintCell(window(), 41);
        const QImage board = boardImage();
        for (int i = 2; i <= 4; ++i)
            QVERIFY(ringIs(board, 41, i, fuchsia));
        QVERIFY(countColour(board, cellBox(41, 5, 43), black) > 40);
    }

    void candidatesStandInTheirFivePlaces_data()
    {
        QTest::addColumn<int>("options");
        // Bit d stands for digit d and bit 0 is unused: 0x3E is 2 + 4 + 8 + 16 + 32, digits 1 to
        // 5; 0x14 is 4 + 16, digits 2 and 4.
        QTest::newRow("all five") << 0x3E;
        QTest::newRow("two and four") << 0x14;
        QTest::newRow("five only") << 0x20;
    }
    void candidatesStandInTheirFivePlaces()
    {
        QFETCH(int, options);
        // Candidates need both this mode and the ticked box.
        unit1::setMode(window(), 1);
        form->CheckBox1->setChecked(true);
        state().puzzle.board.cells[41].options = byte(options);
        unit1::paintCell(window(), 41);
        const QImage board = boardImage();
        const Box contents = cellBox(41, 5, 43);
        int inBoxes = 0;
        for (int d = 1; d <= 5; ++d) {
            const Box box = textBox(41, unit1::optX[d], unit1::optY[d], 16, char('0' + d));
            const int pixels = countColour(board, box, gray);
            if (options & (1 << d)) {
                QVERIFY2(pixels > 5, qPrintable(QString("digit %1").arg(d)));
                inBoxes += pixels;
            } else {
                QCOMPARE(countNonWhite(board, box), 0);
            }
        }
        // The sum over the boxes must equal the whole contents, so a stray pixel between the boxes
        // fails here, as does one counted twice in overlapping boxes.
        QCOMPARE(countNonWhite(board, contents), inBoxes);
        QCOMPARE(countColour(board, contents, gray), inBoxes);
    }

    void candidatesShowOnlyWhenTickedOutsideGridMode()
    {
        for (int c = 1; c <= 81; ++c)
            state().puzzle.board.cells[c].options = 0x3E;
        // Grid mode: nothing, ticked or not.
        form->CheckBox1->setChecked(true);
        // No mode has been set yet, so this is the mode a fresh window starts in.
        unit1::paintAll(window());
        QCOMPARE(countNonWhite(boardImage(), cellBox(41, 5, 43)), 0);
        // Digits mode, box clear: nothing.
        unit1::setMode(window(), 1);
        form->CheckBox1->setChecked(false);
        unit1::paintAll(window());
        QCOMPARE(countNonWhite(boardImage(), cellBox(41, 5, 43)), 0);
        // Digits mode, box ticked: the candidates.
        form->CheckBox1->setChecked(true);
        unit1::paintAll(window());
        QVERIFY(countColour(boardImage(), cellBox(41, 5, 43), gray) > 30);
    }

    void paintAllLeavesGridAndWallsAlone()
    {
        // The board is painted before the model gets its wall; a first paint after that would draw
        // the wall and spoil the check below.
        boardImage();
        state().puzzle.board.cells[41].walls = game_unit::wallTop;  // changed in the model only
        state().puzzle.board.cells[41].digit = 2;
        state().puzzle.board.cells[41].origin = 1;
        unit1::paintAll(window());
        const QImage board = boardImage();
        std::int16_t x, y;
        unit1::cellOrigin(window(), 41, x, y);
        // The new top wall is still missing, while the digit set along with it does show: paintAll
        // draws contents only.
        QVERIFY(isWhite(board, x + 20, y + 1));
        QCOMPARE(rgbAt(board, x, y + 20), black);
        QVERIFY(countColour(board, cellBox(41, 5, 43), maroon) > 0);
    }

    void fullRepaintRedrawsFrameGridWallsContentsAndCursor()
    {
        state().puzzle.board.cells[41].walls = game_unit::wallTop;
        state().puzzle.board.cells[41].digit = 2;
        state().puzzle.board.cells[41].origin = 1;
        unit1::setMode(window(), 1);
        unit1::selectCell(window(), 41);
        // Scribble over the board, then ask for the repaint.
        form->PaintBox1->canvas().brush.color = Qt::green;
        form->PaintBox1->canvas().fillRect(0, 0, 433, 433);
        const QColor background = unit1::windowBackground(window());
        form->windowSurface->canvas().brush.color = Qt::green;
        form->windowSurface->canvas().fillRect(140, 230, 600, 700);
        // The surface keeps its brush after the fill, so the green is replaced by the background
        // colour read before the scribble.
        form->windowSurface->canvas().brush.color = background;
        form->PaintBox1->invalidate();
        const QImage board = boardImage();
        std::int16_t x, y;
        unit1::cellOrigin(window(), 41, x, y);
        // The same model change that paintAll leaves undrawn must appear here, since a full
        // repaint includes the walls.
        QCOMPARE(rgbAt(board, x + 20, y + 1), black);
        QCOMPARE(rgbAt(board, x, y + 20), black);
        QVERIFY(countColour(board, cellBox(41, 5, 43), maroon) > 0);
        QVERIFY(ringIs(board, 41, 3, fuchsia));
        QCOMPARE(countColour(board, {0, 0, 433, 433}, 0x00FF00), 0);
        // This point lies inside the green rectangle on the window surface, so black here means
        // the frame was drawn again.
        QCOMPARE(rgbAt(form->windowSurface->image(), 150, 300), black);
    }
};

static Register<PaintingTests> registerPaintingTests;

#include "painting_tests.moc"
