// The hint button as the window shows it: the two presses of each rule, the
// frames and the selected cell, and the hint a press on the board drops.
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include "solver.h"
#include "tests/support/technique_puzzles.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using core_test::solutionOf;
using namespace window_test;
using unit1::TForm1;

namespace {

// The outline of a box 10 wide and 16 high: two rows and two columns, less the four corners
// counted twice, makes 48 pixels.
constexpr int framePixels = 2 * 10 + 2 * 16 - 4;

// Candidate d sits at bit d, so bit 0 is unused and {1, 2} is 2 | 4 = 6. A byte has room for d up
// to 7; bit(8) would be cut to 0.
byte bit(int d)
{
    return static_cast<byte>(1 << d);
}

// The outline of candidate d's frame: columns left..left+9, rows top..top+15.
Box frameBox(byte cell, int d)
{
    std::int16_t x, y;
    unit1::cellOrigin(window(), cell, x, y);
    const int left = x + unit1::optX[d] - 1;
    const int top = y + unit1::optY[d];
    // Right and bottom are exclusive, one past the last pixel of the outline. The coordinates are
    // those of the board picture, not of the window.
    return {left, top, left + 10, top + 16};
}

// Expects a point inside b. The box is half-open, so its last column is right - 1 and its last row
// bottom - 1.
bool onOutline(const Box& b, int px, int py)
{
    return px == b.left || px == b.right - 1 || py == b.top || py == b.bottom - 1;
}

// Every candidate frame of the board is exactly as `marks` asks (red over
// green), and no other pixel of the board is red or green.
void verifyFrames(const game_unit::THintMarks& marks)
{
    // One picture serves all checks, so it must be taken after the press under test. A failing
    // check here ends only this helper; the calling test carries on with the failure recorded.
    const QImage board = boardImage();
    int reds = 0;
    int greens = 0;
    for (int c = 1; c <= game_unit::cellCount(state().puzzle.board); ++c) {
        byte keep = 0;
        byte remove = 0;
        // Slots 1 to 6 hold the marks and slot 0 is skipped. A cell named in several slots gets
        // the union of their masks, and the order of slots does not matter. An empty slot has cell
        // 0, which no c equals.
        for (int i = 1; i <= 6; ++i) {
            if (marks[i].cell == c) {
                keep |= marks[i].keep;
                remove |= marks[i].remove;
            }
        }
        for (int d = 1; d <= 5; ++d) {
            const Box b = frameBox(static_cast<byte>(c), d);
            const bool isRed = remove & bit(d);
            // A digit in both masks counts as red only. For keep {2, 3} and remove {3, 5} this
            // gives one green frame, 2, and two red ones, 3 and 5.
            const bool isGreen = !isRed && (keep & bit(d));
            reds += isRed ? 1 : 0;
            greens += isGreen ? 1 : 0;
            if (!isRed && !isGreen)
                continue;
            const QRgb colour = isRed ? red : green;
            for (int py = b.top; py < b.bottom; ++py)
                for (int px = b.left; px < b.right; ++px) {
                    // Outline pixels must have the colour and inner ones must not, so neither a
                    // gap nor a filled box passes.
                    if (onOutline(b, px, py))
                        QCOMPARE(rgbAt(board, px, py), colour);
                    else
                        QVERIFY(rgbAt(board, px, py) != colour);
                }
            // Right and bottom lie just outside the outline.
            QVERIFY(rgbAt(board, b.right, b.top) != colour);
            QVERIFY(rgbAt(board, b.left, b.bottom) != colour);
            QVERIFY(rgbAt(board, b.left - 1, b.top) != colour);
            QVERIFY(rgbAt(board, b.left, b.top - 1) != colour);
        }
    }
    // The loop above looks only at frames that are wanted; these totals catch a frame or stray
    // pixel anywhere else. Four red frames must give exactly 4 * 48 = 192 red pixels, which also
    // presumes that no two frames share a pixel.
    QCOMPARE(countColour(board, wholeBoard(board), red), reds * framePixels);
    QCOMPARE(countColour(board, wholeBoard(board), green), greens * framePixels);
}

void verifyNoFrames()
{
    // With every slot empty both totals are 0, so a single red or green pixel on the board fails.
    verifyFrames(game_unit::THintMarks{});
}

// A copy of the options, indexed by cell number. Entry 0 and the entries past the last cell stay
// 0, so two copies from the same board can be compared whole, which shows that no other cell
// changed.
std::array<byte, game_unit::maxCells + 1> optionsNow()
{
    std::array<byte, game_unit::maxCells + 1> options{};
    for (int c = 1; c <= game_unit::cellCount(state().puzzle.board); ++c)
        options[c] = state().puzzle.board.cells[c].options;
    return options;
}

void tickOptions()
{
    // A click toggles the box, so this must be called once, while it is still clear; a second call
    // would untick it and fail the check below.
    QTest::mouseClick(window().CheckBox1, Qt::LeftButton);
    QVERIFY(window().CheckBox1->isChecked());
}

// Keeps the board as a picture for the help page when BROKKEL_HELP_PICTURES
// names a folder; otherwise does nothing.
void keepForHelp(const char* name)
{
    // qgetenv gives an empty array for an unset variable as well as for an empty one. Once a
    // folder is set, a picture that cannot be saved fails the test.
    const QByteArray folder = qgetenv("BROKKEL_HELP_PICTURES");
    if (!folder.isEmpty())
        QVERIFY(boardImage().save(QDir(QString::fromLocal8Bit(folder)).filePath(QString::fromLatin1(name))));
}

// 5 x 5, every row a group. Nothing but a pair in the top row is to be
// found once cells 1 and 3 are left with {1, 2}.
constexpr std::string_view rowsPuzzle = R"(5 5
0 0 0 0 0
0 0 0 0 0
0 0 0 0 0
0 0 0 0 0
0 0 0 0 0
1 1 1 1 1
2 2 2 2 2
3 3 3 3 3
4 4 4 4 4
5 5 5 5 5
)";

}  // namespace

