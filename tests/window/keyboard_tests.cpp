// Every command by its key, the size keys held as the buttons are, walls
// drawn with the grid cursor, and a whole puzzle made, solved and saved with
// keys only, compared with the same puzzle done by mouse.
#include "board_driver.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/commands/command_table.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "platform/dialogs.h"
#include "platform/language.h"
#include "platform/shell.h"
#include "solver/generate.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace window_test;
using unit1::TForm1;

namespace {

// The key is sent to the window itself and not to the child that has the focus, so a test passes
// only when the window takes the key up from there.
void press(QKeyCombination key)
{
    QTest::keyClick(&window(), key.key(), key.keyboardModifiers());
}

void pressTimes(QKeyCombination key, int times)
{
    for (int i = 0; i < times; ++i)
        press(key);
}

// Row and column count from 0 and cells from 1, row by row. The width is read from the live board,
// so the answer holds for its present size: on a board 6 wide, row 2 and column 3 give 2 * 6 + 3 +
// 1 = 16.
byte cellAtRowColumn(int row, int column)
{
    return static_cast<byte>(row * state().puzzle.board.gridWidth + column + 1);
}

// A 6 x 6 puzzle of the generator's, the same every run.
solver::Puzzle sixBySix()
{
    solver::GenerateOptions options;
    options.rows = 6;
    options.cols = 6;
    options.seed = 11;
    const solver::GenerateResult made = solver::generate(options);
    return made.puzzle;
}

// Row and column count from 0. The regions lie row by row in one list, so column p.cols would
// quietly give the first cell of the next row; callers check that a neighbour exists before asking
// for it.
int regionOf(const solver::Puzzle& p, int row, int column)
{
    return p.regions[row * p.cols + column];
}

}  // namespace

// Each test runs on a window of its own, held in form. The seams put lambdas in place of the file
// dialog and the opening of addresses, and these record into the fields below, so a test can tell
// that a command ran without anything appearing outside the window.
class KeyboardTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    // Holds the saved puzzles and is removed together with this object.
    QTemporaryDir folder;
    // The answer of the file dialog; empty stands for a dialog closed without a choice. cleanup()
    // empties it so that no path reaches the next test.
    QString chosenPath;
    int fileDialogs = 0;
    QStringList addresses;

    // A fresh window comes with the quiet seams: these go in after it.
    void installSeams()
    {
        // The records start again with each installation, which also happens halfway through a
        // test that makes a second window.
        fileDialogs = 0;
        addresses.clear();
        // The lambda captures this object and not the window, so it reads chosenPath at the moment
        // the dialog is asked for. A test may therefore set the path after the seams are in.
        form->seams.fileChooser = [this](platform::FileDialogKind, QWidget*, const QString&,
                                         const QString&) -> std::optional<QString> {
            ++fileDialogs;
            if (chosenPath.isEmpty())
                return std::nullopt;
            return chosenPath;
        };
        form->seams.urlOpener = [this](const QString& address) {
            addresses << address;
            return true;
        };
    }

