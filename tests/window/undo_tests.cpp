// Undo and redo through the keyboard: every kind of change undone and redone
// as one step, candidates struck by hand, redo dropped after a new change,
// the shortcuts after any control, and a long random run undone to its
// start and redone to its end.
#include "board_driver.h"
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "platform/shell.h"

#include <QAction>
#include <QTest>

#include <functional>
#include <random>

using namespace window_test;
using unit1::TForm1;

namespace {

// What a user sees of a position: the model with circle flags of cells
// 1..N cleared (circles are dropped on undo), mode, selection, message,
// size display and the latched mode button.
struct Shown {
    // A full copy, not a reference, so later changes to the puzzle leave an earlier snapshot as it
    // was.
    game_unit::Board model;
    byte mode, selection;
    QString message, width, height;
    // sizeButtons is read from hplusBtn alone, which stands for the four size buttons.
    bool gridLatched, digitLatched, playLatched, sizeButtons;

    // Defaulted, so a field added to the struct takes part in the comparison without further work.
    bool operator==(const Shown&) const = default;
};

Shown shown()
{
    // Handles queued events first, so that updates still waiting in the event queue are part of
    // the snapshot. Callers that read the undo count after shown() rely on this too.
    QCoreApplication::processEvents();
    const TForm1& form = window();
    // The values are matched to the fields by position, so this list must keep the order of the
    // declaration.
    Shown s{state().puzzle.board,
            state().puzzle.gameMode,
            state().puzzle.selCell,
            form.msglabel->text(),
            form.StaticText1->text(),
            form.StaticText2->text(),
            form.gridBtn->latched(),
            form.digitBtn->latched(),
            form.playBtn->latched(),
            form.hplusBtn->isEnabled()};
    return s;
}

void undoKey()
{
    // Sent to the window itself, so the key takes the route of a window shortcut; init() makes the
    // window active because such shortcuts need that.
    QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier);
}

