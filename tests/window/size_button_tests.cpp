// The four size buttons: a step at the press, a repeat every 333 ms while
// held, limits at 4 and 15, and the walls reset at every step.
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include <QTest>

using namespace window_test;
using unit1::TForm1;

// Presses the size buttons with simulated mouse events and then compares the board model, the size
// display, the message, the board's box and the repeat timer. A press steps the grid and starts
// Timer1, whose ticks repeat the step until the release stops it. Each test and data row begins
// with a fresh 9 by 9 window from init(), which window() and state() reach without being passed
// form. Walls and messages are put in place before a press so that their removal can be seen.
class SizeButtonTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init() { form = freshWindow(); }
    void cleanup() { form.reset(); }

    void holdingPlusStepsAtOnceThenRepeatsUpToFifteen()
    {
        resize(13, 9);
        // An inner wall to the right of cell 5, put there so that onlyOuterWalls() has something
        // to catch if the step left it standing.
        state().puzzle.board.cells[5].walls |= game_unit::wallRight;
        unit1::setMsg(window(), "oud bericht");
        QTest::mousePress(form->hplusBtn, Qt::LeftButton);
        QCOMPARE(state().puzzle.board.gridWidth, 14);
        QCOMPARE(form->StaticText1->text(), QString("14"));
        QCOMPARE(form->msglabel->text(), QString());
        QVERIFY(onlyOuterWalls());
        // A cell is 48 pixels and one more pixel closes the grid: 14 * 48 + 1 = 673 wide, 9 * 48 +
        // 1 = 433 high.
        QCOMPARE(form->PaintBox1->geometry(), QRect(31, 243, 673, 433));
        QVERIFY(form->Timer1->enabled());

        // The button is still down, so the step from 14 to 15 comes from the timer, due after 333
        // ms; 1000 ms is only the longest wait.
        QTRY_COMPARE_WITH_TIMEOUT(state().puzzle.board.gridWidth, 15, 1000);
        QCOMPARE(form->StaticText1->text(), QString("15"));
        QTest::qWait(800);  // two more repeats at the limit
        QCOMPARE(state().puzzle.board.gridWidth, 15);
        QVERIFY(onlyOuterWalls());
        QCOMPARE(form->PaintBox1->geometry(), QRect(8, 243, 721, 433));

        QTest::mouseRelease(form->hplusBtn, Qt::LeftButton);
        QVERIFY(!form->Timer1->enabled());
    }

    void minusAtFourKeepsTheSizeButClearsWallsAndMessage()
    {
        resize(4, 9);
        // At width 4, cell 6 lies right under cell 2, so these two flags are both sides of the
        // same inner wall.
        state().puzzle.board.cells[2].walls |= game_unit::wallBottom;
        state().puzzle.board.cells[6].walls |= game_unit::wallTop;
        unit1::setMsg(window(), "fout: groep > 5");
        QTest::mouseClick(form->hminBtn, Qt::LeftButton);
        QCOMPARE(state().puzzle.board.gridWidth, 4);
        QCOMPARE(form->StaticText1->text(), QString("4"));
        QVERIFY(onlyOuterWalls());
        QCOMPARE(form->msglabel->text(), QString());
        QCOMPARE(form->PaintBox1->geometry(), QRect(271, 243, 193, 433));
        QVERIFY(!form->Timer1->enabled());
    }

    void everyMouseButtonSteps_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mouse");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("right on vplus") << "vplusBtn" << int(Qt::RightButton) << 9 << 10;
        QTest::newRow("middle on vmin") << "vminBtn" << int(Qt::MiddleButton) << 9 << 8;
        QTest::newRow("right on hmin") << "hminBtn" << int(Qt::RightButton) << 8 << 9;
        QTest::newRow("left on hplus") << "hplusBtn" << int(Qt::LeftButton) << 10 << 9;
    }
    void everyMouseButtonSteps()
    {
        QFETCH(QString, button);
        QFETCH(int, mouse);
        QFETCH(int, width);
        QFETCH(int, height);
        auto* widget = form->findChild<QWidget*>(button);
        QTest::mouseClick(widget, Qt::MouseButton(mouse));
        QCOMPARE(int(state().puzzle.board.gridWidth), width);
        QCOMPARE(int(state().puzzle.board.gridHeight), height);
        QCOMPARE(form->StaticText2->text(), QString::number(height));
        QVERIFY(!form->Timer1->enabled());
    }

    void outsideGridModeAPressOnlyEmptiesTheMessage()
    {
        unit1::setMode(window(), 2);
        QVERIFY(!form->hplusBtn->isEnabled());
        // Called directly because a disabled widget gets no mouse events, so a simulated press
        // would never reach the handler.
        form->hplusBtnMouseDown(form->hplusBtn, Qt::LeftButton, 5, 5);
        QCOMPARE(form->msglabel->text(), QString());
        QCOMPARE(state().puzzle.board.gridWidth, 9);
        QVERIFY(!form->Timer1->enabled());
        // A disabled button reports nothing at all.
        unit1::setMsg(window(), "zoek oplossing..");
        QTest::mouseClick(form->vplusBtn, Qt::LeftButton);
        QCOMPARE(form->msglabel->text(), QString("zoek oplossing.."));
    }

    void eachStepRedrawsTheResizedBoardWithItsFrame()
    {
        QTest::mouseClick(form->vplusBtn, Qt::LeftButton);
        const QImage board = boardImage();
        // Ten rows now: 10 * 48 + 1 = 481, which makes y 480 the closing line.
        QCOMPARE(board.size(), QSize(433, 481));
        QCOMPARE(rgbAt(board, 0, 480), 0u);
        QCOMPARE(rgbAt(board, 432, 480), 0u);
        QCOMPARE(rgbAt(board, 20, 479), 0u);  // wall ring of the new bottom row
        const QImage shown = windowImage();
        // These points are in window pixels, so they also depend on where the board sits in the
        // window.
        QCOMPARE(rgbAt(shown, 150, 218), 0u);
        QCOMPARE(rgbAt(shown, 300, 700), 0u);
    }
};

static Register<SizeButtonTests> registerSizeButtonTests;

#include "size_button_tests.moc"
