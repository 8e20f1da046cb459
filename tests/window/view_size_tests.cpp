// The view size: the window and its board grow with it, stay sharp and
// take input where they are shown, the size is remembered, and a screen too
// small for the window shows it whole, smaller.
#include "board_driver.h"
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/play/mode_display.h"
#include "Unit1/board/board_view.h"
#include "Unit1/commands/view_size.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/window_state.h"
#include "platform/settings.h"
#include "platform/view_scale.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace window_test;
using unit1::TForm1;

namespace {

// A board point in layout pixels as the screen shows it on the board.
QPoint onScreen(QPoint layout)
{
    const QPoint origin = window().PaintBox1->bounds().topLeft();
    const double scale = platform::viewScale(&window());
    return {platform::scaledEdge(origin.x() + layout.x(), scale) - platform::scaledEdge(origin.x(), scale),
            platform::scaledEdge(origin.y() + layout.y(), scale) - platform::scaledEdge(origin.y(), scale)};
}

QSize scaledWindow(int percent)
{
    return {(TForm1::clientWidth * percent + 50) / 100, (TForm1::clientHeight * percent + 50) / 100};
}

QAction* command(const QString& text)
{
    for (QAction* action : unit1::viewSizeAction(window())->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

}  // namespace

class ViewSizeTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
        parkPointer();
    }
    void cleanup()
    {
        form.reset();
    }

    void windowOffersTheSizesInOneMenu()
    {
        QVERIFY(form->actions().contains(unit1::viewSizeAction(window())));
        QCOMPARE(unit1::viewSizeAction(window())->text(), QString("Weergave"));
        QStringList texts;
        for (QAction* action : unit1::viewSizeAction(window())->menu()->actions())
            if (!action->isSeparator())
                texts << action->text();
        QCOMPARE(texts, QStringList({"Inzoomen", "Uitzoomen", "100 %", "125 %", "150 %", "200 %"}));
        QVERIFY(command("100 %")->isChecked());
    }

