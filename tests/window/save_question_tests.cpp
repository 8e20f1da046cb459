// The question before unsaved changes are lost, on open and on close, with
// the question and the file dialogs answered by scripts; the changed state
// in the caption; a new history for an opened puzzle; a new puzzle asks
// before it is made, and closing gives up one still being made.
#include "board_driver.h"
#include "window_fixture.h"

#include "Unit1/history/undo_history.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/setter/new_puzzle_command.h"
#include "Unit1/window_state.h"
#include "platform/command_dialogs.h"
#include "platform/dialogs.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <deque>
#include <optional>

using namespace window_test;
using platform::SaveAnswer;
using unit1::TForm1;

namespace {

// Answers the question and the file dialogs from scripts, and records
// which dialogs were shown.
struct Script {
    std::optional<SaveAnswer> answer;  // nothing: the question must not come
    std::deque<std::optional<QString>> files;
    int questions = 0;
    std::vector<platform::FileDialogKind> dialogs;
    std::vector<QString> offered;  // the name each file dialog started with
    // Answers to "replace the existing file?"; with none left it is kept.
    std::deque<bool> replace;
    std::vector<QString> replaceAsked;

    void install(TForm1& form)
    {
        form.seams.saveQuestion = [this](QWidget*) {
            ++questions;
            return answer.value_or(SaveAnswer::cancel);
        };
        form.seams.replaceQuestion = [this](QWidget*, const QString& path) {
            replaceAsked.push_back(path);
            bool answer = false;
            if (!replace.empty()) {
                answer = replace.front();
                replace.pop_front();
            }
            return answer;
        };
        form.seams.fileChooser = [this](platform::FileDialogKind kind, QWidget*, const QString& current,
                                        const QString&) {
            dialogs.push_back(kind);
            offered.push_back(current);
            std::optional<QString> file;
            if (!files.empty()) {
                file = files.front();
                files.pop_front();
            }
            return file;
        };
    }
};

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

QString caption()
{
    QCoreApplication::processEvents();
    return window().windowTitle();
}

// The caption as the window system shows it.
QString shownCaption()
{
    QCoreApplication::processEvents();
    return window().windowHandle()->title();
}

}  // namespace

class SaveQuestionTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> dir;
    Script script;

    QString inDir(const QString& name) const { return dir->filePath(name); }

    // A 4 x 4 puzzle in play mode saved through the window as "brox_klein".
    void savePuzzle()
    {
        QVERIFY(smallPuzzleInPlayMode());
        script.files = {inDir(QStringLiteral("klein"))};
        click(form->storeBtn);
        script.dialogs.clear();
    }

