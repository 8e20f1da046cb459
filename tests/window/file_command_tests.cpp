// The "open" and "save" buttons: a round trip of a puzzle in play, the
// caption and mode after opening, every failure message, and what a refused
// or cancelled file leaves alone.
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <optional>
#include <vector>

using namespace window_test;
using unit1::TForm1;

namespace {

struct Snapshot {
    game_unit::Board model;
    byte mode;
    QString caption, line, sizeX, sizeY;
    QRect board;
    QImage image;
    byte pendingHint;

    static Snapshot take()
    {
        Snapshot s;
        s.model = state().puzzle.board;
        s.mode = state().puzzle.gameMode;
        s.caption = window().windowTitle();
        s.line = message();
        s.sizeX = window().StaticText1->text();
        s.sizeY = window().StaticText2->text();
        s.board = window().PaintBox1->geometry();
        s.image = boardImage();
        s.pendingHint = state().puzzle.pendingHint.kind;
        return s;
    }
};

// The size and cells 1..N as in the snapshot; slots above N are not part of
// what a file holds.
void verifySameCells(const Snapshot& s)
{
    QCOMPARE(state().puzzle.board.gridWidth, s.model.gridWidth);
    QCOMPARE(state().puzzle.board.gridHeight, s.model.gridHeight);
    for (int c = 1; c <= game_unit::cellCount(state().puzzle.board); ++c)
        QVERIFY2(state().puzzle.board.cells[c] == s.model.cells[c], qPrintable(QString::number(c)));
}

}  // namespace

class FileCommandTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> dir;
    ScriptedDialogs dialogs;

    QString inDir(const QString& name) const { return dir->filePath(name); }

    void save(const QString& chosen)
    {
        dialogs.answers.push_back(chosen);
        QTest::mouseClick(form->storeBtn, Qt::LeftButton);
    }
    void open(const QString& chosen)
    {
        dialogs.answers.push_back(chosen);
        QTest::mouseClick(form->loadBtn, Qt::LeftButton);
    }

