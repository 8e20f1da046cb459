// Groups of six to nine cells in the window: the setting and its memory,
// puzzles that turn it on as they arrive, nine candidates drawn readably at
// every view size, digits 1..9 typed and clicked, hint frames on the nine
// places, and the new-puzzle dialog's largest group.
#include "board_driver.h"
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/commands/view_size.h"
#include "Unit1/files/text_form.h"
#include "Unit1/history/puzzle_replace.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/setter/new_puzzle_command.h"
#include "Unit1/window_state.h"
#include "platform/command_dialogs.h"
#include "platform/settings.h"
#include "platform/view_scale.h"
#include "puzzle_core/group_limit.h"
#include "puzzle_link/puzzle_link.h"
#include "solver/model_load.h"
#include "tests/support/nine_groups.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <set>

using namespace window_test;
using unit1::TForm1;

namespace {

QAction* largeGroupsAction()
{
    return unit1::commandAction(state(), "largeGroupsAction");
}

// The puzzle without its givens: every cell of a group of nine has all
// nine candidates.
solver::Puzzle emptied(solver::Puzzle p)
{
    std::fill(p.givens.begin(), p.givens.end(), 0);
    p.solution.clear();
    return p;
}

// The first cell of a group of nine.
byte cellOfNine()
{
    const game_unit::Board& board = state().puzzle.board;
    for (int c = 1; c <= game_unit::cellCount(board); ++c)
        if (board.groupSize[board.cells[c].group] == 9)
            return byte(c);
    return 0;
}

// Candidate d's frame in `cell` on the board as drawn at `scale`.
Box candidateBox(byte cell, int d, double scale)
{
    std::int16_t x, y;
    unit1::cellOrigin(window(), cell, x, y);
    const unit1::TRect r = unit1::candidatePlace(window(), d).frame;
    return {platform::scaledEdge(x + r.left, scale), platform::scaledEdge(y + r.top, scale),
            platform::scaledEdge(x + r.right, scale), platform::scaledEdge(y + r.bottom, scale)};
}

// A 4 x 4 puzzle of two groups of eight, in the text form.
const char* const twoEights = "4 4\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 1 1\n1 1 1 1\n2 2 2 2\n2 2 2 2\n";

}  // namespace

class LargeGroupsTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
        parkPointer();
        QVERIFY(activate(*form));
    }
    void cleanup()
    {
        form.reset();
        QThreadPool::globalInstance()->waitForDone();
    }

    // Off at first; the choice comes back in the next window.
    void settingIsOffAtFirstAndRemembered()
    {
        QVERIFY(largeGroupsAction()->isCheckable());
        QVERIFY(!largeGroupsAction()->isChecked());
        QVERIFY(!state().puzzle.options.largeGroups);
        largeGroupsAction()->trigger();
        QVERIFY(largeGroupsAction()->isChecked());
        QVERIFY(state().puzzle.options.largeGroups);
        form.reset();
        form = std::make_unique<TForm1>(quietSeams());
        QVERIFY(state().puzzle.options.largeGroups);
        QVERIFY(largeGroupsAction()->isChecked());
        largeGroupsAction()->trigger();
        form.reset();
        form = std::make_unique<TForm1>(quietSeams());
        QVERIFY(!largeGroupsAction()->isChecked());
    }

    // The walls of two groups of eight refuse digits mode as the design
    // says while the setting is off, and give it once it is on.
    void drawnGroupsOfEightNeedTheSetting()
    {
        QVERIFY(!enterGivens(parsed(twoEights)));
        QCOMPARE(message(), QStringLiteral("fout: groep > 5"));
        QCOMPARE(redPixels() > 0, true);
        largeGroupsAction()->trigger();
        QVERIFY(enterGivens(parsed(twoEights)));
        QCOMPARE(state().puzzle.board.cells[1].options, game_unit::sizeMask[8]);
    }

    // A text form, a file of it and a pasted one each take the puzzle and
    // turn the setting on, saying so; a small puzzle leaves it off.
    void aPuzzleWithLargeGroupsTurnsTheSettingOnAsItArrives_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("text form") << 0;
        QTest::newRow("text file") << 1;
        QTest::newRow("pasted") << 2;
    }
    void aPuzzleWithLargeGroupsTurnsTheSettingOnAsItArrives()
    {
        QFETCH(int, way);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("achten.txt"));
        writeFile(path, QByteArray(twoEights));
        switch (way) {
        case 0: QVERIFY(unit1::openPuzzleText(window(), QString::fromLatin1(twoEights))); break;
        case 1: QVERIFY(unit1::openPuzzleFile(window(), path)); break;
        default:
            QApplication::clipboard()->setText(QString::fromLatin1(twoEights));
            QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
            break;
        }
        QCOMPARE(state().puzzle.gameMode, unit1::modeDigits);
        QVERIFY(state().puzzle.options.largeGroups);
        QVERIFY(largeGroupsAction()->isChecked());
        QVERIFY2(state().puzzle.message.endsWith(puzzle_core::largeGroupsNote()), qPrintable(state().puzzle.message));
        QVERIFY(platform::openSettings()->value("puzzel/groteGroepen").toBool());
    }
    // A link pasted, and a puzzle the window saved and a new window with
    // the setting off opens, come back whole and turn the setting on.
    void aLinkAndASavedPuzzleTurnTheSettingOn()
    {
        const solver::Puzzle eights = parsed(twoEights);
        QApplication::clipboard()->setText(QString::fromStdString(puzzle_link::writeLink(eights)));
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(state().puzzle.options.largeGroups);
        QCOMPARE(givensAndGroups().second, byFirstAppearance(eights.regions));

        QTest::keyClick(form.get(), Qt::Key_8);  // a given 8 in the selected first cell
        QCOMPARE(int(state().puzzle.board.cells[1].digit), 8);
        const game_unit::Board saved = state().puzzle.board;
        QTemporaryDir dir;
        ScriptedDialogs dialogs;
        dialogs.install(*form);
        dialogs.answers.push_back(dir.filePath(QStringLiteral("brox_achten")));
        QTest::mouseClick(form->storeBtn, Qt::LeftButton);
        QVERIFY(!form->windowTitle().endsWith(u'*'));

        form.reset();
        platform::openSettings()->setValue("puzzel/groteGroepen", false);
        form = std::make_unique<TForm1>(quietSeams());
        QVERIFY(!state().puzzle.options.largeGroups);
        QVERIFY(unit1::openPuzzleFile(window(), dir.filePath(QStringLiteral("brox_achten"))));
        QVERIFY(state().puzzle.options.largeGroups);
        QCOMPARE(int(state().puzzle.gameMode), int(unit1::modeDigits));
        for (int c = 1; c <= 16; ++c)
            QCOMPARE(state().puzzle.board.cells[c], saved.cells[c]);
    }
    void aSmallPuzzleLeavesTheSettingOff()
    {
        QVERIFY(unit1::openPuzzleText(window(), QString::fromLatin1(singlesPuzzle)));
        QVERIFY(!state().puzzle.options.largeGroups);
        QVERIFY(!state().puzzle.message.contains(puzzle_core::largeGroupsNote()));
    }

    // Off is refused with a large puzzle open: the check mark stays and
    // nothing of the puzzle or the board changes.
    void turningTheSettingOffIsRefusedWithALargePuzzleOpen()
    {
        QVERIFY(unit1::openPuzzleText(window(), QString::fromLatin1(twoEights)));
        const Position before = Position::take();
        largeGroupsAction()->trigger();
        QVERIFY(largeGroupsAction()->isChecked());
        QVERIFY(state().puzzle.options.largeGroups);
        QCOMPARE(message(), QStringLiteral("grote groepen blijven aan: deze puzzel heeft een groep van 8 cellen"));
        QVERIFY(Position::take() == before);
        QVERIFY(platform::openSettings()->value("puzzel/groteGroepen").toBool());
    }

    // At 100 % (the smallest size offered), at 200 %, and held below 100 %
    // on a small laptop screen, the nine candidates of a cell stand each in
    // a slot of its own, apart from the others, tall enough to read and
    // each its own shape.
    void nineCandidatesAreReadableAtEveryViewSize_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("tallest");
        QTest::newRow("100 %") << largeScreen << 100 << 8;
        QTest::newRow("200 %") << largeScreen << 200 << 16;
        QTest::newRow("1280 x 720, held smaller") << QRect(0, 0, 1280, 720) << 100 << 6;
    }
    void nineCandidatesAreReadableAtEveryViewSize()
    {
        QFETCH(QRect, screen);
        QFETCH(int, percent);
        QFETCH(int, tallest);
        form->seams.screenArea = [screen](const QWidget&) { return screen; };
        unit1::fitViewSize(window());
        largeGroupsAction()->trigger();
        QVERIFY(enterGivens(emptied(test_support::nineGroupPuzzle())));
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        unit1::chooseViewSize(window(), percent);
        QVERIFY(screen == largeScreen || platform::viewScale(form.get()) < 1.0);
        unit1::selectCell(window(), 0);
        const byte cell = cellOfNine();
        QVERIFY(cell != 0);
        const double scale = platform::viewScale(form.get());
        const QImage board = boardImage();
        std::set<QByteArray> shapes;
        int height = 0;
        for (int d = 1; d <= 9; ++d) {
            const Box slot = candidateBox(cell, d, scale);
            const Box glyph = boundsOf(board, slot, gray);
            QVERIFY2(glyph.right > glyph.left, qPrintable(QString::number(d)));
            // Inside the slot; off its outline where the slot is drawn at
            // its full size, on it at most when the window is held smaller.
            const int edge = screen == largeScreen ? 1 : 0;
            QVERIFY(glyph.left >= slot.left + edge && glyph.top >= slot.top + edge);
            QVERIFY(glyph.right <= slot.right - edge && glyph.bottom <= slot.bottom - edge);
            height = std::max(height, glyph.bottom - glyph.top);
            const QImage shape = board.copy(glyph.left, glyph.top, glyph.right - glyph.left, glyph.bottom - glyph.top);
            shapes.insert(QByteArray(reinterpret_cast<const char*>(shape.constBits()), shape.sizeInBytes()));
        }
        QVERIFY2(height >= tallest, qPrintable(QString::number(height)));
        QCOMPARE(shapes.size(), std::size_t(9));
    }

    // The exported picture paints the nine places as the screen does.
    void exportedPngShowsTheNineCandidatesAsDrawn()
    {
        largeGroupsAction()->trigger();
        QVERIFY(enterGivens(emptied(test_support::nineGroupPuzzle())));
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        unit1::selectCell(window(), 0);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("negen.png"));
        form->seams.exportAsker = [path](QWidget*, const platform::ExportChoice&) {
            return std::optional<platform::ExportChoice>({path, true});
        };
        const QImage shown = windowImage().copy(form->PaintBox1->geometry().adjusted(-1, -1, 1, 1));
        QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
        const QImage exported = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(exported, shown);
        // The picture has the frame's pixel before the board's.
        const Box nine = candidateBox(cellOfNine(), 9, 1.0);
        QVERIFY(countColour(exported, {nine.left + 1, nine.top + 1, nine.right + 1, nine.bottom + 1}, gray) > 0);
    }

    // Real key events 1..9 reach the core: each digit goes where it is
    // still a candidate.
    void digitsOneToNineAreTyped()
    {
        largeGroupsAction()->trigger();
        QVERIFY(enterGivens(emptied(test_support::nineGroupPuzzle())));
        const byte first = cellOfNine();
        const byte group = state().puzzle.board.cells[first].group;
        std::vector<byte> members;
        for (int c = 1; c <= game_unit::cellCount(state().puzzle.board); ++c)
            if (state().puzzle.board.cells[c].group == group)
                members.push_back(byte(c));
        for (int d = 1; d <= 9; ++d) {
            // The first member still holding d, as digits typed strike it.
            const auto holder = std::find_if(members.begin(), members.end(), [d](byte c) {
                const game_unit::TCell& cell = state().puzzle.board.cells[c];
                return cell.digit == 0 && (cell.options & (1 << d));
            });
            QVERIFY(holder != members.end());
            unit1::selectCell(window(), *holder);
            const char typed[2] = {char('0' + d), 0};
            typeText(typed);
            QCOMPARE(int(state().puzzle.board.cells[*holder].digit), d);
        }
        typeText("0");
        QCOMPARE(state().puzzle.message.contains(QStringLiteral("0")), false);
    }

    // The mouse over candidate 8 of the nine frames it in blue on its own
    // place; a click there gives the digit.
    void candidateEightIsHighlightedAndClickedOnItsPlace()
    {
        largeGroupsAction()->trigger();
        QVERIFY(enterGivens(emptied(test_support::nineGroupPuzzle())));
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        const byte cell = cellOfNine();
        const unit1::TRect r = unit1::candidatePlace(window(), 8).hit;
        boardMove(cellPoint(cell, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
        QCOMPARE(int(state().hoverCell), int(cell));
        QCOMPARE(int(state().hoverOption), 8);
        const Box frame = candidateBox(cell, 8, 1.0);
        QCOMPARE(rgbAt(boardImage(), frame.left, frame.top), blue);
        QCOMPARE(rgbAt(boardImage(), frame.right - 1, frame.bottom - 1), blue);
        boardClick(Qt::LeftButton, cellPoint(cell, (r.left + r.right) / 2, (r.top + r.bottom) / 2));
        QCOMPARE(int(state().puzzle.board.cells[cell].digit), 8);
    }

    // The hints that strike candidates above five frame them where they
    // stand; the window's hint button takes the puzzle to its end.
    void hintsFrameHighCandidatesAndFinishThePuzzle()
    {
        largeGroupsAction()->trigger();
        const solver::Puzzle p = test_support::nineGroupPuzzle();
        QVERIFY(enterPuzzle(p));
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        bool framed = false;
        for (int presses = 0; state().puzzle.gameMode == unit1::modePlay && presses < 2000; ++presses) {
            pressHint();
            for (const game_unit::THintMark& mark : state().puzzle.pendingHint.marks) {
                const int high = (mark.keep | mark.remove) & 0x3C0;
                if (mark.cell == 0 || high == 0 || framed)
                    continue;
                const int d = game_unit::firstOption(game_unit::DigitSet(high));
                const Box frame = candidateBox(mark.cell, d, 1.0);
                const QRgb colour = (mark.remove & (1 << d)) ? red : green;
                QCOMPARE(rgbAt(boardImage(), frame.left, frame.top + 5), colour);
                QCOMPARE(rgbAt(boardImage(), frame.right - 1, frame.top + 5), colour);
                framed = true;
            }
        }
        QCOMPARE(state().puzzle.gameMode, unit1::modeSolved);
        QVERIFY(framed);
        for (int c = 1; c <= p.cellCount(); ++c)
            QCOMPARE(int(state().puzzle.board.cells[c].digit), int(p.solution[c - 1]));
    }

    // The dialog itself shows the choice, from 5 to 9, only with the
    // setting on.
    void newPuzzleDialogShowsTheLargestGroupWithTheSetting()
    {
        for (const bool large : {false, true}) {
            if (large)
                largeGroupsAction()->trigger();
            QTimer::singleShot(0, [large] {
                auto* dialog = QApplication::activeModalWidget();
                QVERIFY(dialog != nullptr);
                auto* largest = dialog->findChild<QSpinBox*>(QStringLiteral("largestGroup"));
                QCOMPARE(largest->isVisible(), large);
                QCOMPARE(largest->minimum(), 5);
                QCOMPARE(largest->maximum(), 9);
                largest->setValue(7);
                dialog->findChild<QLineEdit*>(QStringLiteral("seed"))->setText(QStringLiteral("11"));
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
            QTRY_VERIFY_WITH_TIMEOUT(!unit1::newPuzzleRunning(window()), 60000);
            const int largest = puzzle_core::largestGroupOf(state().puzzle.board, state().puzzle.gameMode);
            QVERIFY2(large ? largest > 5 && largest <= 7 : largest <= 5, qPrintable(QString::number(largest)));
        }
    }

    // The dialog asks for the largest group only with the setting on, and
    // the generator gets the choice.
    void newPuzzleDialogOffersTheLargestGroupWithTheSetting()
    {
        bool offered = true;
        form->seams.newPuzzleAsker = [&offered](QWidget*, const platform::NewPuzzleChoice&,
                                                const platform::NewPuzzleOffer& offer) {
            offered = offer.largestGroup;
            platform::NewPuzzleChoice choice{8, 8, 0, 5};
            choice.largestGroup = 9;
            return std::optional<platform::NewPuzzleChoice>(choice);
        };
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!unit1::newPuzzleRunning(window()), 60000);
        QVERIFY(!offered);
        QVERIFY(puzzle_core::largestGroupOf(state().puzzle.board, state().puzzle.gameMode) <= 5);

        largeGroupsAction()->trigger();
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!unit1::newPuzzleRunning(window()), 60000);
        QVERIFY(offered);
        solver::GenerateOptions options = unit1::generateOptions(8, 8, 0, 5);
        options.largestGroup = 9;
        const solver::GenerateResult expected = solver::generate(options);
        QVERIFY(expected.ok);
        const solver::Puzzle shown = solver::puzzleFromBoard(state().puzzle.board);
        QVERIFY(shown.givens == expected.puzzle.givens);
        QVERIFY(byFirstAppearance(shown.regions) == byFirstAppearance(expected.puzzle.regions));
        QVERIFY(puzzle_core::largestGroupOf(state().puzzle.board, state().puzzle.gameMode) > 5);
    }
};

static Register<LargeGroupsTests> registered;

#include "large_groups_tests.moc"