    // Back at 100 % after a larger size, every pixel is what it was.
    void returningTo100RestoresEveryPixel()
    {
        QVERIFY(smallPuzzleInPlayMode());
        unit1::selectCell(window(), 6);
        const QImage before = windowImage();
        QCOMPARE(before.size(), scaledWindow(100));
        unit1::chooseViewSize(window(), 150);
        QCOMPARE(windowImage().size(), scaledWindow(150));
        QTest::keyClick(form.get(), Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(unit1::chosenViewSize(window()), 100);
        QCOMPARE(windowImage(), before);
    }

    // Lines and walls have no text, so at 200 % they are the 100 % picture
    // with every pixel doubled: sharp, with nothing smeared or lost.
    void boardAt200IsThe100BoardDoubled()
    {
        setSmallWalls();
        unit1::placeBoard(window());
        const QImage at100 = boardImage();
        unit1::chooseViewSize(window(), 200);
        QCOMPARE(boardImage(), at100.scaled(at100.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }

    void largerViewsShowLargerCellsAndDigits_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("125 %") << 125;
        QTest::newRow("150 %") << 150;
        QTest::newRow("200 %") << 200;
    }
    void largerViewsShowLargerCellsAndDigits()
    {
        QFETCH(int, percent);
        QVERIFY(smallPuzzleInPlayMode());
        const auto digitHeight = [](const QImage& board, int pitch) {
            const Box given = boundsOf(board, {0, 0, pitch, pitch}, maroon);
            return given.bottom - given.top;
        };
        const int height100 = digitHeight(boardImage(), unit1::cellPitch);
        unit1::chooseViewSize(window(), percent);
        QCOMPARE(form->size(), scaledWindow(percent));
        QVERIFY(form->Label3->width() >= form->Label3->sizeHint().width());  // "versie 2.1" whole
        const int pitch = unit1::cellPitch * percent / 100;
        const QImage board = boardImage();
        // Four cells and the closing line, which is two pixels at 200 %.
        QVERIFY(board.width() == 4 * pitch + 1 || board.width() == 4 * pitch + 2);
        QCOMPARE(board.height(), board.width());
        QCOMPARE(form->PaintBox1->size(), board.size());
        // Cells 14 and 15 (both empty, a wall on top only) are drawn alike
        // to the pixel: whole pixels per cell, no drift along the row.
        QCOMPARE(board.copy(pitch, 3 * pitch, pitch + 1, pitch + 1),
                 board.copy(2 * pitch, 3 * pitch, pitch + 1, pitch + 1));
        QVERIFY(countColour(board, {pitch, 3 * pitch, 2 * pitch, 3 * pitch + 4}, black) > pitch);
        const int height = digitHeight(board, pitch);
        QVERIFY2(height * 100 >= height100 * (percent - 10), qPrintable(QString::number(height)));
        QVERIFY(height * 100 <= height100 * (percent + 10));
    }

    // Presses, moves and keys reach the cell shown under the pointer.
    void inputLandsWhereTheBoardIsShown_data() { largerViewsShowLargerCellsAndDigits_data(); }
    void inputLandsWhereTheBoardIsShown()
    {
        QFETCH(int, percent);
        resize(4, 4);
        unit1::chooseViewSize(window(), percent);
        // A stroke down the line between cells 1 and 2, started on the frame.
        boardDrag(Qt::LeftButton, onScreen({48, 0}), onScreen({48, 190}));
        for (byte c : {1, 5, 9, 13})
            QVERIFY(state().puzzle.board.cells[c].walls & game_unit::wallRight);
        boardDrag(Qt::RightButton, onScreen({48, 0}), onScreen({48, 190}));
        QVERIFY(!(state().puzzle.board.cells[5].walls & game_unit::wallRight));

        QVERIFY(smallPuzzleInDigitsMode());
        boardClick(Qt::LeftButton, onScreen(cellPoint(6, 24, 24)));
        QCOMPARE(state().puzzle.selCell, 6);
        typeText("3");
        QCOMPARE(state().puzzle.board.cells[6].digit, 3);
        // The pixel just left of the centre square selects nothing.
        boardClick(Qt::LeftButton, onScreen(cellPoint(7, 15, 24)));
        QCOMPARE(state().puzzle.selCell, 6);
    }

    void shortcutsStepThroughTheSizes()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        const auto zoom = [&](Qt::Key key) { QTest::keyClick(form.get(), key, Qt::ControlModifier); };
        QImage stepped150;
        for (int percent : {125, 150, 200, 200}) {
            zoom(Qt::Key_Plus);
            QCOMPARE(unit1::chosenViewSize(window()), percent);
            QCOMPARE(form->size(), scaledWindow(percent));
            if (percent == 150)
                stepped150 = windowImage();
        }
        QVERIFY(!command("Inzoomen")->isEnabled());
        QVERIFY(command("200 %")->isChecked());
        zoom(Qt::Key_Minus);
        QCOMPARE(unit1::chosenViewSize(window()), 150);
        zoom(Qt::Key_Equal);  // the plus key without shift, as browsers take it
        QCOMPARE(unit1::chosenViewSize(window()), 200);
        zoom(Qt::Key_0);
        QCOMPARE(unit1::chosenViewSize(window()), 100);
        QVERIFY(!command("Uitzoomen")->isEnabled());
        zoom(Qt::Key_Minus);
        QCOMPARE(form->size(), scaledWindow(100));
        // A size looks the same however it was reached.
        unit1::chooseViewSize(window(), 150);
        QCOMPARE(windowImage(), stepped150);
    }

    // A hint shown at one size is still shown at the next, its frames drawn
    // again where the board now is, and the next press carries it out.
    void aShownHintStaysAcrossSizes()
    {
        QVERIFY(enterPuzzle(touchPuzzle));
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        pressHint();
        QCOMPARE(state().puzzle.pendingHint.kind, game_unit::hintTouchBlock);
        const auto redAt = [] {
            const QImage shown = boardImage();
            return countColour(shown, wholeBoard(shown), red);
        };
        const int red100 = redAt();
        QVERIFY(red100 > 0);
        for (int percent : {200, 100}) {
            unit1::chooseViewSize(window(), percent);
            QCOMPARE(state().puzzle.pendingHint.kind, game_unit::hintTouchBlock);
            QCOMPARE(redAt() > red100, percent == 200);
            QVERIFY(redAt() > 0);
        }
        QCOMPARE(redAt(), red100);
        const byte before = state().puzzle.board.cells[6].options;
        pressHint();
        QCOMPARE(state().puzzle.board.cells[6].options, byte(before & ~(1 << 1)));
    }

    void chosenSizeIsRememberedForTheNextWindow()
    {
        command("150 %")->trigger();
        QCOMPARE(platform::openSettings()->value("weergave/grootte").toInt(), 150);
        form.reset();
        form = std::make_unique<TForm1>(quietSeams());
        QCOMPARE(unit1::chosenViewSize(window()), 150);
        QCOMPARE(form->size(), scaledWindow(150));
        QVERIFY(command("150 %")->isChecked());
    }

    // A second window's size leaves the first as it is: input lands on the
    // cell the first shows and its next size follows its own.
    void eachWindowKeepsItsOwnSize()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        unit1::chooseViewSize(*form, 150);
        {
            TForm1 other(quietSeams());
            other.show();
            unit1::chooseViewSize(other, 100);
            QCOMPARE(other.size(), scaledWindow(100));
            QCOMPARE(form->size(), scaledWindow(150));
            QCOMPARE(platform::viewScale(form.get()), 1.5);
        }
        boardClick(Qt::LeftButton, onScreen(cellPoint(11, 24, 24)));
        QCOMPARE(state().puzzle.selCell, 11);
        command("Inzoomen")->trigger();
        QCOMPARE(form->size(), scaledWindow(200));
    }

