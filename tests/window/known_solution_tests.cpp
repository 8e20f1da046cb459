// What the window shows of the solution of its givens: "zoek.." refuses
// givens without a solution and circles the suspects, and a played digit
// or struck candidate that disagrees with the one solution is named and
// circled before a hint, or at once with "waarschuwingen".
#include "board_driver.h"
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include <QTest>

#include <set>

using namespace window_test;
using unit1::TForm1;

// Lets a set of cells be a column of test data. The macro has to stand outside any namespace and
// before the first use of the type as a column.
Q_DECLARE_METATYPE(std::set<int>)

namespace {

// These are compared with the whole text of the label, so a change of wording in the window has to
// be made here too.
const QString noSolution = QStringLiteral("geen oplossing: controleer de gegeven cijfers");
const QString groupsBlocked = QStringLiteral("geen oplossing, ook zonder cijfers: controleer de groepen");
const QString several = QStringLiteral("let op: deze puzzel heeft meer dan één oplossing");
const QString wrongDigit = QStringLiteral("fout: dit cijfer klopt niet");
const QString lostCandidate = QStringLiteral("fout: de juiste optie is hier weggestreept");

// The puzzle with the given of `cell` changed to `digit` (0 removes it).
solver::Puzzle altered(std::string_view text, int cell, int digit)
{
    // Cells count from 1, and cell 0 leaves the puzzle as it is. Only the given changes: the
    // solution in the puzzle stays that of the original text.
    auto puzzle = parsed(text);
    if (cell != 0)
        puzzle.givens[cell - 1] = digit;
    return puzzle;
}

// Reads the marks from the state, where circledOnBoard looks at the painted picture; tests use
// both, so a mark that is set but not drawn is noticed.
std::set<int> markedCells()
{
    std::set<int> marked;
    for (int c = 1; c <= game_unit::cellCount(state().puzzle.board); ++c)
        if (state().puzzle.marked[c])
            marked.insert(c);
    return marked;
}

// Red circles drawn exactly in the `expected` cells.
bool circledOnBoard(const std::set<int>& expected)
{
    const QImage board = boardImage();
    for (int c = 1; c <= game_unit::cellCount(state().puzzle.board); ++c) {
        // The colour needs its namespace because the bool being declared already hides the name in
        // its own initializer.
        const bool red = countColour(board, cellBox(static_cast<byte>(c)), window_test::red) > 0;
        // Fails both for a circle that is missing and for one too many, so an empty set asks for a
        // board without circles.
        if (red != (expected.count(c) == 1))
            return false;
    }
    return true;
}

void clickPlay()
{
    QTest::mouseClick(window().playBtn, Qt::LeftButton);
}

// Selects the cell with a click in its central square, where no candidate
// lies, and types the digit.
void typeAt(byte cell, int digit)
{
    boardClick(Qt::LeftButton, cellPoint(cell, 16, 16));
    const char text[2] = {static_cast<char>('0' + digit), 0};
    typeText(text);
}

// Cell 0 means that nothing was found, as cells count from 1.
struct Choice {
    byte cell = 0;
    byte digit = 0;
};

// The first empty cell from `from` on and a candidate of it other than its
// solution digit after which the position still passes the check: a wrong
// digit only the solution can tell.
Choice wrongButUnseen(const solver::Puzzle& puzzle, int from = 1)
{
    for (int c = from; c <= puzzle.cellCount(); ++c) {
        if (state().puzzle.board.cells[c].digit != 0)
            continue;
        for (int d = 1; d <= 5; ++d) {
            // Digit d is bit d of the options, so 3 is tested with 8. The solution counts from 0
            // and the board from 1.
            if (d == int(puzzle.solution[c - 1]) || !(state().puzzle.board.cells[c].options & (1 << d)))
                continue;
            // Placing a digit can also change the candidates of other cells, so all cells are kept
            // and put back, not just the one tried.
            game_unit::TCell saved[game_unit::maxCells + 1];
            std::copy(std::begin(state().puzzle.board.cells), std::end(state().puzzle.board.cells), saved);
            game_unit::placeDigit(state().puzzle.board, static_cast<byte>(c), static_cast<byte>(d), 2);
            const bool passes = game_unit::checkPuzzle(state().puzzle.board) == 0;
            std::copy(std::begin(saved), std::end(saved), std::begin(state().puzzle.board.cells));
            if (passes)
                return {static_cast<byte>(c), static_cast<byte>(d)};
        }
    }
    return {};
}

int digitsOnBoard()
{
    int n = 0;
    for (int c = 1; c <= game_unit::cellCount(state().puzzle.board); ++c)
        n += state().puzzle.board.cells[c].digit != 0 ? 1 : 0;
    return n;
}

// Checks together what naming a cell consists of: the message, the mark in the state, the circle
// on the board and the cursor on that cell.
void verifyNamed(byte cell, const QString& text)
{
    QCOMPARE(message(), text);
    QCOMPARE(markedCells(), std::set<int>{cell});
    QVERIFY(circledOnBoard({cell}));
    QCOMPARE(state().puzzle.selCell, cell);
}

}  // namespace

class KnownSolutionTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
        parkPointer();
    }
    void cleanup() { form.reset(); }

    void playRefusedWhenTheGivensHaveNoSolution_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("said");
        QTest::addColumn<std::set<int>>("suspects");
        QTest::newRow("a 2 typed as 1") << QString::fromUtf8(wholePuzzle.data()) << 2 << 1 << noSolution
                                        << std::set<int>{2};
        QTest::newRow("a 1 typed as 4") << QString::fromUtf8(touchPuzzle.data()) << 12 << 4 << noSolution
                                        << std::set<int>{12};
        // Only cell 4 is altered, but 13 is circled as well, since either of the two can be the
        // wrong one.
        QTest::newRow("either of two givens")
            << QString::fromUtf8(singlesPuzzle.data()) << 4 << 4 << noSolution << std::set<int>{4, 13};
        // Cell 0 changes nothing: this puzzle fails by its groups alone, so there is no given to
        // suspect and no circle.
        QTest::newRow("groups that cannot be filled")
            << QString::fromUtf8(dominoPuzzle.data()) << 0 << 0 << groupsBlocked << std::set<int>{};
    }

    void playRefusedWhenTheGivensHaveNoSolution()
    {
        QFETCH(QString, text);
        QFETCH(int, cell);
        QFETCH(int, digit);
        QFETCH(QString, said);
        QFETCH(std::set<int>, suspects);
        const std::string puzzleText = text.toStdString();
        QVERIFY(enterGivens(altered(puzzleText, cell, digit)));
        // The altered digit has to be on the board first, so that a refusal comes from the play
        // button and not from entering it.
        if (cell != 0)
            QCOMPARE(int(state().puzzle.board.cells[cell].digit), digit);
        clickPlay();
        QCOMPARE(state().puzzle.gameMode, unit1::modeDigits);
        QVERIFY(form->digitBtn->isChecked());
        QCOMPARE(message(), said);
        QCOMPARE(markedCells(), suspects);
        QVERIFY(circledOnBoard(suspects));
    }

    void wrongDigitNamedBeforeAHint_data()
    {
        QTest::addColumn<int>("wrongDigits");
        QTest::newRow("one") << 1;
        QTest::newRow("two, the later one played first") << 2;
    }

    // Nothing is counted or searched; the first wrong cell in cell order is
    // named, and pressing again names it again rather than going on.
    void wrongDigitNamedBeforeAHint()
    {
        QFETCH(int, wrongDigits);
        const auto puzzle = parsed(wholePuzzle);
        QVERIFY(enterPuzzle(puzzle));
        if (wrongDigits == 2) {
            // Searching from the middle gives a cell in the second half, and the check on first
            // keeps that one in the first half. The digits are thus played in the opposite order
            // to their cells, which separates the first in cell order from the first played.
            const Choice later = wrongButUnseen(puzzle, puzzle.cellCount() / 2);
            QVERIFY(later.cell != 0);
            typeAt(later.cell, later.digit);
            QCOMPARE(state().puzzle.board.cells[later.cell].digit, later.digit);
        }
        const Choice first = wrongButUnseen(puzzle);
        QVERIFY(first.cell != 0 && first.cell < game_unit::cellCount(state().puzzle.board) / 2);
        typeAt(first.cell, first.digit);
        QCOMPARE(state().puzzle.board.cells[first.cell].digit, first.digit);
        const int digits = digitsOnBoard();
        // The second press starts from a board already marked. Count, pending hint and number of
        // digits have to be unchanged after both.
        for (int press = 0; press < 2; ++press) {
            pressHint();
            verifyNamed(first.cell, wrongDigit);
            QCOMPARE(state().puzzle.hintCount, 0);
            QCOMPARE(state().puzzle.pendingHint.kind, 0);
            QCOMPARE(digitsOnBoard(), digits);
        }
    }

    void wrongDigitNamedAtOnceOnlyWithWarnings_data()
    {
        QTest::addColumn<bool>("warnings");
        QTest::newRow("ticked") << true;
        QTest::newRow("unticked") << false;
    }

    void wrongDigitNamedAtOnceOnlyWithWarnings()
    {
        QFETCH(bool, warnings);
        const auto puzzle = parsed(wholePuzzle);
        QVERIFY(enterPuzzle(puzzle));
        if (warnings)
            QTest::mouseClick(form->warningbox, Qt::LeftButton);
        QCOMPARE(form->warningbox->isChecked(), warnings);
        const Choice wrong = wrongButUnseen(puzzle);
        typeAt(wrong.cell, wrong.digit);
        QCOMPARE(state().puzzle.board.cells[wrong.cell].digit, wrong.digit);
        if (warnings) {
            verifyNamed(wrong.cell, wrongDigit);
        } else {
            // Without warnings the message from entering play mode is still there, so the wrong
            // digit has changed nothing to be seen.
            QCOMPARE(message(), QStringLiteral("zoek oplossing.."));
            QVERIFY(markedCells().empty());
            QVERIFY(circledOnBoard({}));
        }
        // A right digit is never named.
        form = freshWindow();
        // A new window with the same puzzle, as the old board still holds the wrong digit; the
        // right one is then typed in the same cell.
        QVERIFY(enterPuzzle(puzzle));
        form->warningbox->setChecked(warnings);
        const byte cell = wrong.cell;
        typeAt(cell, int(puzzle.solution[cell - 1]));
        QCOMPARE(message(), QStringLiteral("zoek oplossing.."));
        QVERIFY(markedCells().empty());
    }

    // The cursor stands on the named cell, so Delete takes the digit away;
    // its candidates come back and the hints go on from there.
    void deletingTheNamedDigitLetsHintsGoOn()
    {
        const auto puzzle = parsed(wholePuzzle);
        QVERIFY(enterPuzzle(puzzle));
        // Indexed by cell like the board, so entry 0 stays unused.
        std::array<byte, game_unit::maxCells + 1> before{};
        for (int c = 1; c <= puzzle.cellCount(); ++c)
            before[c] = state().puzzle.board.cells[c].options;
        const Choice wrong = wrongButUnseen(puzzle);
        typeAt(wrong.cell, wrong.digit);
        pressHint();
        verifyNamed(wrong.cell, wrongDigit);
        // Delete works on the selected cell, which verifyNamed has just shown to be the named one.
        // All cells are then compared, because the digit may have taken candidates from its
        // neighbours too.
        typeKey(Qt::Key_Delete);
        QCOMPARE(state().puzzle.board.cells[wrong.cell].digit, 0);
        for (int c = 1; c <= puzzle.cellCount(); ++c)
            QCOMPARE(state().puzzle.board.cells[c].options, before[c]);
        QVERIFY(markedCells().empty());
        pressHint();
        QVERIFY(message().startsWith(QStringLiteral("enkele optie ")));
        // The count is 1 and not 2: the press that named the wrong digit was not counted.
        QCOMPARE(state().puzzle.hintCount, 1);
    }

    void struckSolutionDigitNamed_data()
    {
        QTest::addColumn<bool>("warnings");
        QTest::newRow("at once with warnings") << true;
        QTest::newRow("at the next hint without") << false;
    }

    // A candidate struck by hand that is the cell's solution digit is named
    // too: rules would otherwise place another digit there.
    void struckSolutionDigitNamed()
    {
        QFETCH(bool, warnings);
        const auto puzzle = parsed(wholePuzzle);
        QVERIFY(enterPuzzle(puzzle));
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        form->warningbox->setChecked(warnings);
        byte cell = 0;
        // Takes the first empty cell with at least two candidates, so that one remains after the
        // strike and the cell does not become plainly impossible.
        for (int c = 1; c <= puzzle.cellCount() && cell == 0; ++c)
            if (state().puzzle.board.cells[c].digit == 0 && game_unit::optionCount(state().puzzle.board.cells[c].options) >= 2)
                cell = static_cast<byte>(c);
        QVERIFY(cell != 0);
        const int d = int(puzzle.solution[cell - 1]);
        // optX and optY give the candidate's place within the cell, and the small offsets put the
        // pointer on the digit itself. The right click then clears its bit in the options.
        const QPoint over = cellPoint(cell, unit1::optX[d] + 4, unit1::optY[d] + 8);
        boardMove(over);
        boardClick(Qt::RightButton, over);
        QVERIFY(!(state().puzzle.board.cells[cell].options & (1 << d)));
        if (warnings) {
            verifyNamed(cell, lostCandidate);
        } else {
            QCOMPARE(message(), QStringLiteral("zoek oplossing.."));
            QVERIFY(markedCells().empty());
        }
        // With warnings the cell has been named already, and the hint has to name it again without
        // counting.
        pressHint();
        verifyNamed(cell, lostCandidate);
        QCOMPARE(state().puzzle.hintCount, 0);
    }
};

static Register<KnownSolutionTests> registerKnownSolutionTests;

#include "known_solution_tests.moc"
