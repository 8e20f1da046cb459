// The mode buttons, clear and "reset opts.": every move between the modes,
// the refusals that keep the mode and latch its button again, and the whole
// road of a small puzzle from an empty grid to solved.
#include "board_driver.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include <QTest>

#include <algorithm>

using namespace window_test;
using unit1::TForm1;

namespace {

// Adds up the flags themselves, which equals the number of circled cells as long as each flag is 0
// or 1. Only cells of the current grid size are counted.
int markedCount()
{
    int n = 0;
    for (int c = 1; c <= game_unit::cellCount(state().puzzle.board); ++c)
        n += state().puzzle.marked[c];
    return n;
}

// Closes every cell off from its neighbours, so each cell becomes a group of its own: 110 groups
// on an 11 by 10 board. The grid size is read from the state, so resize has to come first.
void allInnerWalls()
{
    const int w = state().puzzle.board.gridWidth, n = game_unit::cellCount(state().puzzle.board);
    for (int c = 1; c <= n; ++c) {
        // The last cell of a row has no right neighbour: with width 11, cell 11 gives 11 % 11 = 0,
        // and cell 12 already starts the next row.
        if (c % w != 0)
            addWall(byte(c), byte(c + 1));
        // The bottom row has no cell below it: on 110 cells, cell 99 still gets a wall towards
        // 110, but cell 100 would need cell 111.
        if (c + w <= n)
            addWall(byte(c), byte(c + w));
    }
}

void click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton);
}

// Gives cells 4..8 of the small puzzle their played digits.
void playSome()
{
    // Origin 2 marks a digit as played, against 1 for a given. The digits go straight into the
    // board, without the window's key handling, so the window has to be repainted afterwards.
    for (byte c = 4; c <= 8; ++c)
        game_unit::placeDigit(state().puzzle.board, c, smallSolution[c], 2);
    unit1::paintAll(window());
}

// The member initialisers read the live window, so constructing a Snapshot is what takes it.
// Comparing a new Snapshot() with an earlier one therefore asks whether board, message, mode or
// selection changed in between.
struct Snapshot {
    game_unit::Board model = state().puzzle.board;
    QString message = window().msglabel->text();
    byte mode = state().puzzle.gameMode;
    byte sel = state().puzzle.selCell;

    bool operator==(const Snapshot&) const = default;
};

}  // namespace