    void unknownRememberedSizeGivesTheDesignSize()
    {
        platform::openSettings()->setValue("weergave/grootte", 137);
        form.reset();
        form = std::make_unique<TForm1>(quietSeams());
        QCOMPARE(unit1::chosenViewSize(window()), 100);
        QCOMPARE(form->size(), scaledWindow(100));
    }

    // A laptop screen lower than the window: the whole window shows, title
    // bar included, with whole pixels per cell. A size larger than the
    // screen holds is greyed with the reason and cannot be chosen.
    void smallScreenShowsTheWholeWindowSmaller_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("cellPixels");
        QTest::addColumn<bool>("zoomIn");
        // The offscreen platform's frame is 2 pixels on every side.
        QTest::newRow("1366 x 768 at 100 %") << QRect(0, 0, 1366, 768) << 100 << 100 << 42 << false;
        QTest::newRow("1366 x 768, 200 % refused") << QRect(0, 0, 1366, 768) << 200 << 100 << 42 << false;
        QTest::newRow("1280 x 1024, panel on top, 150 % refused") << QRect(0, 30, 1280, 994) << 150 << 100 << 48
                                                                   << false;
        QTest::newRow("large screen at 125 %") << largeScreen << 125 << 125 << 60 << true;
        QTest::newRow("large screen at 200 %") << largeScreen << 200 << 200 << 96 << false;
    }
    void smallScreenShowsTheWholeWindowSmaller()
    {
        QFETCH(QRect, screen);
        QFETCH(int, asked);
        QFETCH(int, chosen);
        QFETCH(int, cellPixels);
        QFETCH(bool, zoomIn);
        form->seams.screenArea = [screen](const QWidget&) { return screen; };
        form->move(600, 500);
        unit1::fitViewSize(window());
        unit1::chooseViewSize(window(), asked);
        QCOMPARE(unit1::chosenViewSize(window()), chosen);
        QCOMPARE(command(QString::number(asked) + QStringLiteral(" %"))->isEnabled(), asked == chosen);
        QCOMPARE(command(QString::number(asked) + QStringLiteral(" %"))->toolTip() == QStringLiteral("past niet op dit scherm"),
                 asked != chosen);
        QCOMPARE(platform::scaledEdge(unit1::cellPitch, platform::viewScale(form.get())), cellPixels);
        // A size taken brings the window back inside the screen.
        QVERIFY(asked != chosen || screen.contains(form->frameGeometry()));
        // Held below the chosen size, one pixel more per cell would not fit.
        const int frame = form->frameGeometry().height() - form->height();
        QVERIFY(cellPixels == unit1::cellPitch * chosen / 100
                || (cellPixels + 1) * TForm1::clientHeight / 48 + frame > screen.height());
        QCOMPARE(command("Inzoomen")->isEnabled(), zoomIn);
        // Every grid line of the empty 9 x 9 board still shows, softened
        // where the view is smaller than the layout.
        const QImage shown = form->PaintBox1->grab().toImage();
        const auto darkNear = [&](QPoint p) {
            for (int d = -1; d <= 1; ++d)
                if (qGray(shown.pixel(p.x() + d, p.y())) < 160 || qGray(shown.pixel(p.x(), p.y() + d)) < 160)
                    return true;
            return false;
        };
        for (int line = 1; line < 9; ++line) {
            QVERIFY(darkNear(onScreen({24, line * unit1::cellPitch})));
            QVERIFY(darkNear(onScreen({line * unit1::cellPitch, 24})));
        }
        // Input still lands on the cell shown.
        QVERIFY(smallPuzzleInDigitsMode());
        boardClick(Qt::LeftButton, onScreen(cellPoint(11, 24, 24)));
        QCOMPARE(state().puzzle.selCell, 11);
    }
};

static Register<ViewSizeTests> registerViewSizeTests;

#include "view_size_tests.moc"