private slots:
    void init()
    {
        form = freshWindow();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        dialogs = {};
        dialogs.install(*form);
    }
    void cleanup()
    {
        form.reset();
    }

    void roundTripRestoresWhatThePlayerSees()
    {
        QVERIFY(enterPuzzle(wholePuzzle));
        tickOptionsBox();
        // Played digits and struck candidates of the first hints.
        for (int i = 0; i < 8; ++i)
            pressHint();
        QVERIFY(state().puzzle.pendingHint.kind != 0);
        // An opened puzzle has its first cell selected.
        unit1::selectCell(window(), 1);
        unit1::paintAll(window());
        const Snapshot played = Snapshot::take();
        const byte groups = state().puzzle.board.groupCount;
        unit1::circleCells(window(), {3});

        save(inDir(QStringLiteral("spel")));
        QCOMPARE(message(), QStringLiteral("puzzle opgeslagen"));
        QCOMPARE(readFile(inDir(QStringLiteral("brox_spel"))).size(), 908);
        QVERIFY(!QFileInfo::exists(inDir(QStringLiteral("spel"))));

        unit1::modeCommand(window(), unit1::cmdGrid);
        resize(9, 7);
        unit1::showSize(window());
        state().puzzle.board.groupCount = 0;
        const QRect oldBoard = form->PaintBox1->geometry();
        boardImage();

        open(inDir(QStringLiteral("brox_spel")));
        // The open dialog had chosen nothing yet: it starts where the save went.
        QCOMPARE(dialogs.offered.back(), dir->path());
        verifySameCells(played);
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        QVERIFY(form->playBtn->latched());
        QCOMPARE(state().puzzle.board.groupCount, groups);
        QCOMPARE(message(), QStringLiteral("zoek oplossing.."));
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:brox_spel"));
        QCOMPARE(form->StaticText1->text(), QStringLiteral("5"));
        QCOMPARE(form->StaticText2->text(), QStringLiteral("5"));
        QCOMPARE(form->PaintBox1->geometry(), played.board);
        QVERIFY(!state().puzzle.marksShown);
        QCOMPARE(state().puzzle.pendingHint.kind, 0);
        // Digits in their colours, candidates, walls: as before, circle gone.
        QCOMPARE(boardImage(), played.image);

        // The old frame is gone from the window, the new one stands.
        const QImage surface = form->windowSurface->image();
        const QRect now = form->PaintBox1->geometry();
        QCOMPARE(rgbAt(surface, oldBoard.left() - 1, oldBoard.top() + 1),
                 unit1::windowBackground(window()).rgb() & 0xFFFFFF);
        QCOMPARE(rgbAt(surface, now.left() - 1, now.top() + 1), 0u);

        // The save dialog offers the name that was written.
        dialogs.answers.push_back(std::nullopt);
        QTest::mouseClick(form->storeBtn, Qt::LeftButton);
        QCOMPARE(dialogs.offered.back(), inDir(QStringLiteral("brox_spel")));
        QCOMPARE(message(), QStringLiteral("puzzel niet opgeslagen"));
        // And the open dialog the name last opened.
        dialogs.answers.push_back(std::nullopt);
        QTest::mouseClick(form->loadBtn, Qt::LeftButton);
        QCOMPARE(dialogs.offered.back(), inDir(QStringLiteral("brox_spel")));

        // Digits and grid mode (F3, F2) keep the file's name; what they
        // change is unsaved.
        unit1::modeCommand(window(), unit1::cmdDigits);
        QCOMPARE(state().puzzle.gameMode, unit1::modeDigits);
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:brox_spel*"));
        unit1::modeCommand(window(), unit1::cmdGrid);
        QCOMPARE(state().puzzle.gameMode, unit1::modeGrid);
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:brox_spel*"));
    }

    // The caption names the file in every mode; the groups are rebuilt from
    // the file outside grid mode; the count of the hints before is not the
    // opened puzzle's; a solved puzzle opened in grid mode shows "zoek.."
    // down and the size buttons off, as after solving it.
    void openedModeCaptionAndGroups()
    {
        const QString texts[4] = {
            QStringLiteral("teken lijnen, klik DIGIT"),
            QStringLiteral("cijfers toevoegen(?), klik PLAY"),
            QStringLiteral("zoek oplossing.."),
            QStringLiteral("Puzzel is opgelost. Gefeliciteerd !"),
        };
        for (byte mode = 0; mode <= 3; ++mode) {
            QVERIFY(enterPuzzle(singlesPuzzle));
            if (mode == unit1::modeGrid)
                unit1::modeCommand(window(), unit1::cmdGrid);
            else if (mode == unit1::modeDigits)
                unit1::modeCommand(window(), unit1::cmdDigits);
            else if (mode == unit1::modeSolved)
                while (state().puzzle.gameMode == unit1::modePlay)
                    pressHint();
            QCOMPARE(state().puzzle.gameMode, mode);
            const QString name = QStringLiteral("brox_modus") + QString::number(mode);
            save(inDir(name));
            QCOMPARE(message(), QStringLiteral("puzzle opgeslagen"));

            unit1::modeCommand(window(), unit1::cmdGrid);
            resize(6, 6);
            state().puzzle.board.groupCount = 0;
            state().puzzle.hintCount = 9;
            open(inDir(name));
            QCOMPARE(state().puzzle.gameMode, mode);
            QCOMPARE(message(), texts[mode]);
            QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:") + name);
            QCOMPARE(state().puzzle.board.groupCount, mode == unit1::modeGrid ? 0 : 4);
            const platform::LatchButton* latched[4] = {form->gridBtn, form->digitBtn, form->playBtn,
                                                       form->playBtn};
            QVERIFY(latched[mode]->latched());
            QCOMPARE(form->hplusBtn->isEnabled(), mode == unit1::modeGrid);
            QCOMPARE(form->vminBtn->isEnabled(), mode == unit1::modeGrid);
        }
    }

    void openFailuresLeaveEverythingAsItWas()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        save(inDir(QStringLiteral("brox_goed")));
        const QByteArray record = readFile(inDir(QStringLiteral("brox_goed")));
        QCOMPARE(record.size(), 908);
        QByteArray damaged = record;
        damaged[5] = char(99);  // width
        writeFile(inDir(QStringLiteral("puzzel.dat")), record);
        writeFile(inDir(QStringLiteral("brox_kort")), record.left(600));
        writeFile(inDir(QStringLiteral("brok_nieuw")), record);
        writeFile(inDir(QStringLiteral("brox_stuk")), damaged);
        nameDocument(QStringLiteral("brox_vorige"));
        pressHint();
        QCOMPARE(state().puzzle.pendingHint.kind, 1);

        const struct {
            const char* name;
            const char* text;
        } cases[] = {
            {"brox_weg", "file niet gevonden"},
            {"puzzel.dat", "foute filename"},
            {"BROX_goed", "file niet gevonden"},
            {"brox_kort", "leesfout"},
            {"brok_nieuw", "foute file ID"},
            {"brox_stuk", "beschadigde file"},
        };
        for (const auto& c : cases) {
            const Snapshot before = Snapshot::take();
            open(inDir(QString::fromLatin1(c.name)));
            QCOMPARE(message(), QString::fromLatin1(c.text));
            verifySameCells(before);
            QCOMPARE(state().puzzle.gameMode, before.mode);
            QCOMPARE(form->windowTitle(), before.caption);
            QCOMPARE(boardImage(), before.image);
            QCOMPARE(form->PaintBox1->geometry(), before.board);
            QCOMPARE(state().puzzle.pendingHint.kind, before.pendingHint);
        }

        // A capital prefix is refused by name.
        writeFile(inDir(QStringLiteral("BROX_goed")), record);
        open(inDir(QStringLiteral("BROX_goed")));
        QCOMPARE(message(), QStringLiteral("foute filename"));

        // A cancelled dialog changes nothing, the message line included.
        unit1::setMsg(window(), QStringLiteral("enkele optie 1"));
        const Snapshot before = Snapshot::take();
        dialogs.answers.push_back(std::nullopt);
        QTest::mouseClick(form->loadBtn, Qt::LeftButton);
        verifySameCells(before);
        QCOMPARE(message(), before.line);
        QCOMPARE(form->windowTitle(), before.caption);
        QCOMPARE(boardImage(), before.image);
        QCOMPARE(state().puzzle.pendingHint.kind, 1);
    }

    void saveFailures()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        dialogs.answers.push_back(std::nullopt);
        QTest::mouseClick(form->storeBtn, Qt::LeftButton);
        QCOMPARE(message(), QStringLiteral("puzzel niet opgeslagen"));
        QVERIFY(QDir(dir->path()).isEmpty());

        const QString missingFolder = inDir(QStringLiteral("geen_map/spel"));
        save(missingFolder);
        QCOMPARE(message(), QStringLiteral("schrijffout"));
        dialogs.answers.push_back(std::nullopt);
        QTest::mouseClick(form->storeBtn, Qt::LeftButton);
        // A name that was not written is no file of the puzzle's: only its
        // folder is offered.
        QCOMPARE(dialogs.offered.back(), inDir(QStringLiteral("geen_map")));
    }

    // The hint shown for the old position is not carried out on the opened
    // one.
    void openingDropsTheShownHint()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        save(inDir(QStringLiteral("brox_ander")));
        QVERIFY(enterPuzzle(onlyPlacePuzzle));
        pressHint();
        QCOMPARE(state().puzzle.pendingHint.kind, 2);
        QCOMPARE(state().puzzle.pendingHint.place.cell, 1);
        QCOMPARE(state().puzzle.pendingHint.place.digit, 1);

        open(inDir(QStringLiteral("brox_ander")));
        QCOMPARE(state().puzzle.pendingHint.kind, 0);
        QCOMPARE(state().puzzle.hintCount, 0);
        QVERIFY(state().puzzle.board.cells[1].options & 2);
        pressHint();
        QCOMPARE(state().puzzle.board.cells[1].digit, 0);
        QCOMPARE(message(), QStringLiteral("enkele optie 1"));
        QCOMPARE(state().puzzle.hintCount, 1);
    }

    // A selection left on a cell that the smaller opened board does not have
    // goes to its first cell.
    void selectionBeyondTheOpenedBoardGoesToItsFirstCell()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        save(inDir(QStringLiteral("brox_klein")));
        unit1::modeCommand(window(), unit1::cmdGrid);
        resize(9, 9);
        unit1::selectCell(window(), 80);
        open(inDir(QStringLiteral("brox_klein")));
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        QCOMPARE(state().puzzle.selCell, 1);
        const QImage board = boardImage();
        QCOMPARE(board.width(), 4 * 48 + 1);
        QVERIFY(countColour(board, cellBox(1), fuchsia) > 0);
        QCOMPARE(countColour(board, wholeBoard(board), fuchsia), countColour(board, cellBox(1), fuchsia));
    }

private:
    void tickOptionsBox()
    {
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        QVERIFY(form->CheckBox1->isChecked());
    }
};

static Register<FileCommandTests> registerFileCommandTests;

#include "file_command_tests.moc"