void redoKey(bool ctrlY)
{
    // Redo has two key combinations, and callers alternate the flag so that both are used.
    if (ctrlY)
        QTest::keyClick(&window(), Qt::Key_Y, Qt::ControlModifier);
    else
        QTest::keyClick(&window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

QPoint centre(byte cell)
{
    // Cells are 48 pixels across, so 24, 24 is the middle.
    return cellPoint(cell, 24, 24);
}

// The middle of candidate d's hit area in `cell`.
QPoint candidate(byte cell, byte d)
{
    // optRect is indexed by the digit itself and measured from the cell's corner; cellPoint() then
    // adds the position of the cell on the board.
    const unit1::TRect& r = unit1::optRect[d];
    return cellPoint(cell, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void selectAndType(byte cell, const char* text)
{
    // The click comes first because typed digits go to the selected cell.
    boardClick(Qt::LeftButton, centre(cell));
    typeText(text);
}

void tickOptions()
{
    // Clicks only when the box is not yet ticked, so a second call does not switch the candidates
    // off again.
    if (!window().CheckBox1->isChecked())
        click(window().CheckBox1);
}

void playSmall(byte from, byte to)
{
    // Fills from..to inclusive, straight in the model and past the window's own handlers, so
    // callers start the history afterwards to make this the position undo returns to. The byte
    // counter needs `to` below 255, or the loop would not end; callers stop at 15.
    for (byte c = from; c <= to; ++c)
        game_unit::placeDigit(state().puzzle.board, c, smallSolution[c], 2);
    unit1::paintAll(window());
}

// One kind of change: the position it starts from, then the user's action.
struct ChangeCase {
    const char* name;
    // Returns false when the start position could not be reached, so the test fails there and not
    // later with a puzzling difference.
    std::function<bool()> setUp;
    std::function<void()> act;
};

// The cell selected by a click, after `ready` set up the position; an undo
// goes back to the selection the change began with.
bool selected(bool ready, byte cell)
{
    // Arguments are evaluated before the call, so the position behind `ready` is already set up
    // when this click lands.
    boardClick(Qt::LeftButton, centre(cell));
    return ready && state().puzzle.selCell == cell;
}

bool gridStart()
{
    // A fresh window is already in grid mode, so there is nothing to set up, only to confirm.
    return state().puzzle.gameMode == unit1::modeGrid;
}

bool playWithSomePlayed()
{
    if (!smallPuzzleInPlayMode())
        return false;
    playSmall(4, 8);
    return true;
}

bool playWithOptions()
{
    if (!smallPuzzleInPlayMode())
        return false;
    // Candidates have to be shown before the cases using this position click on them.
    tickOptions();
    return true;
}

const std::vector<ChangeCase>& changeCases()
{
    // Built on the first call. The lambdas capture nothing and ask for window() when they run, so
    // they act on the window of the current test. The order matters: the test names the
    // carried-out hint by its index, 11, so a case inserted before it means changing that number
    // as well. The first stroke runs from cell 1 to 28, which at width 9 passes cells 1, 10, 19
    // and 28.
    static const std::vector<ChangeCase> cases = {
        {"wall stroke over four state().puzzle.board.cells", gridStart,
         [] { boardDrag(Qt::LeftButton, cellPoint(1, 45, 20), cellPoint(28, 45, 20)); }},
        {"size step", gridStart, [] { click(window().hminBtn); }},
        {"size held through repeats", gridStart,
         [] {
             // The press steps at once and the timer again at about 333 and 666 ms, so the height
             // goes from 9 to 12, and still one undo must take it all back.
             QTest::mousePress(window().vplusBtn, Qt::LeftButton);
             QTest::qWait(800);
             QTest::mouseRelease(window().vplusBtn, Qt::LeftButton);
         }},
        {"clear in grid mode",
         [] {
             // Walls are needed here, since clearing an already empty grid would change nothing
             // and the test demands a change.
             setSmallWalls();
             return true;
         },
         [] { click(window().clearBtn); }},
        {"cijfers from grid mode",
         [] {
             setSmallWalls();
             return true;
         },
         [] { click(window().digitBtn); }},
        {"given digit and the candidates it strikes", [] { return selected(smallPuzzleInDigitsMode(), 6); },
         [] { typeText("5"); }},
        {"zoek.. from digits mode",
         [] {
             if (!smallPuzzleInDigitsMode())
                 return false;
             // Placed with 1 as last argument, where playSmall() passes 2 for digits filled in
             // during play.
             for (byte c = 1; c <= 3; ++c)
                 game_unit::placeDigit(state().puzzle.board, c, smallSolution[c], 1);
             return true;
         },
         [] { click(window().playBtn); }},
        {"played digit by key", [] { return selected(smallPuzzleInPlayMode(), 4); }, [] { typeText("3"); }},
        {"played digit by candidate click", playWithOptions, [] { boardClick(Qt::LeftButton, candidate(4, 3)); }},
        {"struck candidate", playWithOptions, [] { boardClick(Qt::RightButton, candidate(4, 3)); }},
        {"deleted digit", [] { return selected(playWithSomePlayed(), 6); }, [] { typeKey(Qt::Key_Delete); }},
        {"carried-out hint",
         [] {
             if (!smallPuzzleInPlayMode())
                 return false;
             // A hint takes two presses, one to show it and one to carry it out. The first belongs
             // to the setup, so only the second is measured.
             pressHint();  // shows the hint only
             return state().puzzle.pendingHint.kind != 0;
         },
         pressHint},
        {"clear in play mode", playWithSomePlayed, [] { click(window().clearBtn); }},
        {"reset opts.",
         [] {
             if (!playWithOptions())
                 return false;
             state().puzzle.board.cells[10].options &= ~game_unit::byte(1 << 2);
             state().puzzle.board.cells[11].options &= ~game_unit::byte(1 << 4);
             unit1::paintAll(window());
             return true;
         },
         [] { click(window().optresetBtn); }},
        {"rooster from play mode", playWithSomePlayed, [] { click(window().gridBtn); }},
        {"cijfers from play mode", playWithSomePlayed, [] { click(window().digitBtn); }},
        {"last digit solves the puzzle",
         [] {
             if (!smallPuzzleInPlayMode())
                 return false;
             // Leaves cell 16 as the only empty one, so that a single typed digit finishes the
             // puzzle.
             playSmall(4, 15);
             return selected(true, 16);
         },
         [] { typeText("2"); }},
    };
    return cases;
}

}  // namespace

class UndoTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
        parkPointer();
        // Qt delivers window shortcuts only to the active window; without this wait the undo keys
        // could go unnoticed.
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void eachKindOfChangeIsOneStepBackAndForth_data()
    {
        QTest::addColumn<int>("index");
        // One row per case, carrying only its index, because the case itself holds functions.
        for (int i = 0; i < int(changeCases().size()); ++i)
            QTest::newRow(changeCases()[i].name) << i;
    }
    void eachKindOfChangeIsOneStepBackAndForth()
    {
        QFETCH(int, index);
        const ChangeCase& c = changeCases()[index];
        QVERIFY(c.setUp());
        // Some setups write to the model directly, so the size display is brought up to date
        // before the snapshot reads it.
        unit1::showSize(window());
        // Must follow the setup: from here the count starts at zero, and setup steps do not show
        // up as extra undo steps.
        unit1::startHistory(window());
        const Shown before = shown();
        const QImage beforeImage = boardImage();

        c.act();
        const Shown after = shown();
        // Guards against a case whose action does nothing, for which undo and redo would pass
        // without proving anything.
        QVERIFY(!(after.model == before.model) || after.mode != before.mode);
        QCOMPARE(unit1::undoCount(window()), std::size_t(1));

        undoKey();
        QVERIFY(shown() == before);
        QCOMPARE(state().puzzle.pendingHint.kind, byte(0));
        // Hint frames are drawn in red, so a red pixel here would be a frame left behind after the
        // undo.
        QCOMPARE(redPixels(), 0);
        if (index != 11)  // the shown hint's cursor is where the hint left it
            QCOMPARE(boardImage(), beforeImage);
        undoKey();  // nothing older
        QVERIFY(shown() == before);

        // Even cases redo with Ctrl+Y and then try Ctrl+Shift+Z on the empty redo list; odd cases
        // do it the other way round.
        redoKey(index % 2 == 0);
        QVERIFY(shown() == after);
        redoKey(index % 2 != 0);  // nothing newer
        QVERIFY(shown() == after);
    }

    void undoInSolvedModeReturnsToPlayWithoutTheLastDigit()
    {
        QVERIFY(smallPuzzleInPlayMode());
        playSmall(4, 15);
        // Started after the cells are filled, so undo can take back only the digit in cell 16.
        unit1::startHistory(window());
        selectAndType(16, "2");
        QCOMPARE(state().puzzle.gameMode, unit1::modeSolved);
        undoKey();
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        QVERIFY(form->playBtn->latched());
        QCOMPARE(message(), QStringLiteral("zoek oplossing.."));
        QCOMPARE(state().puzzle.board.cells[16].digit, byte(0));
        // Cell 15 belongs to the start position and has to survive the undo.
        QCOMPARE(state().puzzle.board.cells[15].digit, smallSolution[15]);
        // Play goes on: the digit can be placed again.
        selectAndType(16, "2");
        QCOMPARE(state().puzzle.gameMode, unit1::modeSolved);
    }

    void candidatesStruckByHandComeBack()
    {
        QVERIFY(playWithOptions());
        unit1::startHistory(window());
        boardClick(Qt::RightButton, candidate(4, 3));
        boardClick(Qt::RightButton, candidate(12, 1));
        // Taken after both strikes and before the reset, as the values that undo has to bring
        // back.
        const byte struck4 = state().puzzle.board.cells[4].options, struck12 = state().puzzle.board.cells[12].options;
        QVERIFY(!(struck4 & (1 << 3)));
        click(form->optresetBtn);
        click(form->digitBtn);
        // Bit 3 is set again by now, so the comparison after the undos cannot pass merely because
        // nothing had changed.
        QVERIFY(state().puzzle.board.cells[4].options & (1 << 3));
        // Two undos for two changes, the mode switch and the reset; the strikes themselves are
        // older and stay in force.
        undoKey();
        undoKey();
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        QCOMPARE(state().puzzle.board.cells[4].options, struck4);
        QCOMPARE(state().puzzle.board.cells[12].options, struck12);
        // The struck candidates are not drawn: the board shows the model.
        const QImage board = boardImage();
        // A complete repaint from the model must not alter a pixel; if it did, the undo had left
        // an outdated picture.
        unit1::paintAll(window());
        QCOMPARE(boardImage(), board);
    }

    void aNewChangeAfterUndoDropsTheRedoHistory()
    {
        QVERIFY(smallPuzzleInPlayMode());
        unit1::startHistory(window());
        selectAndType(4, "3");
        selectAndType(5, "3");
        // Takes back cell 5 only, leaving one step to redo. The digit in cell 6 then replaces that
        // future, so the two undos at the end remove cells 6 and 4.
        undoKey();
        QCOMPARE(unit1::redoCount(window()), std::size_t(1));
        selectAndType(6, "5");
        const Shown now = shown();
        QCOMPARE(unit1::redoCount(window()), std::size_t(0));
        redoKey(true);
        QVERIFY(shown() == now);
        QCOMPARE(state().puzzle.board.cells[5].digit, byte(0));
        undoKey();
        undoKey();
        QCOMPARE(state().puzzle.board.cells[4].digit, byte(0));
    }

    // Moving the selection, ticking a box or showing a hint changes nothing
    // that undo would bring back.
    void actionsThatChangeNothingAreNoStep()
    {
        QVERIFY(smallPuzzleInPlayMode());
        unit1::startHistory(window());
        boardClick(Qt::LeftButton, centre(7));
        typeKey(Qt::Key_Right);
        click(form->CheckBox1);
        click(form->warningbox);
        pressHint();
        // Lets queued events run before the count is read, so a step recorded late would still be
        // noticed.
        QCoreApplication::processEvents();
        QCOMPARE(unit1::undoCount(window()), std::size_t(0));
    }

    void shortcutsWorkWhicheverControlWasClickedLast_data()
    {
        QTest::addColumn<QString>("control");
        for (const char* name : {"CheckBox1", "warningbox", "helpBtn", "hintBtn", "clearBtn"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void shortcutsWorkWhicheverControlWasClickedLast()
    {
        QFETCH(QString, control);
        // Replaces the opening of the help page, so clicking helpBtn starts no browser during the
        // test.
        form->seams.urlOpener = [](const QString&) { return true; };
        QVERIFY(smallPuzzleInPlayMode());
        unit1::startHistory(window());
        selectAndType(4, "3");
        auto* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        click(widget);
        QCoreApplication::processEvents();
        // Clear is itself a change, undone first.
        for (std::size_t i = unit1::undoCount(window()); i > 0; --i)
            undoKey();
        QCOMPARE(state().puzzle.board.cells[4].digit, byte(0));
        // One redo brings back the oldest change, the 3 in cell 4, even when a clear came after it
        // and was undone as well.
        redoKey(false);
        QCOMPARE(state().puzzle.board.cells[4].digit, byte(3));
    }

    void theCommandsAreWindowActionsInDutch()
    {
        const QList<QAction*> actions = form->actions();
        QStringList texts;
        for (QAction* a : actions)
            texts << a->text();
        QVERIFY(texts.contains(QStringLiteral("Ongedaan maken")));
        QVERIFY(texts.contains(QStringLiteral("Opnieuw")));
        auto* undo = form->findChild<QAction*>(QStringLiteral("undoAction"));
        auto* redo = form->findChild<QAction*>(QStringLiteral("redoAction"));
        QVERIFY(undo && redo);
        QVERIFY(undo->shortcuts().contains(QKeySequence(QKeySequence::Undo)));
        QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
        QVERIFY(redo->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
        QVERIFY(!undo->isEnabled());
        click(form->hplusBtn);
        // The enabled state of the actions is read only after pending events have been handled.
        QCoreApplication::processEvents();
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        undoKey();
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
    }

    // A few hundred random actions of every kind on the small puzzle; then
    // undo back to the start and redo to the end.
    void randomActionsUndoToTheStartAndRedoToTheEnd()
    {
        QVERIFY(smallPuzzleInPlayMode());
        click(form->warningbox);
        unit1::startHistory(window());
        // A copy of the starting board, kept for comparison after the whole run is undone.
        const game_unit::Board start = state().puzzle.board;
        const byte startMode = state().puzzle.gameMode;
        // The fixed seed lets a failing run be repeated with the same build.
        std::mt19937 random(20261217);
        // Gives 0 to n - 1; n must not be zero.
        auto pick = [&random](int n) { return int(random() % unsigned(n)); };
        const char* const digits[] = {"1", "2", "3", "4", "5"};
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Delete};
        for (int step = 0; step < 400; ++step) {
            // In grid mode about one step in three rebuilds the 4 by 4 puzzle, so the run returns
            // to play and does not stay among the walls. The loops below end because the size
            // buttons work in this mode and each click moves one nearer to 4.
            if (state().puzzle.gameMode == unit1::modeGrid && pick(3) == 0) {
                // Back to the puzzle's grid, as a user draws it anew.
                while (state().puzzle.board.gridWidth != 4)
                    click(state().puzzle.board.gridWidth > 4 ? form->hminBtn : form->hplusBtn);
                while (state().puzzle.board.gridHeight != 4)
                    click(state().puzzle.board.gridHeight > 4 ? form->vminBtn : form->vplusBtn);
                drawSmallWalls();
                click(form->digitBtn);
                continue;
            }
            // Cells count from 1, and the largest grid, 15 by 15, has 225 of them, which still
            // fits in a byte.
            const byte cell = byte(1 + pick(game_unit::cellCount(state().puzzle.board)));
            switch (pick(12)) {
            case 0:
            case 1: {
                // Mostly a candidate, as a user types.
                const byte options = state().puzzle.board.cells[cell].options;
                // Three times in four the first remaining candidate, otherwise any digit from 1 to
                // 5. The test for zero keeps firstOption() from being asked about a cell without
                // candidates.
                const int d = pick(4) != 0 && options != 0 ? game_unit::firstOption(options) : 1 + pick(5);
                selectAndType(cell, digits[d - 1]);
                break;
            }
            case 2:
                typeKey(keys[pick(5)]);
                break;
            case 3:
            case 4:
                // Another branch toggles this box, so it is ticked again before a candidate is
                // clicked.
                tickOptions();
                boardClick(pick(2) == 0 ? Qt::LeftButton : Qt::RightButton, candidate(cell, byte(1 + pick(5))));
                break;
            case 5:
                pressHint();
                break;
            case 6: {
                QWidget* commands[] = {form->gridBtn, form->digitBtn, form->playBtn, form->clearBtn,
                                       form->optresetBtn};
                click(commands[pick(5)]);
                break;
            }
            case 7:
                click(form->CheckBox1);
                break;
            case 8: {
                // A wall stroke along part of a column line.
                const int col = pick(state().puzzle.board.gridWidth);
                boardDrag(pick(2) == 0 ? Qt::LeftButton : Qt::RightButton, cellPoint(byte(1 + col), 44, 20),
                          cellPoint(byte(1 + col + state().puzzle.board.gridWidth * pick(state().puzzle.board.gridHeight)), 44, 20));
                break;
            }
            case 9: {
                QWidget* sizes[] = {form->hplusBtn, form->hminBtn, form->vplusBtn, form->vminBtn};
                click(sizes[pick(4)]);
                break;
            }
            case 10:
                boardClick(Qt::LeftButton, centre(cell));
                break;
            default:
                // Reached for 11, the one value of pick(12) without a case of its own.
                typeKey(Qt::Key_Delete);
                break;
            }
        }
        const Shown end = shown();
        const std::size_t changes = unit1::undoCount(window());
        // Many random actions change nothing, so this makes sure that enough real steps were
        // recorded for the undo and redo loops to mean something.
        QVERIFY(changes > 100);
        for (std::size_t i = 0; i < changes; ++i)
            undoKey();
        QVERIFY(state().puzzle.board == start);
        QCOMPARE(state().puzzle.gameMode, startMode);
        for (std::size_t i = 0; i < changes; ++i)
            redoKey(i % 2 == 0);
        // Only model, mode and message are compared. The selection is left out because moving it
        // is no undo step, so redo need not end on the last cell clicked.
        QVERIFY(shown().model == end.model);
        QCOMPARE(state().puzzle.gameMode, end.mode);
        QCOMPARE(message(), end.message);
    }
};

static Register<UndoTests> undoTests;

#include "undo_tests.moc"
