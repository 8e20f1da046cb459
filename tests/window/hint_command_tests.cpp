// The hint button: the two presses of each rule, the frames, the count, the
// solved state and whole puzzles solved by pressing "hint" alone.
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/board_view.h"
#include "Unit1/hint_command.h"
#include "Unit1/mode_commands.h"
#include "Unit1/mode_display.h"
#include "Unit1/window_state.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace window_test;
using game_unit::cells;
using unit1::TForm1;

namespace {

constexpr int framePixels = 2 * 10 + 2 * 16 - 4;

byte bit(int d)
{
    return static_cast<byte>(1 << d);
}

// The outline of candidate d's frame: columns left..left+9, rows top..top+15.
Box frameBox(byte cell, int d)
{
    std::int16_t x, y;
    unit1::cellOrigin(cell, x, y);
    const int left = x + unit1::optX[d] - 1;
    const int top = y + unit1::optY[d];
    return {left, top, left + 10, top + 16};
}

bool onOutline(const Box& b, int px, int py)
{
    return px == b.left || px == b.right - 1 || py == b.top || py == b.bottom - 1;
}

// Every candidate frame of the board is exactly as `marks` asks (red over
// green), and no other pixel of the board is red or green.
void verifyFrames(const game_unit::THintMarks& marks)
{
    const QImage board = boardImage();
    int reds = 0;
    int greens = 0;
    for (int c = 1; c <= game_unit::cellCount(); ++c) {
        byte keep = 0;
        byte remove = 0;
        for (int i = 1; i <= 6; ++i) {
            if (marks[i].cell == c) {
                keep |= marks[i].keep;
                remove |= marks[i].remove;
            }
        }
        for (int d = 1; d <= 5; ++d) {
            const Box b = frameBox(static_cast<byte>(c), d);
            const bool isRed = remove & bit(d);
            const bool isGreen = !isRed && (keep & bit(d));
            reds += isRed ? 1 : 0;
            greens += isGreen ? 1 : 0;
            if (!isRed && !isGreen)
                continue;
            const QRgb colour = isRed ? red : green;
            for (int py = b.top; py < b.bottom; ++py)
                for (int px = b.left; px < b.right; ++px) {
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
    QCOMPARE(countColour(board, wholeBoard(board), red), reds * framePixels);
    QCOMPARE(countColour(board, wholeBoard(board), green), greens * framePixels);
}

void verifyNoFrames()
{
    verifyFrames(game_unit::THintMarks{});
}

std::array<byte, game_unit::maxCells + 1> optionsNow()
{
    std::array<byte, game_unit::maxCells + 1> options{};
    for (int c = 1; c <= game_unit::cellCount(); ++c)
        options[c] = cells[c].options;
    return options;
}

void tickOptions()
{
    QTest::mouseClick(unit1::Form1->CheckBox1, Qt::LeftButton);
    QVERIFY(unit1::Form1->CheckBox1->isChecked());
}

QString solvedText(int count)
{
    return QStringLiteral("Puzzel is opgelost. Gefeliciteerd ! (") + QString::number(count)
           + QStringLiteral(" hints)");
}

// Presses "hint" until the puzzle is solved or a press shows no hint;
// gives the number of presses.
int pressUntilDone(int limit = 1000)
{
    int presses = 0;
    while (unit1::gameMode == unit1::modePlay && presses < limit) {
        pressHint();
        ++presses;
        if (unit1::pendingHint == 0)
            break;
    }
    return presses;
}

// The four rules carried out straight on the model, in the hint command's
// order, from the position in the model: true when they fill every cell.
bool rulesFinish()
{
    for (;;) {
        if (game_unit::checkPuzzle() != 0)
            return false;
        game_unit::TDigitHint digit;
        game_unit::THintMarks marks;
        if (game_unit::findSingle(digit) || game_unit::findOnlyPlace(digit)) {
            game_unit::placeDigit(digit.cell, digit.digit, 2);
        } else if (game_unit::findTouchBlock(marks) || game_unit::findSubset(marks)) {
            for (int i = 1; i <= 6; ++i)
                if (marks[i].cell != 0)
                    cells[marks[i].cell].options &= static_cast<byte>(~marks[i].remove);
        } else {
            return game_unit::allFilled();
        }
    }
}

}  // namespace

class HintCommandTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init() { form = freshWindow(); }
    void cleanup() { form.reset(); }

    void pressOutsidePlayModeChangesNothing()
    {
        for (byte mode : {unit1::modeGrid, unit1::modeDigits, unit1::modeSolved}) {
            form = freshWindow();
            if (mode != unit1::modeGrid) {
                QVERIFY(enterPuzzle(singlesPuzzle));
                if (mode == unit1::modeDigits)
                    unit1::modeCommand(unit1::cmdDigits);
                else
                    unit1::setMode(unit1::modeSolved);
            }
            QCOMPARE(unit1::gameMode, mode);
            unit1::hint1 = {10, 1};
            unit1::pendingHint = 1;
            unit1::hintCount = 7;
            unit1::setMsg(QStringLiteral("vorige melding"));
            const QImage before = boardImage();
            pressHint();
            QCOMPARE(boardImage(), before);
            QCOMPARE(message(), QStringLiteral("vorige melding"));
            QCOMPARE(unit1::pendingHint, 1);
            QCOMPARE(unit1::hintCount, 7);
            QCOMPARE(cells[10].digit, 0);
        }
    }

    void singleCandidateShownThenPlayed()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        pressHint();
        QCOMPARE(message(), QStringLiteral("enkele optie 1"));
        QCOMPARE(unit1::selCell, 10);
        QCOMPARE(unit1::pendingHint, 1);
        QCOMPARE(unit1::hintCount, 1);
        QCOMPARE(cells[10].digit, 0);
        std::int16_t x, y;
        unit1::cellOrigin(10, x, y);
        QCOMPARE(rgbAt(boardImage(), x + 2, y + 2), fuchsia);
        verifyNoFrames();

        pressHint();
        QCOMPARE(cells[10].digit, 1);
        QCOMPARE(cells[10].origin, 2);
        QVERIFY(message().startsWith(QStringLiteral("enkele optie ")));
        QCOMPARE(unit1::pendingHint, 1);
        QCOMPARE(unit1::selCell, unit1::hint1.cell);
        QVERIFY(unit1::selCell != 10);
        QCOMPARE(unit1::hintCount, 2);
    }

    void onlyPlaceShownThenPlayed()
    {
        QVERIFY(enterPuzzle(onlyPlacePuzzle));
        pressHint();
        QCOMPARE(message(), QStringLiteral("enige veld voor optie 1"));
        QCOMPARE(unit1::selCell, 1);
        QCOMPARE(unit1::pendingHint, 2);
        QCOMPARE(unit1::hintCount, 1);
        QCOMPARE(cells[1].digit, 0);
        verifyNoFrames();

        pressHint();
        QCOMPARE(cells[1].digit, 1);
        QCOMPARE(cells[1].origin, 2);
        QCOMPARE(unit1::hintCount, 2);
        QVERIFY(unit1::pendingHint != 0);
    }

    void touchingHintFramedThenStruckInOneCell()
    {
        QVERIFY(enterPuzzle(touchPuzzle));
        tickOptions();
        const byte selected = unit1::selCell;
        const auto before = optionsNow();
        pressHint();
        QCOMPARE(message(), QStringLiteral("klik HINT om rode optie(s) te verwijderen"));
        QCOMPARE(unit1::pendingHint, 3);
        QCOMPARE(unit1::hintCount, 1);
        QCOMPARE(unit1::selCell, selected);
        QCOMPARE(optionsNow(), before);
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
        after[6] &= static_cast<byte>(~bit(1));
        QCOMPARE(optionsNow(), after);
        QCOMPARE(unit1::hintCount, 2);
        // The next hint's frames stand, the old ones are gone.
        QCOMPARE(unit1::pendingHint, 3);
        verifyFrames(unit1::hint3);
    }

    void pairHintFramedThenStruckInTheGroup()
    {
        QVERIFY(enterPuzzle(blocksPuzzle));
        tickOptions();
        // The player strikes 3 and 4 in cells 2 and 6.
        for (byte c : {2, 6}) {
            cells[c].options = bit(1) | bit(2);
            unit1::paintCell(c);
        }
        const auto before = optionsNow();
        pressHint();
        QCOMPARE(message(), QStringLiteral("klik HINT om overbodige opties te verwijderen"));
        QCOMPARE(unit1::pendingHint, 4);
        QCOMPARE(unit1::hintCount, 1);
        const byte pair = bit(1) | bit(2);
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
        QCOMPARE(unit1::hint3[1].cell, 3);
        QCOMPARE(unit1::hint3[1].remove, pair);
        verifyFrames(unit1::hint3);
    }

    void redFrameCoversGreen()
    {
        QVERIFY(enterPuzzle(blocksPuzzle));
        tickOptions();
        game_unit::THintMarks marks{};
        marks[1] = {7, static_cast<byte>(bit(2) | bit(3)), static_cast<byte>(bit(3) | bit(5))};
        unit1::showHintMarks(marks);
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
        for (int i = 0; i < 2; ++i) {
            pressHint();
            QCOMPARE(message(), QStringLiteral("selecteer OPTIES voor meer hulp"));
            QCOMPARE(unit1::hintCount, 0);
            QCOMPARE(unit1::pendingHint, 0);
            verifyNoFrames();
        }
    }

    void nothingFoundWithOptions()
    {
        QVERIFY(enterPuzzle(blocksPuzzle));
        tickOptions();
        pressHint();
        QCOMPARE(message(), QStringLiteral("geen hints gevonden"));
        QCOMPARE(unit1::hintCount, 0);
        QCOMPARE(unit1::pendingHint, 0);
        QCOMPARE(unit1::gameMode, unit1::modePlay);
    }

    void failedCheckAfterCarryingOutAHint()
    {
        QVERIFY(enterPuzzleAsOpened(dominoPuzzle));
        tickOptions();
        pressHint();
        QCOMPARE(message(), QStringLiteral("klik HINT om rode optie(s) te verwijderen"));
        const byte pair = bit(1) | bit(2);
        const game_unit::THintMarks expected{
            {{0, 0, 0}, {1, 0, pair}, {5, pair, 0}, {6, pair, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}};
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(unit1::hint3[i].cell, expected[i].cell);
            QCOMPARE(unit1::hint3[i].keep, expected[i].keep);
            QCOMPARE(unit1::hint3[i].remove, expected[i].remove);
        }
        verifyFrames(expected);

        pressHint();
        QCOMPARE(cells[1].options, 0);
        QCOMPARE(message(), QStringLiteral("geen opties in veld "));
        QCOMPARE(cells[1].marked, 1);
        QCOMPARE(unit1::pendingHint, 0);
        QCOMPARE(unit1::hintCount, 1);
        const QImage board = boardImage();
        std::int16_t x, y;
        unit1::cellOrigin(1, x, y);
        QCOMPARE(rgbAt(board, x + 5, y + 24), red);
        QCOMPARE(countColour(board, wholeBoard(board), green), 0);
    }

    void boardClickDropsTheShownHint()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        pressHint();
        QCOMPARE(unit1::pendingHint, 1);
        std::int16_t x, y;
        unit1::cellOrigin(1, x, y);
        QTest::mouseClick(form->PaintBox1, Qt::LeftButton, {}, QPoint(x + 24, y + 24));
        QCOMPARE(unit1::pendingHint, 0);
        pressHint();
        QCOMPARE(cells[10].digit, 0);
        QCOMPARE(message(), QStringLiteral("enkele optie 1"));
        QCOMPARE(unit1::hintCount, 2);
    }

