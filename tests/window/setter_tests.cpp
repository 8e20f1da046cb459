// The setter's workbench in digits mode: the live status after the caption
// through typing, deleting and undo, a slow count cancelled by the next
// change, two differing solutions shown over the board, the proposed given
// placed by a second press, the givens that could go, and minimal givens
// (symmetric when asked) as one undoable change.
#include "board_driver.h"
#include "window_fixture.h"

#include "Unit1/history/undo_history.h"
#include "Unit1/play/setter_status.h"
#include "Unit1/play/setter_work.h"
#include "Unit1/window_state.h"
#include "solver/model_load.h"
#include "solver/setter.h"

#include <QTest>

#include <atomic>
#include <memory>

using namespace window_test;
using unit1::TForm1;

namespace {

const QRgb agreedTint = qRgb(210, 245, 210);
const QRgb removableTint = qRgb(255, 215, 170);
const QRgb proposedTint = qRgb(255, 250, 170);

// The status after the caption's name, empty when there is none.
QString status()
{
    const QString caption = window().windowTitle();
    const qsizetype dash = caption.indexOf(QStringLiteral(" \u2013 "));
    return dash < 0 ? QString() : caption.mid(dash + 3);
}

QString captionName()
{
    const QString caption = window().windowTitle();
    return caption.left(caption.indexOf(QStringLiteral(" \u2013 ")));
}

void typeAt(byte cell, char digit)
{
    boardClick(Qt::LeftButton, cellPoint(cell, 16, 16));
    const char text[2] = {digit, 0};
    typeText(text);
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(&window(), key, modifiers);
    QCoreApplication::processEvents();
}

// A setter's command by its key, waited for until its search has answered.
void search(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    press(key, modifiers);
    QTRY_VERIFY(!unit1::setterSearchRunning(window()));
}

// Givens of the small puzzle straight into the model, as in digits mode,
// recorded as one change.
void give(std::initializer_list<byte> cells)
{
    for (byte c : cells)
        game_unit::placeDigit(state().puzzle.board, c, smallSolution[c], 1);
    unit1::settleChange(window());
}

solver::Puzzle shownPuzzle()
{
    return solver::puzzleFromBoard(state().puzzle.board);
}

// Cells 1..16 whose inside has pixels of `colour`.
std::vector<int> cellsWith(QRgb colour)
{
    const QImage image = boardImage();
    std::vector<int> cells;
    for (byte c = 1; c <= 16; ++c)
        if (countColour(image, cellBox(c, 6, 42), colour) > 0)
            cells.push_back(c);
    return cells;
}

std::vector<int> givenCells()
{
    std::vector<int> cells;
    for (byte c = 1; c <= 16; ++c)
        if (state().puzzle.board.cells[c].origin == 1)
            cells.push_back(c);
    return cells;
}

class SetterTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
        QVERIFY(activate(*form));
        QVERIFY(smallPuzzleInDigitsMode());
    }
    void cleanup()
    {
        form.reset();
    }

    void statusFollowsTypingDeletingAndUndo()
    {
        typeAt(1, '1');
        QTRY_COMPARE(status(), QStringLiteral("meer oplossingen"));
        QCOMPARE(captionName(), QStringLiteral("brokkel-helper*"));
        typeAt(2, '2');
        typeAt(3, '4');
        QTRY_COMPARE(status(), QStringLiteral("uniek, niveau gemiddeld"));
        typeAt(4, '1');  // the solution has 3 there
        QTRY_COMPARE(status(), QStringLiteral("geen oplossing"));
        typeKey(Qt::Key_Delete);
        QTRY_COMPARE(status(), QStringLiteral("uniek, niveau gemiddeld"));
        press(Qt::Key_Z);
        QTRY_COMPARE(status(), QStringLiteral("geen oplossing"));
        press(Qt::Key_Z);
        QTRY_COMPARE(status(), QStringLiteral("uniek, niveau gemiddeld"));
        press(Qt::Key_Z);
        QTRY_COMPARE(status(), QStringLiteral("meer oplossingen"));
        // The message line keeps what digits mode says.
        QCOMPARE(form->msglabel->text(), QStringLiteral("cijfers toevoegen(?), klik PLAY"));
        // Play mode shows no status; back in digits mode it is there again.
        QTest::mouseClick(form->playBtn, Qt::LeftButton);
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        QTRY_COMPARE(status(), QString());
        QTest::mouseClick(form->digitBtn, Qt::LeftButton);
        QTRY_COMPARE(status(), QStringLiteral("meer oplossingen"));
    }

    // The first count waits for its cancel, as a slow one would: the next
    // key is handled meanwhile, the old count is told to stop, and only the
    // count of the givens shown reaches the caption.
    void slowCountIsCancelledByTheNextChange()
    {
        auto firstCancelled = std::make_shared<std::atomic<bool>>(false);
        state().setterStatus.work = [firstCancelled](const solver::Puzzle& p, const std::atomic<bool>& cancel) {
            int givens = 0;
            for (auto g : p.givens)
                givens += g != 0;
            if (givens == 1) {
                for (int i = 0; i < 10000 && !cancel; ++i)
                    QThread::msleep(1);
                *firstCancelled = bool(cancel);
                return QStringLiteral("oud");
            }
            return QStringLiteral("%1 cijfers").arg(givens);
        };
        typeAt(1, '1');
        QTRY_COMPARE(status(), QStringLiteral("telt..."));
        typeAt(2, '2');
        QCOMPARE(state().puzzle.board.cells[2].digit, byte(2));
        QTRY_VERIFY(*firstCancelled);
        QTRY_COMPARE(status(), QStringLiteral("2 cijfers"));
        QTest::qWait(50);
        QCOMPARE(status(), QStringLiteral("2 cijfers"));
    }

    // The view shows the first solution's digits, the second's in blue
    // where they differ, and green where every solution agrees; it changes
    // nothing and ends with the next change.
    void differenceShowsTwoSolutionsAndTheAgreedCells()
    {
        give({1, 16});
        const solver::Puzzle before = shownPuzzle();
        const solver::SetterAnalysis a = solver::analyse(before);
        QCOMPARE(a.count, solver::SolutionCount::several);
        std::vector<int> differ, agreed;
        for (int c = 0; c < 16; ++c) {
            if (before.givens[c] != 0)
                continue;
            if (a.first[c] != a.second[c])
                differ.push_back(c + 1);
            if (a.agreed[c] != 0)
                agreed.push_back(c + 1);
        }
        QVERIFY(!differ.empty());
        const std::size_t changes = unit1::undoCount(window());
        search(Qt::Key_D);
        QCOMPARE(cellsWith(blue), differ);
        QCOMPARE(cellsWith(agreedTint), agreed);
        QCOMPARE(cellsWith(black).size(), std::size_t(14 - differ.size()));
        QVERIFY(solver::puzzleFromBoard(state().puzzle.board).givens == before.givens);
        QCOMPARE(unit1::undoCount(window()), changes);
        typeAt(6, '5');
        QTRY_COMPARE(cellsWith(blue), std::vector<int>{});
        QCOMPARE(cellsWith(agreedTint), std::vector<int>{});
        // A mode change ends it too.
        press(Qt::Key_Z);
        search(Qt::Key_D);
        QVERIFY(!cellsWith(blue).empty());
        QTest::mouseClick(form->playBtn, Qt::LeftButton);
        QTRY_COMPARE(cellsWith(blue), std::vector<int>{});
    }

    // The search runs on a worker: the window takes a digit meanwhile, and
    // that change stops the search, whose answer never shows. No event is
    // processed between the press and the digit, so the answer cannot have
    // come before.
    void searchTakesInputMeanwhileAndAChangeStopsIt()
    {
        give({1, 16});
        QTest::keyClick(&window(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(unit1::setterSearchRunning(window()));
        QCOMPARE(form->msglabel->text(), QStringLiteral("rekent..."));
        QCOMPARE(form->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(state().puzzle.selCell, byte{1});
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_5})
            QTest::keyClick(&window(), key);
        QVERIFY(!unit1::setterSearchRunning(window()));
        QCOMPARE(state().puzzle.board.cells[6].digit, 5);
        QCOMPARE(form->cursor().shape(), Qt::ArrowCursor);
        QTest::qWait(100);
        QCOMPARE(cellsWith(blue), std::vector<int>{});
        QVERIFY(form->msglabel->text() != QStringLiteral("rekent..."));
    }

    void differenceWithoutSolutionNamesTheSuspectGivens()
    {
        give({1, 2, 3});
        game_unit::placeDigit(state().puzzle.board, 4, 1, 1);
        search(Qt::Key_D);
        QCOMPARE(form->msglabel->text(), QStringLiteral("geen oplossing: controleer de gegeven cijfers"));
        QVERIFY(state().puzzle.marked[4] != 0);
        QCOMPARE(cellsWith(blue), std::vector<int>{});
    }

    // A proposal leaves one solution when one given can; the second press
    // places it as one undoable change.
    void proposalIsPlacedBySecondPressAndUndone()
    {
        give({1, 2});
        const solver::SetterAnalysis a = solver::analyse(shownPuzzle());
        QVERIFY(a.proposal.settles);
        const std::size_t changes = unit1::undoCount(window());
        search(Qt::Key_G);
        QVERIFY2(form->msglabel->text().contains(QStringLiteral("dan uniek")), qPrintable(form->msglabel->text()));
        const std::vector<int> proposed = cellsWith(proposedTint);
        QCOMPARE(proposed, std::vector<int>{a.proposal.cell + 1});
        QCOMPARE(givenCells(), (std::vector<int>{1, 2}));
        search(Qt::Key_G);
        QCOMPARE(form->msglabel->text(), QStringLiteral("voorgesteld cijfer gezet"));
        QCOMPARE(givenCells(), (std::vector<int>{1, 2, proposed.front()}));
        QCOMPARE(state().puzzle.board.cells[proposed.front()].digit, a.proposal.digit);
        QCOMPARE(solver::countSolutions(shownPuzzle()), solver::SolutionCount::one);
        QCOMPARE(unit1::undoCount(window()), changes + 1);
        QCOMPARE(cellsWith(proposedTint), std::vector<int>{});
        QTRY_COMPARE(status(), QStringLiteral("uniek, niveau gemiddeld"));
        press(Qt::Key_Z);
        QCOMPARE(givenCells(), (std::vector<int>{1, 2}));
    }

    // A proposal shown for other givens is not placed: the press proposes
    // anew.
    void changeBetweenPressesEndsTheProposal()
    {
        give({1});
        search(Qt::Key_G);
        QCOMPARE(cellsWith(proposedTint).size(), std::size_t(1));
        typeAt(16, '2');
        QTRY_COMPARE(cellsWith(proposedTint), std::vector<int>{});
        search(Qt::Key_G);
        QCOMPARE(givenCells(), (std::vector<int>{1, 16}));
    }

    void removableGivensAreMarked()
    {
        give({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        const solver::SetterAnalysis a = solver::analyse(shownPuzzle());
        std::vector<int> redundant;
        for (int c : a.redundant)
            redundant.push_back(c + 1);
        search(Qt::Key_R);
        QCOMPARE(cellsWith(removableTint), redundant);
        QCOMPARE(givenCells().size(), std::size_t(16));
    }

    void minimalKeepsOneSolutionAndUndoesAsOneChange_data()
    {
        QTest::addColumn<bool>("symmetric");
        QTest::newRow("free") << false;
        QTest::newRow("symmetric") << true;
    }
    void minimalKeepsOneSolutionAndUndoesAsOneChange()
    {
        QFETCH(bool, symmetric);
        give({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
        const std::size_t changes = unit1::undoCount(window());
        search(Qt::Key_M, symmetric ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        const solver::Puzzle left = shownPuzzle();
        QCOMPARE(solver::countSolutions(left), solver::SolutionCount::one);
        QVERIFY(givenCells().size() < 16);
        // No given (no opposite pair, when symmetric) can go any more.
        for (int c = 0; c < 16; ++c) {
            if (symmetric)
                QCOMPARE(left.givens[c] != 0, left.givens[15 - c] != 0);
            if (left.givens[c] == 0)
                continue;
            solver::Puzzle fewer = left;
            fewer.givens[c] = 0;
            if (symmetric)
                fewer.givens[15 - c] = 0;
            QCOMPARE(solver::countSolutions(fewer), solver::SolutionCount::several);
        }
        QCOMPARE(unit1::undoCount(window()), changes + 1);
        press(Qt::Key_Z);
        QCOMPARE(givenCells().size(), std::size_t(16));
    }
};

}  // namespace

static Register<SetterTests> setterTests;

#include "setter_tests.moc"
