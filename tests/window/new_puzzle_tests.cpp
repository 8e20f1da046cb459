// The new-puzzle command: the dialog's choice gives the command line's
// puzzle for its seed, symmetric givens and a needed technique are offered
// and kept, and a cancel keeps the position.
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/setter/new_puzzle_command.h"
#include "Unit1/window_state.h"
#include "platform/command_dialogs.h"
#include "solver/generate.h"
#include "solver/grade.h"
#include "solver/mistyped_givens.h"
#include "solver/model_load.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

using namespace window_test;
using unit1::TForm1;

namespace {

void answerNewPuzzle(int width, int height, int level, std::optional<std::uint64_t> seed)
{
    window().seams.newPuzzleAsker = [=](QWidget*, const platform::NewPuzzleChoice&, const platform::NewPuzzleOffer&) {
        return std::optional<platform::NewPuzzleChoice>({width, height, level, seed});
    };
}

}  // namespace

class NewPuzzleTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = freshWindow();
        QVERIFY(activate(*form));
    }
    void cleanup()
    {
        form.reset();
        QThreadPool::globalInstance()->waitForDone();
    }

    // The dialog starts at the board's size and takes only a whole number
    // as seed; the puzzle that opens is the generator's for the options
    // chosen, the same that `brokkel generate` makes with them.
    void dialogChoiceGivesTheGeneratorsPuzzle()
    {
        QTimer::singleShot(0, [] {
            auto* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            auto* width = dialog->findChild<QSpinBox*>(QStringLiteral("width"));
            auto* height = dialog->findChild<QSpinBox*>(QStringLiteral("height"));
            auto* level = dialog->findChild<QComboBox*>(QStringLiteral("level"));
            auto* seed = dialog->findChild<QLineEdit*>(QStringLiteral("seed"));
            QCOMPARE(width->value(), 9);
            QCOMPARE(height->value(), 9);
            QCOMPARE(level->count(), 4);
            QCOMPARE(level->itemText(3), QStringLiteral("zeer moeilijk"));
            // A level the size cannot reach is greyed with the reason, and a
            // choice of it falls back to one that can come.
            auto* items = qobject_cast<QStandardItemModel*>(level->model());
            level->setCurrentIndex(3);
            width->setValue(4);
            height->setValue(4);
            QVERIFY(!items->item(3)->isEnabled());
            QCOMPARE(items->item(3)->toolTip(),
                     QStringLiteral("zeer moeilijk komt op 4 x 4 bijna nooit voor: kies een groter bord"));
            QCOMPARE(level->currentIndex(), 2);
            QVERIFY(items->item(2)->isEnabled());
            width->setValue(7);
            height->setValue(6);
            level->setCurrentIndex(1);
            auto* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QTest::keyClicks(seed, QStringLiteral("42x"));
            QVERIFY(!ok->isEnabled());
            QTest::keyClick(seed, Qt::Key_Backspace);
            QTest::keyClicks(seed, QStringLiteral("42"));
            QVERIFY(ok->isEnabled());
            ok->click();
        });
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!unit1::newPuzzleRunning(window()), 60000);

        const solver::GenerateResult expected = solver::generate(unit1::generateOptions(7, 6, 1, 4242));
        QVERIFY(expected.ok);
        const solver::Puzzle shown = solver::puzzleFromBoard(state().puzzle.board);
        QCOMPARE(shown.cols, 7);
        QCOMPARE(shown.rows, 6);
        QVERIFY(shown.givens == expected.puzzle.givens);
        QVERIFY(byFirstAppearance(shown.regions) == byFirstAppearance(expected.puzzle.regions));
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        QCOMPARE(message(), QStringLiteral("zoek oplossing.. (gemiddeld, seed 4242)"));
        QCOMPARE(form->cursor().shape(), Qt::ArrowCursor);
    }

    // Cancel in the progress dialog: the window is itself again at once and
    // the position stays, also once the worker is done.
    void cancelKeepsThePosition()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        const QImage before = boardImage();
        answerNewPuzzle(15, 15, 0, 99);
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(unit1::newPuzzleRunning(window()));
        QCOMPARE(form->cursor().shape(), Qt::BusyCursor);
        auto* progress = form->findChild<QProgressDialog*>();
        QVERIFY(progress != nullptr);
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel != nullptr);
        cancel->click();
        QVERIFY(!unit1::newPuzzleRunning(window()));
        QCOMPARE(message(), QStringLiteral("nieuwe puzzel geannuleerd"));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(state().puzzle.board.gridWidth, 4);
        QCOMPARE(boardImage(), before);
        QCOMPARE(message(), QStringLiteral("nieuwe puzzel geannuleerd"));
        QCOMPARE(form->cursor().shape(), Qt::ArrowCursor);
    }

    // Workers hold boards of their own: while the window's generation, a
    // grade and a suspect search run at once, the window keeps handling
    // events and its board stays exactly as it was until the new puzzle is
    // handed over.
    void windowBoardUntouchedWhileWorkersRun()
    {
        QVERIFY(enterPuzzle(wholePuzzle));
        pressHint();
        pressHint();
        const game_unit::Board before = state().puzzle.board;
        solver::Puzzle mistyped = solver::puzzleFromBoard(before);
        mistyped.givens[0] = mistyped.givens[0] == 1 ? 2 : 1;
        answerNewPuzzle(15, 15, 3, 5);
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(unit1::newPuzzleRunning(window()));
        QFuture<solver::GradeResult> grade =
            QtConcurrent::run([p = solver::puzzleFromBoard(before)] { return solver::grade(p); });
        QFuture<solver::SuspectResult> suspects =
            QtConcurrent::run([mistyped] { return solver::findSuspects(mistyped); });
        while (unit1::newPuzzleRunning(window()) || !grade.isFinished() || !suspects.isFinished()) {
            QVERIFY(state().puzzle.board == before);
            QTest::qWait(5);
            if (!unit1::newPuzzleRunning(window()))
                break;
        }
        grade.waitForFinished();
        suspects.waitForFinished();
        QCOMPARE(grade.result().outcome, solver::GradeOutcome::solved);
        QVERIFY(suspects.result().solves > 0);
        QCOMPARE(state().puzzle.board.gridWidth, 15);
    }

    // The dialog offers symmetric givens and a technique the puzzle must
    // need, greying techniques above the level with the reason; the puzzle
    // that opens has what was chosen, and the next dialog starts from it.
    void dialogAsksForSymmetryAndANeededTechnique()
    {
        QTimer::singleShot(0, [] {
            auto* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            auto* level = dialog->findChild<QComboBox*>(QStringLiteral("level"));
            auto* technique = dialog->findChild<QComboBox*>(QStringLiteral("technique"));
            auto* symmetric = dialog->findChild<QCheckBox*>(QStringLiteral("symmetric"));
            QVERIFY(technique != nullptr && symmetric != nullptr);
            QCOMPARE(technique->count(), 5);
            QCOMPARE(technique->itemText(3), QStringLiteral("gesloten groepje"));
            QCOMPARE(technique->currentIndex(), 0);
            QVERIFY(!symmetric->isChecked());
            // A technique the level does not reach is greyed, and a choice
            // of it falls back when the level goes down.
            auto* items = qobject_cast<QStandardItemModel*>(technique->model());
            level->setCurrentIndex(2);
            technique->setCurrentIndex(3);
            level->setCurrentIndex(1);
            QVERIFY(!items->item(3)->isEnabled());
            QCOMPARE(items->item(3)->toolTip(), QStringLiteral("gemiddeld vraagt geen gesloten groepje: kies een hoger niveau"));
            QCOMPARE(technique->currentIndex(), 2);
            level->setCurrentIndex(0);
            QCOMPARE(technique->currentIndex(), 0);
            for (int i = 1; i < 5; ++i)
                QVERIFY(!items->item(i)->isEnabled());
            level->setCurrentIndex(2);
            technique->setCurrentIndex(1);
            symmetric->setChecked(true);
            dialog->findChild<QSpinBox*>(QStringLiteral("width"))->setValue(8);
            dialog->findChild<QSpinBox*>(QStringLiteral("height"))->setValue(7);
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("seed")), QStringLiteral("11"));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!unit1::newPuzzleRunning(window()), 60000);

        solver::GenerateOptions options = unit1::generateOptions(8, 7, 2, 11);
        options.symmetric = true;
        options.neededRule = 3;
        const solver::GenerateResult expected = solver::generate(options);
        QVERIFY(expected.ok);
        const solver::Puzzle shown = solver::puzzleFromBoard(state().puzzle.board);
        QVERIFY(shown.givens == expected.puzzle.givens);
        const int n = shown.cellCount();
        for (int c = 0; c < n; ++c)
            QCOMPARE(shown.givens[c] != 0, shown.givens[n - 1 - c] != 0);
        const solver::GradeResult grade = solver::grade(shown);
        QVERIFY(grade.perRule[3] > 0);
        QCOMPARE(solver::levelOf(grade), solver::Level::closedSets);

        // The next dialog starts from the choice made; a shortcut needs the
        // window active.
        QVERIFY(activate(*form));
        bool asked = false;
        QTimer::singleShot(0, [&asked] {
            auto* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            asked = true;
            QCOMPARE(dialog->findChild<QComboBox*>(QStringLiteral("technique"))->currentIndex(), 1);
            QVERIFY(dialog->findChild<QCheckBox*>(QStringLiteral("symmetric"))->isChecked());
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(asked);
    }
};

static Register<NewPuzzleTests> registerNewPuzzleTests;

#include "new_puzzle_tests.moc"