private slots:
    // The order matters: the window has to exist before it can be activated, and it brings its own
    // seams, which would replace ours if they were put in earlier. Without an active window
    // shortcuts do not fire, so a failure to activate stops the test here.
    void init()
    {
        form = freshWindow();
        QVERIFY(activate(*form));
        installSeams();
    }
    void cleanup()
    {
        form.reset();
        chosenPath.clear();
    }

    // A row holds the key, a step that prepares the window and a check made after the key. The
    // table is filled before init() makes the window for a row, so the lambdas may not touch form
    // while it is being built; they capture this and look form up when they run.
    void everyCommandRunsByItsKey_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<std::function<void()>>("before");
        QTest::addColumn<std::function<bool()>>("done");
        const auto play = [] { QVERIFY(smallPuzzleInPlayMode()); };
        const auto digits = [] { QVERIFY(smallPuzzleInDigitsMode()); };
        const auto nothing = [] {};
        // chosenPath is empty here and in the save row, so the chooser returns no file and nothing
        // is read or written. That the dialog was asked for once is the whole proof.
        QTest::newRow("Ctrl+O open") << QKeyCombination(Qt::CTRL, Qt::Key_O) << std::function<void()>(nothing)
                                     << std::function<bool()>([this] { return fileDialogs == 1; });
        QTest::newRow("Ctrl+S save") << QKeyCombination(Qt::CTRL, Qt::Key_S) << std::function<void()>(play)
                                     << std::function<bool()>([this] { return fileDialogs == 1; });
        QTest::newRow("F1 help") << QKeyCombination(Qt::Key_F1) << std::function<void()>(nothing)
                                 << std::function<bool()>([this] { return addresses.size() == 1; });
        // A fresh window is in grid mode already, so the row starts from play mode; otherwise F2
        // would have nothing to change.
        QTest::newRow("F2 grid") << QKeyCombination(Qt::Key_F2) << std::function<void()>(play)
                                 << std::function<bool()>([this] {
                                        return state().puzzle.gameMode == unit1::modeGrid && form->gridBtn->latched();
                                    });
        QTest::newRow("F3 digits") << QKeyCombination(Qt::Key_F3) << std::function<void()>([] { setSmallWalls(); })
                                   << std::function<bool()>([this] {
                                          return state().puzzle.gameMode == unit1::modeDigits && form->digitBtn->latched();
                                      });
        QTest::newRow("F4 play") << QKeyCombination(Qt::Key_F4) << std::function<void()>(digits)
                                 << std::function<bool()>([this] {
                                        return state().puzzle.gameMode == unit1::modePlay && form->playBtn->latched();
                                    });
        QTest::newRow("F5 hint") << QKeyCombination(Qt::Key_F5) << std::function<void()>(play)
                                 << std::function<bool()>([] { return state().puzzle.pendingHint.kind != 0; });
        // H is a second key of the command under F5, so both rows have the same preparation and
        // the same check: a hint is pending once its kind is not 0.
        QTest::newRow("H hint") << QKeyCombination(Qt::Key_H) << std::function<void()>(play)
                                << std::function<bool()>([] { return state().puzzle.pendingHint.kind != 0; });
        // The option shows in two places, the check box and the menu action, and one key press has
        // to set both. The row counts on the option being off in a fresh window.
        QTest::newRow("F6 candidates") << QKeyCombination(Qt::Key_F6) << std::function<void()>(nothing)
                                       << std::function<bool()>([this] {
                                              return form->CheckBox1->isChecked()
                                                     && unit1::commandAction(state(), "candidatesAction")->isChecked();
                                          });
        QTest::newRow("F7 warnings") << QKeyCombination(Qt::Key_F7) << std::function<void()>(nothing)
                                     << std::function<bool()>([this] {
                                            return form->warningbox->isChecked()
                                                   && unit1::commandAction(state(), "warningsAction")->isChecked();
                                        });
        // The small puzzle has 4 x 4 cells, so 16 is its last one. Its candidates are wiped
        // directly in the state to give F8 something to bring back.
        QTest::newRow("F8 reset options") << QKeyCombination(Qt::Key_F8) << std::function<void()>([play] {
            play();
            state().puzzle.board.cells[16].options = 0;
        }) << std::function<bool()>([] { return state().puzzle.board.cells[16].options != 0; });
        // Puts a played 3 in cell 4 directly on the board. The check wants that digit gone and
        // play mode kept, so a clear that also threw the window back to another mode would fail.
        QTest::newRow("Ctrl+Delete clear")
            << QKeyCombination(Qt::CTRL, Qt::Key_Delete) << std::function<void()>([play] {
                   play();
                   game_unit::placeDigit(state().puzzle.board, 4, 3, 2);
               })
            << std::function<bool()>(
                   [] { return state().puzzle.gameMode == unit1::modePlay && state().puzzle.board.cells[4].digit == 0; });
        // A fresh board is 9 x 9, so the four size rows expect 8 or 10 after a single step.
        QTest::newRow("Ctrl+Left column less")
            << QKeyCombination(Qt::CTRL, Qt::Key_Left) << std::function<void()>(nothing)
            << std::function<bool()>([] { return state().puzzle.board.gridWidth == 8; });
        QTest::newRow("Ctrl+Right column more")
            << QKeyCombination(Qt::CTRL, Qt::Key_Right) << std::function<void()>(nothing)
            << std::function<bool()>([] { return state().puzzle.board.gridWidth == 10; });
        QTest::newRow("Ctrl+Up row less") << QKeyCombination(Qt::CTRL, Qt::Key_Up) << std::function<void()>(nothing)
                                          << std::function<bool()>([] { return state().puzzle.board.gridHeight == 8; });
        QTest::newRow("Ctrl+Down row more") << QKeyCombination(Qt::CTRL, Qt::Key_Down) << std::function<void()>(nothing)
                                            << std::function<bool()>([] { return state().puzzle.board.gridHeight == 10; });
    }

    // Whatever control was clicked last, the key reaches its command.
    void everyCommandRunsByItsKey()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(std::function<void()>, before);
        QFETCH(std::function<bool()>, done);
        before();
        unit1::settleChange(window());
        // Two clicks leave the box as it was, which the F7 row needs: it expects the option to be
        // on after one more change.
        QTest::mouseClick(form->warningbox, Qt::LeftButton);
        QTest::mouseClick(form->warningbox, Qt::LeftButton);
        press(key);
        QVERIFY(done());
    }

    // Keys of commands that are off do nothing, not even move the selection.
    void sizeKeysAreOffOutsideGridMode()
    {
        QVERIFY(smallPuzzleInDigitsMode());
        // Cell 6 lies in the second row and second column of the 4 x 4 board, with a neighbour on
        // all four sides. On an edge cell an arrow that wrongly moved the selection could go
        // unnoticed.
        unit1::selectCell(window(), 6);
        for (Qt::Key arrow : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
            press(QKeyCombination(Qt::CTRL, arrow));
        QCOMPARE(state().puzzle.board.gridWidth, 4);
        QCOMPARE(state().puzzle.board.gridHeight, 4);
        QCOMPARE(state().puzzle.selCell, byte(6));
        QVERIFY(!unit1::commandAction(state(), "moreColumnsAction")->isEnabled());
        // The plain arrow still moves from 6 to 7, which shows that keys do reach the window and
        // that the Ctrl arrows were really ignored.
        press(QKeyCombination(Qt::Key_Right));
        QCOMPARE(state().puzzle.selCell, byte(7));
    }

    // A held size key steps at once and then as the held button repeats,
    // until it comes up; the menu's command is one short click.
    void heldSizeKeyRepeatsAsTheHeldButton()
    {
        resize(12, 9);
        // A press without its release keeps the key held: the first step comes at once and Timer1
        // is left running for the following ones.
        QTest::keyPress(form.get(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(state().puzzle.board.gridWidth, 13);
        QVERIFY(form->Timer1->enabled());
        // No key event is sent while waiting, so column 14 can only come from the timer.
        QTRY_COMPARE_WITH_TIMEOUT(state().puzzle.board.gridWidth, 14, 1000);
        QTest::keyRelease(form.get(), Qt::Key_Right, Qt::ControlModifier);
        // The stop is given up to 200 ms and not checked at once, because a release may turn out
        // to be half of a repeat pair, as in the second part of this test.
        QTRY_VERIFY_WITH_TIMEOUT(!form->Timer1->enabled(), 200);
        // The width is read after the timer has stopped, since more than one repeat may have come
        // by then. It then has to stay the same for 400 ms, long enough for a timer still running
        // to show itself.
        const int width = state().puzzle.board.gridWidth;
        QTest::qWait(400);
        QCOMPARE(state().puzzle.board.gridWidth, width);

        // A window system that repeats the held key as plain release and
        // press pairs, Ctrl held all along, still holds one press.
        resize(9, 9);
        QTest::keyPress(form.get(), Qt::Key_Up, Qt::ControlModifier);
        // Five pairs follow the first press. Taken as new presses they would each step and bring
        // the height below 8; taken as one held key they leave it at 9 - 1 = 8, with the timer
        // still on.
        for (int i = 0; i < 5; ++i) {
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Up, Qt::ControlModifier);
            QApplication::sendEvent(form.get(), &up);
            QTest::keyPress(form.get(), Qt::Key_Up, Qt::ControlModifier);
        }
        QCOMPARE(state().puzzle.board.gridHeight, 8);
        QVERIFY(form->Timer1->enabled());
        QTest::keyRelease(form.get(), Qt::Key_Up, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!form->Timer1->enabled(), 200);
        // Puts back the width that the first part ended with, so the menu command below can be
        // measured as one column less than it.
        resize(byte(width), 9);
        QCOMPARE(state().puzzle.board.gridWidth, width);

        // trigger() has no press and release to hold, so the step is made at once and the timer
        // has to stay off.
        unit1::commandAction(state(), "fewerColumnsAction")->trigger();
        QCOMPARE(state().puzzle.board.gridWidth, width - 1);
        QVERIFY(!form->Timer1->enabled());
    }

    void tooltipsAndMenuShowTheKeys()
    {
        QCOMPARE(form->loadBtn->toolTip(), QString("puzzel openen van schijf (Ctrl+O)"));
        QCOMPARE(form->hintBtn->toolTip(), QString("hint uitvoeren of zoeken (F5, H)"));
        // The name of an arrow key differs between platforms, so the expected text is made with
        // the same native form and not written out.
        QCOMPARE(form->hminBtn->toolTip(), QString("een kolom minder (Ctrl+")
                                               + QKeySequence(Qt::Key_Left).toString(QKeySequence::NativeText) + ")");
        QAction* open = unit1::commandAction(state(), "openAction");
        // A shortcut works only when its action has been added to a widget, so being in the
        // window's own list matters as much as having the right key.
        QVERIFY(form->actions().contains(open));
        QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
        for (const unit1::WindowCommand& command : unit1::windowCommands()) {
            QAction* action = unit1::commandAction(state(), command.name);
            QVERIFY2(action != nullptr, command.name);
            // A command without a shortcut is accepted only when it has a given; a new command
            // with neither fails here under its own name.
            QVERIFY2(command.given != nullptr || !action->shortcuts().isEmpty(), command.name);
        }
    }

    // Each help page lists every command with a key, by its menu line in
    // the page's language, with its first key as the menu shows it.
    void helpPagesListEveryCommandWithItsKeys_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("page");
        QTest::newRow("Nederlands") << false << QStringLiteral(BROKKEL_SOURCE_HELP_PAGE);
        QTest::newRow("English") << true << QStringLiteral(BROKKEL_SOURCE_ENGLISH_HELP_PAGE);
    }
    void helpPagesListEveryCommandWithItsKeys()
    {
        QFETCH(bool, english);
        QFETCH(QString, page);
        const QString text = QString::fromUtf8(readFile(page));
        QVERIFY(!text.isEmpty());
        // The menu texts are read in the language in force at that moment, so it is set before the
        // rows are built.
        platform::useLanguage(english ? platform::Language::english : platform::Language::dutch);
        QStringList rows;
        for (const unit1::WindowCommand& command : unit1::windowCommands())
            if (!command.keys.isEmpty())
                rows << QStringLiteral("<tr><td>") + command.menuText + QStringLiteral("</td><td><code>")
                            + command.keys.front().toString(QKeySequence::NativeText) + QStringLiteral("</code>");
        // Dutch is put back before the first row is checked: a failing QVERIFY2 leaves the
        // function at once, and the tests after it would otherwise run in English.
        platform::useLanguage(platform::Language::dutch);
        for (const QString& row : rows)
            QVERIFY2(text.contains(row), qPrintable(row));
    }

    // With the option on, every cell of the selected digit is marked, and
    // the marks follow the selection; off, the board is as before.
    void sameDigitsAreMarkedWhileTheOptionIsOn()
    {
        QVERIFY(smallPuzzleInPlayMode());
        unit1::selectCell(window(), 1);  // given 1; cells 7 and 15 get a played 1
        // The digits go into the board without the window knowing, so paintAll has to follow
        // before the plain picture is taken.
        game_unit::placeDigit(state().puzzle.board, 7, 1, 2);
        game_unit::placeDigit(state().puzzle.board, 15, 1, 2);
        unit1::paintAll(window());
        const QImage plain = boardImage();
        // Reads one pixel at a fixed place in the cell where the background shows, also in a cell
        // with a digit: cell 2 holds a 2 and has to read white when it is not marked.
        const auto inside = [](const QImage& image, byte cell) {
            std::int16_t x, y;
            unit1::cellOrigin(window(), cell, x, y);
            return rgbAt(image, x + 8, y + 40);
        };
        // QColor's rgb() carries a full alpha byte, so it is masked off to compare with colours
        // that hold red, green and blue only.
        const QRgb white = 0xFFFFFF, marked = unit1::clSameDigit.rgb() & 0xFFFFFF;
        press(QKeyCombination(Qt::Key_F9));
        QVERIFY(unit1::commandAction(state(), "sameDigitsAction")->isChecked());
        QImage shown = boardImage();
        for (byte cell : {byte(1), byte(7), byte(15)})
            QCOMPARE(inside(shown, cell), marked);
        QCOMPARE(inside(shown, 2), white);
        typeKey(Qt::Key_Right);  // cell 2, given 2: only it
        shown = boardImage();
        QCOMPARE(inside(shown, 2), marked);
        QCOMPARE(inside(shown, 7), white);
        // The plain picture was taken with cell 1 selected. The cursor goes back there first, or
        // the two pictures would differ by the selection alone.
        typeKey(Qt::Key_Left);
        press(QKeyCombination(Qt::Key_F9));
        QCOMPARE(boardImage(), plain);
    }

    // Entering grid mode puts the cursor on the top-left cell; the arrows
    // stop at the edges.
    void gridCursorStartsTopLeftAndStopsAtTheEdges()
    {
        QCOMPARE(state().puzzle.gameMode, unit1::modeGrid);
        QCOMPARE(state().puzzle.selCell, byte(1));
        press(QKeyCombination(Qt::Key_Left));
        press(QKeyCombination(Qt::Key_Up));
        QCOMPARE(state().puzzle.selCell, byte(1));
        // Eight presses reach the ninth column; the other twelve push against the edge. Running on
        // to the next row would end elsewhere than cell 9, and the same count downwards ends on 8
        // * 9 + 9 = 81.
        pressTimes(QKeyCombination(Qt::Key_Right), 20);
        QCOMPARE(state().puzzle.selCell, byte(9));
        pressTimes(QKeyCombination(Qt::Key_Down), 20);
        QCOMPARE(state().puzzle.selCell, byte(81));
        const QImage image = boardImage();
        std::int16_t x, y;
        unit1::cellOrigin(window(), 81, x, y);
        // This point lies near the left side of the cell, where the cursor's frame is drawn, so
        // the cursor is seen on the screen and not just in the state.
        QCOMPARE(rgbAt(image, x + 3, y + 20), QColor(unit1::clFuchsia).rgb() & 0xFFFFFF);
        // A smaller grid keeps the cursor on the board.
        press(QKeyCombination(Qt::CTRL, Qt::Key_Left));
        // With 8 columns and 9 rows the last cell is 8 * 9 = 72, so the cursor stays in the bottom
        // right corner while its number changes.
        QCOMPARE(state().puzzle.selCell, byte(72));
    }

    // Shift and an arrow add the wall on that side, or take it away, one
    // undoable change each; the frame stays.
    void shiftArrowTogglesTheWallOnThatSide()
    {
        resize(4, 4);
        // Cell 6 has inner walls on all its sides; its right neighbour is 7 and the one below is 6
        // + 4 = 10.
        unit1::selectCell(window(), 6);
        // What is still open is settled before counting, so that the difference checked below
        // comes from the wall keys alone.
        unit1::settleChange(window());
        const std::size_t start = unit1::undoCount(window());
        QTest::keyClick(form.get(), Qt::Key_Right, Qt::ShiftModifier);
        // One wall is kept in both cells it divides, as the right wall of 6 and the left wall of
        // 7. A change to one side alone would leave the board at odds with itself, so both are
        // checked after adding and after removing.
        QVERIFY(state().puzzle.board.cells[6].walls & game_unit::wallRight);
        QVERIFY(state().puzzle.board.cells[7].walls & game_unit::wallLeft);
        QTest::keyClick(form.get(), Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(state().puzzle.board.cells[10].walls & game_unit::wallTop);
        QCOMPARE(state().puzzle.selCell, byte(6));
        QCOMPARE(unit1::undoCount(window()), start + 2);
        QTest::keyClick(form.get(), Qt::Key_Right, Qt::ShiftModifier);
        QVERIFY(!(state().puzzle.board.cells[6].walls & game_unit::wallRight));
        QVERIFY(!(state().puzzle.board.cells[7].walls & game_unit::wallLeft));
        // The last change took the wall away, so undoing it has to bring the wall back.
        QVERIFY(unit1::undoChange(window()));
        QVERIFY(state().puzzle.board.cells[7].walls & game_unit::wallLeft);

        unit1::selectCell(window(), 1);
        // Both sides tried from cell 1 are part of the frame. The whole board is compared, so a
        // change in any other cell would show too.
        const game_unit::Board before = state().puzzle.board;
        QTest::keyClick(form.get(), Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(form.get(), Qt::Key_Up, Qt::ShiftModifier);
        QVERIFY(state().puzzle.board == before);
    }

    // The same puzzle drawn, given, hinted to the end and saved with keys
    // only and with the mouse only gives the same file, byte for byte.
    void puzzleByKeysSavesWhatThePuzzleByMouseSaves()
    {
        const solver::Puzzle puzzle = sixBySix();
        QCOMPARE(puzzle.rows, 6);

        chosenPath = folder.filePath("brox_keys");
        // Three steps each way bring the fresh 9 x 9 board to 6 x 6.
        pressTimes(QKeyCombination(Qt::CTRL, Qt::Key_Left), 3);
        pressTimes(QKeyCombination(Qt::CTRL, Qt::Key_Up), 3);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                QCOMPARE(state().puzzle.selCell, cellAtRowColumn(row, column));
                // Only the right and lower sides of a cell are looked at, so each inner wall is
                // met once. Looking left and up as well would press the same wall a second time
                // and take it away again. The frame is left out by the limits on column and row.
                if (column < 5 && regionOf(puzzle, row, column) != regionOf(puzzle, row, column + 1))
                    QTest::keyClick(form.get(), Qt::Key_Right, Qt::ShiftModifier);
                if (row < 5 && regionOf(puzzle, row, column) != regionOf(puzzle, row + 1, column))
                    QTest::keyClick(form.get(), Qt::Key_Down, Qt::ShiftModifier);
                if (column < 5)
                    press(QKeyCombination(Qt::Key_Right));
            }
            press(QKeyCombination(Qt::Key_Down));
            // Down keeps the column, so five steps left lead from the last column to the first of
            // the new row. After the last row Down has no effect and the walk is over.
            pressTimes(QKeyCombination(Qt::Key_Left), 5);
        }
        press(QKeyCombination(Qt::Key_F3));
        QCOMPARE(state().puzzle.gameMode, unit1::modeDigits);
        // The loop counts on the cursor being at cell 1 after F3 and on Right going on from the
        // end of a row to the next, from 6 to 7. This differs from grid mode, where the arrows
        // stop at the edge.
        for (int c = 0; c < 36; ++c) {
            if (int digit = int(puzzle.givens[c]); digit != 0)
                QTest::keyClick(form.get(), char('0' + digit));
            press(QKeyCombination(Qt::Key_Right));
        }
        // The candidates are turned on here and with CheckBox1 in the mouse half, at the same
        // stage, so that both files are saved with the same option.
        press(QKeyCombination(Qt::Key_F6));
        press(QKeyCombination(Qt::Key_F4));
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        // The loop ends as soon as play mode is left. The limit of 400 keeps a hint that makes no
        // progress from running for ever; the check after it then fails with the window's last
        // message.
        for (int i = 0; i < 400 && state().puzzle.gameMode == unit1::modePlay; ++i)
            press(QKeyCombination(Qt::Key_F5));
        QVERIFY2(state().puzzle.gameMode == unit1::modeSolved, qPrintable(form->msglabel->text()));
        press(QKeyCombination(Qt::CTRL, Qt::Key_S));
        const QByteArray byKeys = readFile(chosenPath);
        QVERIFY(!byKeys.isEmpty());

        // init() served the first window only, so activation and seams are repeated for this one.
        // Its file gets another name, so the comparison cannot read the file made by keys a second
        // time.
        form = freshWindow();
        QVERIFY(activate(*form));
        installSeams();
        chosenPath = folder.filePath("brox_mouse");
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(form->hminBtn, Qt::LeftButton);
            QTest::mouseClick(form->vminBtn, Qt::LeftButton);
        }
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                // The corner of the cell on the board. A drag down along x + 50 draws its right
                // wall and one across along y + 50 its lower wall; both stay between 14 and 34
                // along the side, clear of the corners.
                const int x = column * unit1::cellPitch, y = row * unit1::cellPitch;
                if (column < 5 && regionOf(puzzle, row, column) != regionOf(puzzle, row, column + 1))
                    boardDrag(Qt::LeftButton, {x + 50, y + 14}, {x + 50, y + 34});
                if (row < 5 && regionOf(puzzle, row, column) != regionOf(puzzle, row + 1, column))
                    boardDrag(Qt::LeftButton, {x + 14, y + 50}, {x + 34, y + 50});
            }
        }
        QTest::mouseClick(form->digitBtn, Qt::LeftButton);
        QCOMPARE(state().puzzle.gameMode, unit1::modeDigits);
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        for (int c = 0; c < 36; ++c) {
            if (int digit = int(puzzle.givens[c]); digit != 0) {
                std::int16_t x, y;
                unit1::cellOrigin(window(), byte(c + 1), x, y);
                // The hit areas are relative to the cell, so the cell's origin is added to the
                // middle of the digit's area. The pointer is moved there before the click, since
                // here the place alone chooses both cell and digit.
                const unit1::TRect& hit = unit1::optRect[digit];
                const QPoint at(x + (hit.left + hit.right) / 2, y + (hit.top + hit.bottom) / 2);
                boardMove(at);
                boardClick(Qt::LeftButton, at);
            }
        }
        QTest::mouseClick(form->playBtn, Qt::LeftButton);
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        for (int i = 0; i < 400 && state().puzzle.gameMode == unit1::modePlay; ++i)
            QTest::mouseClick(form->hintBtn, Qt::LeftButton);
        QCOMPARE(state().puzzle.gameMode, unit1::modeSolved);
        QTest::mouseClick(form->storeBtn, Qt::LeftButton);
        QCOMPARE(readFile(chosenPath), byKeys);
    }
};

// A static object, so the tests are registered at program start without being named elsewhere.
static Register<KeyboardTests> registerKeyboardTests;

#include "keyboard_tests.moc"