// The modes appear here as numbers: 0 is grid, 1 is digits, 2 is play and 3 is solved. Each test
// starts from a fresh window in grid mode and mostly drives it through the real buttons, so that
// the latching is tested along with the mode.
class ModeCommandTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
        parkPointer();
    }
    void cleanup() { form.reset(); }

    void smallPuzzleFromEmptyGridToSolvedByMouseAndKeys()
    {
        // Five steps on each minus button take the grid from 9 by 9 down to 4 by 4.
        for (int i = 0; i < 5; ++i) {
            QTest::mousePress(form->hminBtn, Qt::LeftButton);
            QTest::mouseRelease(form->hminBtn, Qt::LeftButton);
            click(form->vminBtn);
        }
        QCOMPARE(state().puzzle.board.gridWidth, 4);
        QCOMPARE(state().puzzle.board.gridHeight, 4);
        // The timer must be off once the size button is released.
        QVERIFY(!form->Timer1->enabled());
        // This is the "opties" box. The gray candidates counted after the change to digits mode
        // are only painted while it is checked.
        click(form->CheckBox1);
        QVERIFY(form->CheckBox1->isChecked());

        drawSmallWalls();
        for (byte c = 1; c <= 16; ++c)
            QCOMPARE(state().puzzle.board.cells[c].walls, smallWallsOf(c));

        click(form->digitBtn);
        QCOMPARE(state().puzzle.gameMode, 1);
        QCOMPARE(state().puzzle.board.groupCount, 4);
        for (byte c = 1; c <= 16; ++c) {
            QCOMPARE(state().puzzle.board.cells[c].group, smallGroups[c]);
            // Without any digits, a cell's candidates follow from the size of its group alone.
            QCOMPARE(state().puzzle.board.cells[c].options, game_unit::sizeMask[state().puzzle.board.groupSize[smallGroups[c]]]);
        }
        QCOMPARE(state().puzzle.selCell, 1);
        QCOMPARE(form->msglabel->text(), QString("cijfers toevoegen(?), klik PLAY"));
        QVERIFY(form->digitBtn->latched());
        QImage board = boardImage();
        for (byte c = 1; c <= 16; ++c)
            QVERIFY(countColour(board, cellBox(c), gray) > 20);

        // Typing a digit leaves the selection where it is. Right and Space both move it one cell
        // on, so the digits 1, 2 and 4 land in cells 1, 2 and 3.
        typeText("1");
        typeKey(Qt::Key_Right);
        typeText("2");
        typeKey(Qt::Key_Space);
        typeText("4");
        for (byte c = 1; c <= 3; ++c) {
            QCOMPARE(state().puzzle.board.cells[c].digit, smallSolution[c]);
            // Digits typed in digits mode are givens, with origin 1 and drawn in maroon. The ones
            // typed later in play mode get origin 2.
            QCOMPARE(state().puzzle.board.cells[c].origin, 1);
            QVERIFY(countColour(boardImage(), cellBox(c), maroon) > 20);
        }

        click(form->playBtn);
        QCOMPARE(state().puzzle.gameMode, 2);
        QCOMPARE(form->msglabel->text(), QString("zoek oplossing.."));
        QVERIFY(form->playBtn->latched());

        // With the warnings box checked, the loop also shows that correct digits leave the message
        // alone.
        click(form->warningbox);
        for (byte c = 4; c <= 15; ++c) {
            // The selection still stands on cell 3, so the move comes before the digit. At the end
            // of a row it goes on to the next one, from cell 4 to cell 5.
            typeKey(Qt::Key_Right);
            QCOMPARE(state().puzzle.selCell, c);
            typeText(QByteArray(1, char('0' + smallSolution[c])).constData());
            QCOMPARE(state().puzzle.board.cells[c].digit, smallSolution[c]);
            QCOMPARE(state().puzzle.board.cells[c].origin, 2);
            QCOMPARE(form->msglabel->text(), QString("zoek oplossing.."));
        }
        // The last digit by a click on its candidate: candidate 2 sits top right.
        boardMove(cellPoint(16, 36, 12));
        // Moving the pointer is enough to set the hover fields; no button has been pressed yet.
        QCOMPARE(state().hoverCell, 16);
        QCOMPARE(state().hoverOption, 2);
        boardClick(Qt::LeftButton, cellPoint(16, 36, 12));
        QCOMPARE(state().puzzle.board.cells[16].digit, 2);
        // Filling the last cell switches to solved by itself, without a mode button. No hint was
        // used, so the message carries no count.
        QCOMPARE(state().puzzle.gameMode, 3);
        QCOMPARE(form->msglabel->text(), QString("Puzzel is opgelost. Gefeliciteerd !"));
        QVERIFY(form->playBtn->latched());
    }

    void leavingGridModeRefusedKeepsGridModeLatched_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("everyWall");
        QTest::addColumn<bool>("byPlay");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("circles");
        // An open 9 by 9 board is one group of 81 cells, all of them circled. With every wall
        // drawn, 11 by 10 gives 110 groups; that error concerns no particular cell, so nothing is
        // circled.
        QTest::newRow("9 x 9 open, cijfers") << 9 << 9 << false << false << "fout: groep > 5" << 81;
        QTest::newRow("9 x 9 open, zoek..") << 9 << 9 << false << true << "fout: groep > 5" << 81;
        QTest::newRow("11 x 10 every wall") << 11 << 10 << true << false << "fout: teveel groepen" << 0;
        QTest::newRow("11 x 10 every wall, zoek..") << 11 << 10 << true << true << "fout: teveel groepen" << 0;
    }
    void leavingGridModeRefusedKeepsGridModeLatched()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, everyWall);
        QFETCH(bool, byPlay);
        QFETCH(QString, message);
        QFETCH(int, circles);
        resize(byte(width), byte(height));
        if (everyWall)
            allInnerWalls();
        const game_unit::Board before = state().puzzle.board;

        // Both buttons leave grid mode through the same check, so each has to give the same
        // refusal.
        click(byPlay ? form->playBtn : form->digitBtn);
        QCOMPARE(state().puzzle.gameMode, 0);
        QCOMPARE(form->msglabel->text(), message);
        QCOMPARE(markedCount(), circles);
        // The flags and the picture have to agree: red shows exactly when cells are marked.
        QCOMPARE(redPixels() > 0, circles > 0);
        if (circles > 0) {
            // Only the 9 by 9 rows expect circles, which is why the loop can run to a fixed 81.
            const QImage board = boardImage();
            for (byte c = 1; c <= 81; ++c)
                QVERIFY(countColour(board, cellBox(c), red) > 100);
        }
        QVERIFY(form->gridBtn->latched());
        QVERIFY(!form->digitBtn->latched());
        QVERIFY(!form->playBtn->latched());
        // The size buttons stay usable, as grid mode requires, and the walls stay as drawn, so the
        // user can correct the grid and try again.
        QVERIFY(form->hplusBtn->isEnabled());
        for (int c = 1; c <= width * height; ++c)
            QCOMPARE(state().puzzle.board.cells[c].walls, before.cells[c].walls);
    }

    void tooLargeGroupAboveSixtyThreeIsCircledLikeTheFirst()
    {
        // Cells 1..63 of a 15 x 15 board alone; the rest is group 64.
        resize(15, 15);
        // Walls to the right and below are enough, because earlier cells or the outer frame
        // already close the left and upper sides.
        for (byte c = 1; c <= 63; ++c) {
            addWall(c, byte(c + 1));
            addWall(c, byte(c + 15));
        }
        click(form->digitBtn);
        QCOMPARE(state().puzzle.gameMode, 0);
        QCOMPARE(form->msglabel->text(), QString("fout: groep > 5"));
        QCOMPARE(state().puzzle.board.cells[64].group, 64);
        // Everything after the 63 single cells forms one group of 225 - 63 = 162 cells.
        QCOMPARE(markedCount(), 225 - 63);
        // Cells 63 and 225 are the last single cell and the last cell of the large group, so
        // marking that stops early or starts too soon shows up here.
        QCOMPARE(state().puzzle.marked[63], 0);
        QCOMPARE(state().puzzle.marked[225], 1);
        const QImage board = boardImage();
        QCOMPARE(countColour(board, cellBox(63), red), 0);
        QVERIFY(countColour(board, cellBox(225), red) > 100);
    }

    void fixingWallsAfterAReportAndZoekEntersDigitsModeWithoutCircles()
    {
        resize(4, 4);
        click(form->CheckBox1);
        // Without inner walls the 4 by 4 grid is one group of 16, which is refused and leaves 16
        // circles for the second attempt to remove.
        click(form->digitBtn);
        QCOMPARE(markedCount(), 16);
        drawSmallWalls();
        // From grid mode the play button goes only as far as digits mode, so that givens can be
        // entered first; a second press would be needed to play.
        click(form->playBtn);
        QCOMPARE(state().puzzle.gameMode, 1);
        QVERIFY(form->digitBtn->latched());
        QCOMPARE(state().puzzle.selCell, 1);
        QCOMPARE(markedCount(), 0);
        QVERIFY(!state().puzzle.marksShown);
        QCOMPARE(redPixels(), 0);
        const QImage board = boardImage();
        for (byte c = 1; c <= 16; ++c)
            QVERIFY(countColour(board, cellBox(c), gray) > 20);
    }

    void zoekRefusedWhenTheCheckFails()
    {
        // Mask 0x0C leaves only candidates 2 and 3 in cells 9, 10 and 11. No place for a 1 is left
        // there, so the check reports option 1 and circles exactly these three cells.
        QVERIFY(smallPuzzleInDigitsMode());
        for (byte c : {9, 10, 11})
            state().puzzle.board.cells[c].options = 0x0C;
        click(form->playBtn);
        QCOMPARE(state().puzzle.gameMode, 1);
        QCOMPARE(form->msglabel->text(), QString("optie 1 mist in groep "));
        QCOMPARE(markedCount(), 3);
        for (byte c : {9, 10, 11})
            QCOMPARE(state().puzzle.marked[c], 1);
        QVERIFY(form->digitBtn->latched());
        QVERIFY(!form->playBtn->latched());
    }

    void commandsWithoutEffectChangeNothing_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("command");
        // These codes either ask for a mode that is already reached or are unknown. Asking for
        // play in a solved puzzle also counts as no effect and must not reopen it.
        QTest::newRow("cijfers in digits mode") << 1 << int(unit1::cmdDigits);
        QTest::newRow("zoek.. in play mode") << 2 << int(unit1::cmdPlay);
        QTest::newRow("zoek.. in solved") << 3 << int(unit1::cmdPlay);
        QTest::newRow("unknown code 4") << 2 << 4;
        QTest::newRow("unknown code 200") << 1 << 200;
    }
    void commandsWithoutEffectChangeNothing()
    {
        QFETCH(int, mode);
        QFETCH(int, command);
        QVERIFY(smallPuzzleInPlayMode());
        playSome();
        if (mode == 1)
            unit1::setMode(window(), 1);
        if (mode == 3)
            unit1::setMode(window(), 3);
        // Selection and message are set after setMode, which writes its own message and in digits
        // mode moves the selection to cell 1.
        unit1::selectCell(window(), 6);
        unit1::setMsg(window(), "niets veranderd");
        const Snapshot before;
        const QImage board = boardImage();
        // The command is called directly because no button sends the unknown codes 4 and 200.
        unit1::modeCommand(window(), byte(command));
        QVERIFY(Snapshot() == before);
        QCOMPARE(boardImage(), board);
    }

    void cijfersFromPlayOrSolvedKeepsOnlyTheGivens_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("play") << 2;
        QTest::newRow("solved") << 3;
    }
    void cijfersFromPlayOrSolvedKeepsOnlyTheGivens()
    {
        QFETCH(int, mode);
        QVERIFY(smallPuzzleInPlayMode());
        playSome();
        // Candidate 3 is removed from cell 16 so that the expected mask 0x1E, candidates 1 to 4,
        // proves that the candidates are worked out anew.
        state().puzzle.board.cells[16].options &= ~0x08;  // struck by hand
        if (mode == 3)
            unit1::setMode(window(), 3);
        // Selecting cell 9 first makes the expected move to cell 1 visible.
        unit1::selectCell(window(), 9);
        click(form->digitBtn);
        QCOMPARE(state().puzzle.gameMode, 1);
        QCOMPARE(state().puzzle.selCell, 1);
        QVERIFY(form->digitBtn->latched());
        QCOMPARE(form->msglabel->text(), QString("cijfers toevoegen(?), klik PLAY"));
        for (byte c = 1; c <= 16; ++c)
            QCOMPARE(state().puzzle.board.cells[c].digit, c <= 3 ? smallSolution[c] : 0);
        QCOMPARE(state().puzzle.board.cells[16].options, 0x1E);
        // Mask 0x0E holds candidates 1 to 3; the 4 in cell 3 rules out a 4 here.
        QCOMPARE(state().puzzle.board.cells[4].options, 0x0E);  // beside the given 4
    }

    void roosterEmptiesEveryCellAndKeepsTheWalls()
    {
        QVERIFY(smallPuzzleInPlayMode());
        playSome();
        // A circle is put up first so that the change of mode has a mark to remove.
        unit1::circleCells(window(), {10});
        click(form->gridBtn);
        QCOMPARE(state().puzzle.gameMode, 0);
        QCOMPARE(state().puzzle.selCell, 1);  // the grid cursor
        QVERIFY(form->gridBtn->latched());
        QCOMPARE(form->msglabel->text(), QString("teken lijnen, klik DIGIT"));
        for (byte c = 1; c <= 16; ++c) {
            QCOMPARE(state().puzzle.board.cells[c].walls, smallWallsOf(c));
            QCOMPARE(state().puzzle.board.cells[c].digit, 0);
            QCOMPARE(state().puzzle.board.cells[c].options, 0);
            QCOMPARE(state().puzzle.board.cells[c].group, 0);
            QCOMPARE(state().puzzle.marked[c], 0);
        }
        QCOMPARE(redPixels(), 0);
        // No circle is left, so the next clear clears the walls at once.
        QVERIFY(!state().puzzle.marksShown);
        click(form->clearBtn);
        QVERIFY(onlyOuterWalls());
    }

    void clearWithoutCirclesClearsByMode()
    {
        // Grid mode: the walls go back to the frame, cells and message aside.
        setSmallWalls();
        // Digit, candidates and group are planted by hand, although grid mode empties them on
        // entry, to show that clear touches nothing but the walls here.
        state().puzzle.board.cells[5].digit = 3;
        state().puzzle.board.cells[5].options = 0x08;
        state().puzzle.board.cells[5].group = 2;
        unit1::setMsg(window(), "bericht");
        click(form->clearBtn);
        QVERIFY(onlyOuterWalls());
        // Clear leaves the message line empty in grid mode instead of showing that mode's usual
        // instruction.
        QCOMPARE(form->msglabel->text(), QString());
        QCOMPARE(state().puzzle.board.cells[5].digit, 3);
        QCOMPARE(state().puzzle.board.cells[5].options, 0x08);
        QCOMPARE(state().puzzle.board.cells[5].group, 2);
        const QImage board = boardImage();
        // The line between cells 3 and 4 lies at x = 3 * 48 = 144. A wall is wider than the grid
        // line, so column 145 turns white while 144 stays black.
        QCOMPARE(rgbAt(board, 145, 20), 0xFFFFFFu);  // the wall 3 | 4 is gone
        QCOMPARE(rgbAt(board, 144, 20), 0u);

        // Digits mode: every digit goes.
        form = freshWindow();
        QVERIFY(smallPuzzleInPlayMode());
        playSome();
        // setMode changes the mode without removing the played digits, unlike the digits button,
        // so clear finds both givens and played digits to remove.
        unit1::setMode(window(), 1);
        click(form->clearBtn);
        QCOMPARE(state().puzzle.gameMode, 1);
        for (byte c = 1; c <= 16; ++c) {
            QCOMPARE(state().puzzle.board.cells[c].digit, 0);
            QCOMPARE(state().puzzle.board.cells[c].options, game_unit::sizeMask[state().puzzle.board.groupSize[smallGroups[c]]]);
        }

        // Play mode and solved: the played digits go, play mode again.
        for (int mode : {2, 3}) {
            form = freshWindow();
            QVERIFY(smallPuzzleInPlayMode());
            playSome();
            state().puzzle.board.cells[16].options &= ~0x08;
            if (mode == 3)
                unit1::setMode(window(), 3);
            // The odd message shows that clear writes the play mode text again, even when the mode
            // was already 2.
            unit1::setMsg(window(), "bericht");
            click(form->clearBtn);
            QCOMPARE(state().puzzle.gameMode, 2);
            QCOMPARE(form->msglabel->text(), QString("zoek oplossing.."));
            QVERIFY(form->playBtn->latched());
            // Only the givens in cells 1 to 3 survive, and the struck candidate of cell 16
            // returns.
            for (byte c = 1; c <= 16; ++c)
                QCOMPARE(state().puzzle.board.cells[c].digit, c <= 3 ? smallSolution[c] : 0);
            QCOMPARE(state().puzzle.board.cells[16].options, 0x1E);
        }
    }

    void clearWithCirclesFirstOnlyTakesThemAway_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("message");
        QTest::newRow("grid") << 0 << "teken lijnen, klik DIGIT";
        QTest::newRow("digits") << 1 << "cijfers toevoegen(?), klik PLAY";
        QTest::newRow("play") << 2 << "zoek oplossing..";
    }
    void clearWithCirclesFirstOnlyTakesThemAway()
    {
        QFETCH(int, mode);
        QFETCH(QString, message);
        if (mode == 0) {
            resize(4, 4);
            // One wall gives the second clear something to remove. Cell 1 stays open downwards, so
            // the grid is still one group of 16.
            addWall(1, 2);
            click(form->digitBtn);  // one open group of 16: circles
            QCOMPARE(markedCount(), 16);
        } else {
            QVERIFY(smallPuzzleInPlayMode());
            playSome();
            // Set to a value other than 0 so that the reset in play mode can be seen.
            state().puzzle.hintCount = 3;
            if (mode == 1)
                unit1::setMode(window(), 1);
            unit1::selectCell(window(), 10);
            unit1::circleCells(window(), {10});
            unit1::circleCells(window(), {5});
        }
        // Taken after the circles are drawn, so it holds the digits and walls that the first clear
        // has to leave alone.
        const Snapshot before;
        click(form->clearBtn);
        QCOMPARE(state().puzzle.gameMode, byte(mode));
        QCOMPARE(form->msglabel->text(), message);
        QCOMPARE(markedCount(), 0);
        QCOMPARE(redPixels(), 0);
        for (byte c = 1; c <= 16; ++c) {
            QCOMPARE(state().puzzle.board.cells[c].digit, before.model.cells[c].digit);
            QCOMPARE(state().puzzle.board.cells[c].walls, before.model.cells[c].walls);
        }
        // Removing the circles ends as if the mode had just been entered: digits mode selects cell
        // 1, while play mode zeroes the hints and keeps the selection.
        if (mode == 1)
            QCOMPARE(state().puzzle.selCell, 1);
        if (mode == 2) {
            QCOMPARE(state().puzzle.hintCount, 0);
            QCOMPARE(state().puzzle.selCell, 10);
        }

        // No circles are left, so this second click does the real clearing: the walls in grid
        // mode, the played digit in cell 5 in the other two.
        click(form->clearBtn);
        if (mode == 0)
            QVERIFY(onlyOuterWalls());
        else
            QCOMPARE(state().puzzle.board.cells[5].digit, 0);
    }

    void resetOptsBringsStruckCandidatesBackOnlyInPlayMode()
    {
        QVERIFY(smallPuzzleInPlayMode());
        playSome();
        const byte full = state().puzzle.board.cells[12].options;
        for (int mode : {0, 1, 3}) {
            state().puzzle.board.cells[12].options = 0x02;
            // The mode is written directly, because setMode would also change the message, the
            // selection or the hint count. Mask 0x02 leaves only candidate 1, so an unwanted reset
            // would show.
            state().puzzle.gameMode = byte(mode);
            const Snapshot before;
            click(form->optresetBtn);
            QVERIFY(Snapshot() == before);
        }
        unit1::setMode(window(), 2);
        state().puzzle.board.cells[12].options = 0x02;
        unit1::circleCells(window(), {12});
        click(form->optresetBtn);
        // The candidates return to what they were with the same digits on the board, and the
        // played digits stay.
        QCOMPARE(state().puzzle.board.cells[12].options, full);
        QCOMPARE(markedCount(), 0);
        QVERIFY(!state().puzzle.marksShown);
        QCOMPARE(redPixels(), 0);
        QCOMPARE(state().puzzle.board.cells[5].digit, smallSolution[5]);
    }
};

static Register<ModeCommandTests> registerModeCommandTests;

#include "mode_command_tests.moc"