private slots:
    void init()
    {
        form = freshWindow();
        dir = std::make_unique<QTemporaryDir>();
        script = Script{};
        script.install(*form);
        parkPointer();
    }
    void cleanup()
    {
        form.reset();
    }

    void openAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");  // -1 no question expected
        QTest::addColumn<bool>("saveDialogChooses");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no changes: no question") << false << -1 << false << true;
        QTest::newRow("don't save") << true << int(SaveAnswer::discard) << false << true;
        QTest::newRow("cancel") << true << int(SaveAnswer::cancel) << false << false;
        QTest::newRow("save, then open") << true << int(SaveAnswer::save) << true << true;
        QTest::newRow("save dialog cancelled") << true << int(SaveAnswer::save) << false << false;
    }
    void openAsksAboutUnsavedChanges()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, saveDialogChooses);
        QFETCH(bool, opened);
        savePuzzle();
        click(form->gridBtn);  // back to an empty 4 x 4 grid
        unit1::startHistory(window());
        if (changed)
            boardDrag(Qt::LeftButton, cellPoint(1, 45, 20), cellPoint(13, 45, 20));
        const game_unit::Board before = state().puzzle.board;
        const std::size_t changes = unit1::undoCount(window());
        QCOMPARE(changes, std::size_t(changed ? 1 : 0));
        if (answer >= 0)
            script.answer = SaveAnswer(answer);
        if (answer == int(SaveAnswer::save))
            script.files.push_back(saveDialogChooses ? std::optional(inDir(QStringLiteral("rooster")))
                                                     : std::nullopt);
        script.files.push_back(inDir(QStringLiteral("brox_klein")));

        click(form->loadBtn);
        QCOMPARE(script.questions, answer >= 0 ? 1 : 0);
        QCOMPARE(QFileInfo::exists(inDir(QStringLiteral("brox_rooster"))), saveDialogChooses);
        if (opened) {
            QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
            QCOMPARE(caption(), QStringLiteral("brokkel-helper:brox_klein"));
            QCOMPARE(unit1::undoCount(window()), std::size_t(0));
            QVERIFY(!unit1::hasUnsavedChanges(window()));
        } else {
            // Neither the open dialog nor anything else came.
            QCOMPARE(script.dialogs.size(), std::size_t(answer == int(SaveAnswer::save) ? 1 : 0));
            QVERIFY(state().puzzle.board == before);
            QCOMPARE(state().puzzle.gameMode, unit1::modeGrid);
            QCOMPARE(unit1::undoCount(window()), changes);
            QCOMPARE(caption(), QStringLiteral("brokkel-helper*"));
        }
    }

    void closeAsksAboutUnsavedChanges_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closes");
        QTest::newRow("no changes") << false << -1 << true;
        QTest::newRow("don't save") << true << int(SaveAnswer::discard) << true;
        QTest::newRow("cancel keeps the window") << true << int(SaveAnswer::cancel) << false;
        QTest::newRow("save, then close") << true << int(SaveAnswer::save) << true;
    }
    void closeAsksAboutUnsavedChanges()
    {
        QFETCH(bool, changed);
        QFETCH(int, answer);
        QFETCH(bool, closes);
        if (changed)
            click(form->hplusBtn);
        if (answer >= 0)
            script.answer = SaveAnswer(answer);
        script.files = {inDir(QStringLiteral("bij sluiten"))};
        QCOMPARE(form->close(), closes);
        QCOMPARE(form->isVisible(), !closes);
        QCOMPARE(script.questions, answer >= 0 ? 1 : 0);
        QCOMPARE(QFileInfo::exists(inDir(QStringLiteral("brox_bij sluiten"))), answer == int(SaveAnswer::save));
        if (!closes)
            QCOMPARE(state().puzzle.board.gridWidth, byte(10));
    }

    // A new puzzle asks about unsaved changes before it is made, not when
    // it arrives; "cancel" makes nothing. Once agreed, the made puzzle
    // replaces the position without a second question.
    void newPuzzleAsksBeforeItIsMade_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("made");
        QTest::newRow("cancel") << int(SaveAnswer::cancel) << false;
        QTest::newRow("don't save") << int(SaveAnswer::discard) << true;
    }
    void newPuzzleAsksBeforeItIsMade()
    {
        QFETCH(int, answer);
        QFETCH(bool, made);
        QVERIFY(activate(*form));
        click(form->hplusBtn);
        script.answer = SaveAnswer(answer);
        form->seams.newPuzzleAsker = [](QWidget*, const platform::NewPuzzleChoice&, const platform::NewPuzzleOffer&) {
            return std::optional<platform::NewPuzzleChoice>({5, 5, 0, 7});
        };
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(script.questions, 1);
        QCOMPARE(unit1::newPuzzleRunning(window()), made);
        QTRY_VERIFY_WITH_TIMEOUT(!unit1::newPuzzleRunning(window()), 60000);
        QCOMPARE(script.questions, 1);
        QCOMPARE(state().puzzle.board.gridWidth, byte(made ? 5 : 10));
    }

    // Closing while a new puzzle is being made asks as any close does, then
    // gives the puzzle up and closes; the progress window blocks nothing.
    void closeDuringNewPuzzleCloses()
    {
        QVERIFY(activate(*form));
        form->seams.newPuzzleAsker = [](QWidget*, const platform::NewPuzzleChoice&, const platform::NewPuzzleOffer&) {
            return std::optional<platform::NewPuzzleChoice>({15, 15, 3, 11});
        };
        QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(unit1::newPuzzleRunning(window()));
        click(form->hminBtn);
        QCOMPARE(state().puzzle.board.gridWidth, byte(8));
        script.answer = SaveAnswer::discard;
        QVERIFY(form->close());
        QCOMPARE(script.questions, 1);
        QVERIFY(!form->isVisible());
        QVERIFY(!unit1::newPuzzleRunning(window()));
    }

    void captionMarksUnsavedChangesUntilSavedOrUndone()
    {
        QCOMPARE(caption(), QStringLiteral("brokkel-helper"));
        click(form->hplusBtn);
        QCOMPARE(caption(), QStringLiteral("brokkel-helper*"));
        script.files = {inDir(QStringLiteral("breed"))};
        click(form->storeBtn);
        QCOMPARE(caption(), QStringLiteral("brokkel-helper"));
        click(form->hplusBtn);
        QCOMPARE(caption(), QStringLiteral("brokkel-helper*"));
        // Back at the saved position nothing is unsaved.
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(caption(), QStringLiteral("brokkel-helper"));
        QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(caption(), QStringLiteral("brokkel-helper*"));
    }

    // The save at close after a second puzzle came in offers that puzzle's
    // own file or none: Enter on an earlier puzzle's file, as the user
    // pressed it, asks first, and the earlier file stays unless agreed.
    void closeNeverReplacesAnotherPuzzlesFileUnasked_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("kept") << false;
        QTest::newRow("replaced when agreed") << true;
    }
    void closeNeverReplacesAnotherPuzzlesFileUnasked()
    {
        QFETCH(bool, agree);
        savePuzzle();
        const QString earlier = inDir(QStringLiteral("brox_klein"));
        const QByteArray earlierBytes = readFile(earlier);
        QVERIFY(!earlierBytes.isEmpty());
        writeFile(inDir(QStringLiteral("ander.txt")),
                  "4 4\n1 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 2 2\n1 1 2 2\n3 3 4 4\n3 3 4 4\n");
        script.files = {inDir(QStringLiteral("ander.txt"))};
        click(form->loadBtn);
        QCOMPARE(caption(), QStringLiteral("brokkel-helper:ander.txt"));
        click(form->gridBtn);
        QVERIFY(unit1::hasUnsavedChanges(window()));

        script.offered.clear();
        script.answer = SaveAnswer::save;
        script.replace = {agree};
        script.files = {inDir(QStringLiteral("klein"))};
        QCOMPARE(form->close(), agree);
        QCOMPARE(script.offered.front(), dir->path());
        QCOMPARE(script.replaceAsked, std::vector<QString>{earlier});
        if (agree) {
            QVERIFY(readFile(earlier) != earlierBytes);
        } else {
            // Declining went back to the dialog on the chosen name; its
            // cancel kept the window and the file.
            QCOMPARE(script.offered.size(), std::size_t(2));
            QCOMPARE(script.offered.back(), inDir(QStringLiteral("klein")));
            QCOMPARE(readFile(earlier), earlierBytes);
            QVERIFY(form->isVisible());
        }
    }

    // A puzzle's own file, opened or saved, is offered and written again
    // without a question; after a puzzle without a file the dialog only
    // starts in the folder.
    void savingToThePuzzlesOwnFileAsksNothing()
    {
        savePuzzle();
        const QString own = inDir(QStringLiteral("brox_klein"));
        click(form->gridBtn);
        script.files = {own};
        click(form->storeBtn);
        QCOMPARE(script.offered.back(), own);
        QVERIFY(script.replaceAsked.empty());
        QCOMPARE(form->msglabel->text(), QStringLiteral("puzzle opgeslagen"));

        script.answer = SaveAnswer::discard;
        script.files = {own};
        click(form->loadBtn);
        click(form->digitBtn);
        script.files = {own};
        click(form->storeBtn);
        QCOMPARE(script.offered.back(), own);
        QVERIFY(script.replaceAsked.empty());
        QCOMPARE(form->msglabel->text(), QStringLiteral("puzzle opgeslagen"));
    }

    // Qt would take "[*]" in a title as its own mark and drop it.
    void aFileNameWithQtsMarkIsShownAsItIs()
    {
        QVERIFY(smallPuzzleInPlayMode());
        script.files = {inDir(QStringLiteral("a[*]b")), inDir(QStringLiteral("brox_a[*]b"))};
        click(form->storeBtn);
        click(form->loadBtn);
        QCOMPARE(shownCaption(), QStringLiteral("brokkel-helper:brox_a[*]b"));
        boardClick(Qt::LeftButton, cellPoint(4, 24, 24));
        typeText("3");
        QCOMPARE(shownCaption(), QStringLiteral("brokkel-helper:brox_a[*]b*"));
    }
};

static Register<SaveQuestionTests> saveQuestionTests;

#include "save_question_tests.moc"