    void countStopsAt250()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        unit1::hintCount = 249;
        pressHint();
        QCOMPARE(unit1::hintCount, 250);
        pressHint();
        QCOMPARE(cells[10].digit, 1);
        QCOMPARE(unit1::pendingHint, 1);
        QCOMPARE(unit1::hintCount, 250);
        pressUntilDone();
        QCOMPARE(message(), solvedText(250));
    }

    // The press that fills the last cell ends in the solved state and says
    // so, even without "opties", and searches no further.
    void lastHintEndsInTheSolvedState()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        QCOMPARE(pressUntilDone(), 13);
        QCOMPARE(unit1::gameMode, unit1::modeSolved);
        QCOMPARE(message(), solvedText(12));
        QCOMPARE(unit1::pendingHint, 0);
        pressHint();
        QCOMPARE(message(), solvedText(12));
    }

    void wholePuzzleSolvedByHintsAlone()
    {
        const auto puzzle = parsed(wholePuzzle);
        QVERIFY(enterPuzzle(puzzle));
        tickOptions();
        QCOMPARE(pressUntilDone(), 23);
        QCOMPARE(unit1::gameMode, unit1::modeSolved);
        QCOMPARE(message(), solvedText(22));
        for (int c = 1; c <= puzzle.cellCount(); ++c) {
            QCOMPARE(int(cells[c].digit), puzzle.solutionAt(c));
            QCOMPARE(int(cells[c].origin), puzzle.given(c) != 0 ? 1 : 2);
        }
    }

    // Every real puzzle the rules finish is finished by the button, to its
    // published solution; the others end on "geen hints gevonden".
    void corpusPuzzlesSolvedByHintsAlone()
    {
        const QStringList files = le5PuzzlePaths();
        if (files.isEmpty())
            QSKIP("BROKKEL_CORPUS not set or without le5 puzzles");
        int solved = 0;
        for (const QString& file : files) {
            const auto puzzle = test_support::readPuzzleFile(file.toStdString());
            QVERIFY2(puzzle && puzzle->hasSolution(), qPrintable(file));
            const auto loaded = test_support::loadPuzzle(*puzzle);
            QVERIFY2(loaded.givensPlaced, qPrintable(file));
            const bool finishes = rulesFinish();

            form = freshWindow();
            QVERIFY2(enterPuzzle(*puzzle), qPrintable(file));
            tickOptions();
            pressUntilDone(2000);
            QVERIFY2((unit1::gameMode == unit1::modeSolved) == finishes, qPrintable(file));
            if (!finishes) {
                QCOMPARE(message(), QStringLiteral("geen hints gevonden"));
                continue;
            }
            ++solved;
            for (int c = 1; c <= puzzle->cellCount(); ++c)
                QVERIFY2(int(cells[c].digit) == puzzle->solutionAt(c), qPrintable(file));
            QVERIFY2(message().startsWith(QStringLiteral("Puzzel is opgelost. Gefeliciteerd ! (")),
                     qPrintable(file));
        }
        qInfo("%d of %lld le5 puzzles solved by the hint button", solved,
              static_cast<long long>(files.size()));
        QVERIFY(solved > 0);
    }
};

static Register<HintCommandTests> registerHintCommandTests;

#include "hint_command_tests.moc"