// In play mode a press first carries out the pending hint, then looks for the next one, shows it
// and leaves it in pendingHint; one press can thus both play and show. hintCount rises with each
// hint shown. Placing hints (kinds 1 and 2) select their cell, while striking hints frame
// candidates and need the options ticked. The tests compare state, message and board pixels after
// each press.
class HintCommandTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init() { form = freshWindow(); }
    void cleanup() { form.reset(); }

    void pressOutsidePlayModeChangesNothing()
    {
        for (byte mode : {unit1::modeGrid, unit1::modeDigits, unit1::modeSolved}) {
            // Each mode starts from a new window, so nothing set for one mode reaches the next. A
            // fresh window is already in grid mode and needs no puzzle.
            form = freshWindow();
            if (mode != unit1::modeGrid) {
                QVERIFY(enterPuzzle(singlesPuzzle));
                if (mode == unit1::modeDigits)
                    unit1::modeCommand(window(), unit1::cmdDigits);
                else
                    unit1::setMode(window(), unit1::modeSolved);
            }
            QCOMPARE(state().puzzle.gameMode, mode);
            // A hint to put 1 in cell 10 is planted by hand. If the press did act, it would fill
            // that cell, replace the hint or move the count away from 7.
            state().puzzle.pendingHint = puzzle_core::placingHint(game_unit::hintSingle, {10, 1});
            state().puzzle.hintCount = 7;
            unit1::setMsg(window(), QStringLiteral("vorige melding"));
            // Taken after the planted state and message are in place, so only the press lies
            // between the two pictures.
            const QImage before = boardImage();
            pressHint();
            QCOMPARE(boardImage(), before);
            QCOMPARE(message(), QStringLiteral("vorige melding"));
            QCOMPARE(state().puzzle.pendingHint.kind, 1);
            QCOMPARE(state().puzzle.hintCount, 7);
            QCOMPARE(state().puzzle.board.cells[10].digit, 0);
        }
    }

    void singleCandidateShownThenPlayed()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        pressHint();
        QCOMPARE(message(), QStringLiteral("enkele optie 1"));
        QCOMPARE(state().puzzle.selCell, 10);
        QCOMPARE(state().puzzle.pendingHint.kind, 1);
        QCOMPARE(state().puzzle.hintCount, 1);
        QCOMPARE(state().puzzle.board.cells[10].digit, 0);
        std::int16_t x, y;
        unit1::cellOrigin(window(), 10, x, y);
        // Two pixels in from the corner is the cell's margin, outside the inner window that starts
        // at offset 6; there the selection colour shows.
        QCOMPARE(rgbAt(boardImage(), x + 2, y + 2), fuchsia);
        verifyNoFrames();

        pressHint();
        QCOMPARE(state().puzzle.board.cells[10].digit, 1);
        QCOMPARE(state().puzzle.board.cells[10].origin, 2);
        QVERIFY(message().startsWith(QStringLiteral("enkele optie ")));
        // The same press has already found the next single candidate. Its cell is now selected and
        // must differ from cell 10, which has just been filled.
        QCOMPARE(state().puzzle.pendingHint.kind, 1);
        QCOMPARE(state().puzzle.selCell, state().puzzle.pendingHint.place.cell);
        QVERIFY(state().puzzle.selCell != 10);
        QCOMPARE(state().puzzle.hintCount, 2);
    }

    void onlyPlaceShownThenPlayed()
    {
        QVERIFY(enterPuzzle(onlyPlacePuzzle));
        pressHint();
        QCOMPARE(message(), QStringLiteral("enige veld voor optie 1"));
        QCOMPARE(state().puzzle.selCell, 1);
        QCOMPARE(state().puzzle.pendingHint.kind, 2);
        QCOMPARE(state().puzzle.hintCount, 1);
        QCOMPARE(state().puzzle.board.cells[1].digit, 0);
        verifyNoFrames();

        pressHint();
        QCOMPARE(state().puzzle.board.cells[1].digit, 1);
        QCOMPARE(state().puzzle.board.cells[1].origin, 2);
        QCOMPARE(state().puzzle.hintCount, 2);
        // Which rule comes next is left open; it only matters that the second press showed another
        // hint.
        QVERIFY(state().puzzle.pendingHint.kind != 0);
    }

    void touchingHintFramedThenStruckInOneCell()
    {
        QVERIFY(enterPuzzle(touchPuzzle));
        tickOptions();
        // Unlike a placing hint, a striking one must leave the selection alone, and the first
        // press must not touch the options either.
        const byte selected = state().puzzle.selCell;
        const auto before = optionsNow();
        pressHint();
        QCOMPARE(message(), QStringLiteral("klik HINT om rode optie(s) te verwijderen"));
        QCOMPARE(state().puzzle.pendingHint.kind, 3);
        QCOMPARE(state().puzzle.hintCount, 1);
        QCOMPARE(state().puzzle.selCell, selected);
        QCOMPARE(optionsNow(), before);
        // Digit 1 is red in cell 6 and green in cells 2 and 3. The entries for cells 4, 7 and 8
        // have empty masks and so ask for no frame: one red and two green in all.
        const game_unit::THintMarks expected{{{0, 0, 0},
                                              {6, 0, bit(1)},
                                              {2, bit(1), 0},
                                              {3, bit(1), 0},
                                              {4, 0, 0},
                                              {7, 0, 0},
                                              {8, 0, 0}}};
        verifyFrames(expected);

        pressHint();
        auto after = before;
        // The operator ~ works on int, so the result is cut back to a byte: ~2 becomes 253, which
        // clears digit 1 and keeps the other bits.
        after[6] &= static_cast<byte>(~bit(1));
        QCOMPARE(optionsNow(), after);
        QCOMPARE(state().puzzle.hintCount, 2);
        // The next hint's frames stand, the old ones are gone.
        QCOMPARE(state().puzzle.pendingHint.kind, 3);
        verifyFrames(state().puzzle.pendingHint.marks);
    }

    void pairHintFramedThenStruckInTheGroup()
    {
        QVERIFY(enterPuzzle(blocksPuzzle));
        tickOptions();
        // The player strikes 3 and 4 in cells 2 and 6.
        for (byte c : {2, 6}) {
            // The options are written straight into the state, so the cell is painted again by
            // hand to bring the picture in line.
            state().puzzle.board.cells[c].options = bit(1) | bit(2);
            unit1::paintCell(window(), c);
        }
        const auto before = optionsNow();
        pressHint();
        QCOMPARE(message(), QStringLiteral("klik HINT om overbodige opties te verwijderen"));
        QCOMPARE(state().puzzle.pendingHint.kind, 4);
        QCOMPARE(state().puzzle.hintCount, 1);
        const byte pair = bit(1) | bit(2);
        // Cells 1, 2, 5 and 6 are the group. The pair 1, 2 stays in cells 2 and 6, four green
        // frames, and goes from cells 1 and 5, four red ones.
        const game_unit::THintMarks expected{
            {{0, 0, 0}, {1, 0, pair}, {2, pair, 0}, {5, 0, pair}, {6, pair, 0}, {0, 0, 0}, {0, 0, 0}}};
        verifyFrames(expected);

        pressHint();
        auto after = before;
        after[1] = bit(3) | bit(4);
        after[5] = bit(3) | bit(4);
        QCOMPARE(optionsNow(), after);
        // 1 and 2 now sit in cells 2 and 6, both touching cells 3 and 7.
        QCOMPARE(message(), QStringLiteral("klik HINT om rode optie(s) te verwijderen"));
        // The new hint strikes both digits from cell 3 in one go: slot 1 carries the whole pair in
        // its remove mask.
        QCOMPARE(state().puzzle.pendingHint.marks[1].cell, 3);
        QCOMPARE(state().puzzle.pendingHint.marks[1].remove, pair);
        verifyFrames(state().puzzle.pendingHint.marks);
    }

    void redFrameCoversGreen()
    {
        QVERIFY(enterPuzzle(blocksPuzzle));
        tickOptions();
        game_unit::THintMarks marks{};
        marks[1] = {7, static_cast<byte>(bit(2) | bit(3)), static_cast<byte>(bit(3) | bit(5))};
        // The marks are drawn directly, without a press, because the overlap on digit 3 is made up
        // for this test.
        unit1::showHintMarks(window(), marks);
        verifyFrames(marks);
        const QImage board = boardImage();
        QCOMPARE(rgbAt(board, frameBox(7, 2).left, frameBox(7, 2).top), green);
        QCOMPARE(rgbAt(board, frameBox(7, 3).left, frameBox(7, 3).top), red);
        // The candidates stay visible inside their frames.
        QVERIFY(countColour(board, frameBox(7, 3), gray) > 0);
    }

    void withoutOptionsAsksForThemAndCountsNothing()
    {
        QVERIFY(enterPuzzle(touchPuzzle));
        // The second round shows that the first press left nothing pending: the same request
        // returns and the count stays 0.
        for (int i = 0; i < 2; ++i) {
            pressHint();
            QCOMPARE(message(), QStringLiteral("selecteer OPTIES voor meer hulp"));
            QCOMPARE(state().puzzle.hintCount, 0);
            QCOMPARE(state().puzzle.pendingHint.kind, 0);
            verifyNoFrames();
        }
    }

    // Groups that no digits can fill are named before any hint: the touch
    // hint the rules would find here only leads to a cell without options.
    void groupsWithoutSolutionAreNamedBeforeAnyHint()
    {
        QVERIFY(enterPuzzleAsOpened(dominoPuzzle));
        tickOptions();
        // A copy by value, made after the options are ticked, so that only the press can account
        // for a difference.
        const game_unit::Board before = state().puzzle.board;
        pressHint();
        QCOMPARE(message(), QStringLiteral("geen oplossing, ook zonder cijfers: controleer de groepen"));
        QCOMPARE(state().puzzle.pendingHint.kind, 0);
        QCOMPARE(state().puzzle.hintCount, 0);
        QVERIFY(state().puzzle.board == before);
        verifyNoFrames();
    }

    void boardClickDropsTheShownHint()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        pressHint();
        QCOMPARE(state().puzzle.pendingHint.kind, 1);
        std::int16_t x, y;
        unit1::cellOrigin(window(), 1, x, y);
        // Offset 24 is the middle of a 48-pixel cell, well within the range 6 to 42 that counts as
        // a hit.
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(x + 24, y + 24));
        QCOMPARE(state().puzzle.pendingHint.kind, 0);
        pressHint();
        // With the pending hint dropped, this press shows the hint again instead of playing it.
        // Cell 10 stays empty, and the count is 2 because the same hint was shown twice.
        QCOMPARE(state().puzzle.board.cells[10].digit, 0);
        QCOMPARE(message(), QStringLiteral("enkele optie 1"));
        QCOMPARE(state().puzzle.hintCount, 2);
    }

    // The fifth member of a five-cell group loses the pair's digits too.
    void subsetHintInAFiveCellGroupStrikesEveryOtherMember()
    {
        QVERIFY(enterPuzzle(rowsPuzzle));
        tickOptions();
        const byte pair = bit(1) | bit(2);
        for (byte c : {1, 3}) {
            state().puzzle.board.cells[c].options = pair;
            unit1::paintCell(window(), c);
        }
        pressHint();
        QCOMPARE(message(), QStringLiteral("klik HINT om overbodige opties te verwijderen"));
        // The five members fill slots 1 to 5 and slot 6 stays empty. The pair is green in cells 1
        // and 3 and red in 2, 4 and 5: four green frames and six red.
        const game_unit::THintMarks expected{
            {{0, 0, 0}, {1, pair, 0}, {2, 0, pair}, {3, pair, 0}, {4, 0, pair}, {5, 0, pair}, {0, 0, 0}}};
        verifyFrames(expected);
        pressHint();
        for (byte c : {2, 4, 5})
            QCOMPARE(state().puzzle.board.cells[c].options, static_cast<game_unit::DigitSet>(game_unit::sizeMask[5] & ~pair));
        QCOMPARE(state().puzzle.board.cells[1].options, pair);
        QCOMPARE(state().puzzle.board.cells[3].options, pair);
    }

    // Cells 2 and 3 in two groups, both {1, 2} and touching: cell 6 touches
    // both and loses 1 and 2; the frames are exactly those of the marks.
    void closedSetFramedThenStruck()
    {
        QVERIFY(enterPuzzle(blocksPuzzle));
        tickOptions();
        const byte pair = bit(1) | bit(2);
        for (byte c : {2, 3}) {
            state().puzzle.board.cells[c].options = pair;
            unit1::paintCell(window(), c);
        }
        const auto before = optionsNow();
        pressHint();
        QCOMPARE(message(), QStringLiteral("gesloten groepje van 2: klik HINT om rode optie(s) te verwijderen"));
        QCOMPARE(state().puzzle.pendingHint.kind, game_unit::hintClosedSet);
        QCOMPARE(state().puzzle.hintCount, 1);
        // The cell that loses digits comes first, followed by the two that form the set.
        const game_unit::THintMarks expected{
            {{0, 0, 0}, {6, 0, pair}, {2, pair, 0}, {3, pair, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
        verifyFrames(expected);
        keepForHelp("gesloten_groepje.png");

        pressHint();
        auto after = before;
        // Only cell 6 may change in this press: without 1 and 2 it is left with {3, 4}, and the
        // comparison covers all other cells as well.
        after[6] = bit(3) | bit(4);
        QCOMPARE(optionsNow(), after);
    }

    // The puzzle needs a contradiction: each one is shown with its message
    // and frames, and strikes a digit the solution does not have there.
    void contradictionShownThenStruck()
    {
        // Parsed once, so that the solution and the window start from the same puzzle.
        const auto puzzle = parsed(test_support::contradictionPuzzle);
        const std::vector<int> solution = solutionOf(puzzle);
        QVERIFY(!solution.empty());
        QVERIFY(enterPuzzle(puzzle));
        tickOptions();
        // The pattern is anchored and takes step counts from 2 to 15: "vast na 12 stappen"
        // matches, while 1 or 16 does not.
        const QRegularExpression text(
            QStringLiteral("^rode optie loopt (direct vast|vast na ([2-9]|1[0-5]) stappen): klik HINT om die te verwijderen$"));
        int shown = 0;
        // The limit of 200 presses keeps a hint that makes no progress from looping forever; the
        // mode check after the loop then fails. Otherwise the loop ends as soon as the puzzle is
        // solved.
        for (int press = 0; press < 200 && state().puzzle.gameMode == unit1::modePlay; ++press) {
            pressHint();
            // Hints of other kinds are passed over without a check, but the next press still
            // carries them out, and that moves the puzzle on to its contradictions.
            if (state().puzzle.pendingHint.kind != game_unit::hintContradiction)
                continue;
            ++shown;
            QVERIFY2(text.match(message()).hasMatch(), qPrintable(message()));
            verifyFrames(state().puzzle.pendingHint.marks);
            if (shown == 1)
                keepForHelp("tegenspraak.png");
            // A reference into the live state, valid for this round only: the next press replaces
            // the hint.
            const game_unit::THintMark& struck = state().puzzle.pendingHint.marks[1];
            QCOMPARE(game_unit::optionCount(struck.remove), 1);
            // Solution is indexed by cell number. If the cell's digit is 3, its bit is 8 and the
            // struck mask must not contain it, or the hint would destroy the solution.
            QVERIFY(!(struck.remove & bit(solution[struck.cell])));
            QVERIFY(state().puzzle.pendingHint.marks[2].cell != 0);
        }
        // Without this check the test would also pass if the puzzle were solved with no
        // contradiction shown at all.
        QVERIFY(shown > 0);
        QCOMPARE(state().puzzle.gameMode, unit1::modeSolved);
    }
};

static Register<HintCommandTests> registerHintCommandTests;

#include "hint_command_tests.moc"
