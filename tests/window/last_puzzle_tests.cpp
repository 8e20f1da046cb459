// The puzzle open at the last close, offered again at the next start: what
// is kept, the question and its "always", and a kept record that is damaged.
#include "board_driver.h"
#include "window_fixture.h"

#include "Unit1/commands/command_table.h"
#include "Unit1/history/last_puzzle.h"
#include "Unit1/window_state.h"
#include "platform/dialogs.h"
#include "platform/restore_question.h"
#include "platform/settings.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace window_test;

namespace {

// Answers the start-up question and counts how often it came.
struct Answers {
    explicit Answers(platform::RestoreAnswer given) : answer(given) {}

    platform::RestoreAnswer answer;
    int asked = 0;
    QString name;

    void install(unit1::TForm1& form)
    {
        form.seams.restoreQuestion = [this](QWidget*, const QString& shownName) {
            ++asked;
            name = shownName;
            return answer;
        };
    }
};

}  // namespace

class LastPuzzleTests : public QObject {
    Q_OBJECT

    std::unique_ptr<unit1::TForm1> form;
    QTemporaryDir folder;

    // Closes the window as the user does and starts the program anew with
    // the same settings and the same answers to the start-up question; the
    // question is not asked until offerLastPuzzle.
    void restart()
    {
        platform::Seams seams = quietSeams();
        seams.restoreQuestion = form->seams.restoreQuestion;
        QVERIFY(form->close());
        form.reset();
        form = std::make_unique<unit1::TForm1>(std::move(seams));
        form->show();
    }

    // The small puzzle in play mode with one digit played, saved under
    // `path` through the save command and opened from there, so the caption
    // names the file.
    void savedPuzzle(const QString& path)
    {
        QVERIFY(smallPuzzleInPlayMode());
        boardClick(Qt::LeftButton, cellPoint(4, 24, 24));
        typeText("3");
        form->seams.fileChooser = [path](platform::FileDialogKind, QWidget*, const QString&,
                                         const QString&) {
            return std::optional<QString>(path);
        };
        QVERIFY(form->saveWithDialog());
        form->loadBtnClick();
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:") + QFileInfo(path).fileName());
    }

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
    }

    // "Niet opslaan" at the close is about the file, which keeps its bytes:
    // the next start brings back the position as it was at the close, with
    // its mode and file names, its changes unsaved, so that the following
    // close asks again.
    void discardedChangesComeBackUnsavedAndTheFileKeepsItsBytes()
    {
        const QString path = folder.filePath(QStringLiteral("brox_krant"));
        savedPuzzle(path);
        const QByteArray onDisc = readFile(path);
        const QString caption = form->windowTitle();
        boardClick(Qt::LeftButton, cellPoint(5, 24, 24));
        typeText("3");
        const game_unit::Board changed = state().puzzle.board;
        int saveAsked = 0;
        form->seams.saveQuestion = [&saveAsked](QWidget*) {
            ++saveAsked;
            return platform::SaveAnswer::discard;
        };
        Answers answers({true, false});
        answers.install(*form);
        for (int start = 1; start <= 2; ++start) {
            const auto saveQuestion = form->seams.saveQuestion;
            restart();
            form->seams.saveQuestion = saveQuestion;
            QCOMPARE(saveAsked, start);
            QCOMPARE(readFile(path), onDisc);
            unit1::offerLastPuzzle(window());
            QCOMPARE(answers.asked, start);
            QCOMPARE(answers.name, QStringLiteral("brox_krant"));
            QVERIFY(state().puzzle.board == changed);
            QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
            QCOMPARE(form->windowTitle(), caption + QLatin1Char('*'));
            QCOMPARE(form->SaveDialog1.fileName, path);
            QCOMPARE(form->OpenDialog1.fileName, path);
            QVERIFY(!unit1::commandAction(state(), "undoAction")->isEnabled());
        }
    }

    void declinedQuestionLeavesTheStartPosition()
    {
        savedPuzzle(folder.filePath(QStringLiteral("brox_nee")));
        restart();
        const game_unit::Board start = state().puzzle.board;
        Answers answers({false, false});
        answers.install(*form);
        unit1::offerLastPuzzle(window());
        QCOMPARE(answers.asked, 1);
        QVERIFY(state().puzzle.board == start);
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper"));
    }

    // "Always" is remembered, shown as the command's check mark, and the
    // next start opens without a question; the command turns it off again.
    void alwaysOpensWithoutAskingUntilTurnedOff()
    {
        savedPuzzle(folder.filePath(QStringLiteral("brox_altijd")));
        const game_unit::Board kept = state().puzzle.board;
        restart();
        Answers answers({true, true});
        answers.install(*form);
        unit1::offerLastPuzzle(window());
        QVERIFY(unit1::commandAction(state(), "restoreAlwaysAction")->isChecked());
        restart();
        QVERIFY(unit1::commandAction(state(), "restoreAlwaysAction")->isChecked());
        unit1::offerLastPuzzle(window());
        QCOMPARE(answers.asked, 1);
        QVERIFY(state().puzzle.board == kept);
        unit1::commandAction(state(), "restoreAlwaysAction")->trigger();
        restart();
        QVERIFY(!unit1::commandAction(state(), "restoreAlwaysAction")->isChecked());
        unit1::offerLastPuzzle(window());
        QCOMPARE(answers.asked, 2);
    }

    void bareBoardIsNotOffered()
    {
        restart();
        Answers answers({true, false});
        answers.install(*form);
        unit1::offerLastPuzzle(window());
        QCOMPARE(answers.asked, 0);
    }

    // The settings file can be edited by hand: a kept record that does not
    // read changes nothing, is said and forgotten.
    void damagedRecordIsForgottenWithAMessage()
    {
        platform::openSettings()->setValue(QStringLiteral("vorigePuzzel/record"), QByteArray("brox kapot").toBase64());
        const game_unit::Board start = state().puzzle.board;
        Answers answers({true, false});
        answers.install(*form);
        unit1::offerLastPuzzle(window());
        QCOMPARE(answers.asked, 0);
        QVERIFY(state().puzzle.board == start);
        QCOMPARE(form->msglabel->text(), QStringLiteral("de puzzel van de vorige keer is onleesbaar en vergeten"));
        QVERIFY(!platform::openSettings()->contains(QStringLiteral("vorigePuzzel/record")));
    }
};

static Register<LastPuzzleTests> lastPuzzleTests;

#include "last_puzzle_tests.moc"
