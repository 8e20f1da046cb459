// The new-puzzle dialog's choice of symmetric givens and of a technique the
// puzzle must need: techniques above the level are greyed with the reason,
// and the puzzle that opens has what was chosen.
#include "window_fixture.h"

#include "Unit1/setter/new_puzzle_command.h"
#include "Unit1/window_state.h"
#include "platform/command_dialogs.h"
#include "solver/generate.h"
#include "solver/grade.h"
#include "solver/model_load.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

using namespace window_test;
using unit1::TForm1;

// Each run builds its own window and plays the user at it. A zero timer is queued before Ctrl+N is
// pressed, so its lambda runs inside the modal dialog, makes the choice and closes it. The puzzle
// that then opens is compared with one the generator makes directly from the same numbers.
class NewPuzzleChoiceTests : public QObject {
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
        // The window goes first; the wait then lets pool work still running end before the next
        // test starts.
        form.reset();
        QThreadPool::globalInstance()->waitForDone();
        restoreSeams();
    }

    void dialogAsksForSymmetryAndANeededTechnique()
    {
        QTimer::singleShot(0, [] {
            auto* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog != nullptr);
            auto* level = dialog->findChild<QComboBox*>(QStringLiteral("level"));
            auto* technique = dialog->findChild<QComboBox*>(QStringLiteral("technique"));
            auto* symmetric = dialog->findChild<QCheckBox*>(QStringLiteral("symmetric"));
            QVERIFY(technique != nullptr && symmetric != nullptr);
            // Entry 0 asks for no particular technique, so it is both the start value and the last
            // fallback.
            QCOMPARE(technique->count(), 5);
            QCOMPARE(technique->itemText(3), QStringLiteral("gesloten groepje"));
            QCOMPARE(technique->currentIndex(), 0);
            QVERIFY(!symmetric->isChecked());
            // A technique the level does not reach is greyed, and a choice
            // of it falls back when the level goes down.
            auto* items = qobject_cast<QStandardItemModel*>(technique->model());
            // Level 2 is set before technique 3, so it is the step down to level 1 that takes the
            // choice away.
            level->setCurrentIndex(2);
            technique->setCurrentIndex(3);
            level->setCurrentIndex(1);
            QVERIFY(!items->item(3)->isEnabled());
            QCOMPARE(items->item(3)->toolTip(), QStringLiteral("gemiddeld vraagt geen gesloten groepje: kies een hoger niveau"));
            // The choice drops to entry 2 and not straight to 0; only level 0, below, takes it all
            // the way down.
            QCOMPARE(technique->currentIndex(), 2);
            level->setCurrentIndex(0);
            QCOMPARE(technique->currentIndex(), 0);
            for (int i = 1; i < 5; ++i)
                QVERIFY(!items->item(i)->isEnabled());
            // The level must go up again first, as level 0 leaves entry 1 disabled.
            level->setCurrentIndex(2);
            technique->setCurrentIndex(1);
            symmetric->setChecked(true);
            dialog->findChild<QSpinBox*>(QStringLiteral("width"))->setValue(8);
            dialog->findChild<QSpinBox*>(QStringLiteral("height"))->setValue(7);
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QStringLiteral("seed")), QStringLiteral("11"));
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        // The key press returned when the dialog closed, but generating goes on in the background.
        // This wait keeps handling events, so the result can reach the window.
        QTRY_VERIFY_WITH_TIMEOUT(!unit1::newPuzzleRunning(window()), 60000);

        solver::GenerateOptions options = unit1::generateOptions(8, 7, 2, 11);
        options.symmetric = true;
        // The dialog's entry number is not the rule number: entry 1 was chosen there, and it
        // stands for rule 3 here.
        options.neededRule = 3;
        const solver::GenerateResult expected = solver::generate(options);
        QVERIFY(expected.ok);
        const solver::Puzzle shown = solver::puzzleFromBoard(state().board);
        QVERIFY(shown.givens == expected.puzzle.givens);
        const int n = shown.cellCount();
        // With 8 x 7 = 56 cells, cell 0 pairs with 55 and cell 27 with 28. Only filled or empty
        // has to match; the digits may differ.
        for (int c = 0; c < n; ++c)
            QCOMPARE(shown.givens[c] != 0, shown.givens[n - 1 - c] != 0);
        const solver::GradeResult grade = solver::grade(shown);
        QVERIFY(grade.perRule[3] > 0);
        QCOMPARE(solver::levelOf(grade), solver::Level::closedSets);

        // The next dialog starts from the choice made. The first dialog took
        // the activation away, and a shortcut needs the window active.
        QVERIFY(activate(*form));
        // The lambda may hold this by reference because the key press does not return before the
        // dialog is closed.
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
        // Without this the test would pass when the shortcut opened no dialog, as the lambda's
        // checks would not have run.
        QVERIFY(asked);
    }
};

static Register<NewPuzzleChoiceTests> newPuzzleChoiceTests;

#include "new_puzzle_choice_tests.moc"
