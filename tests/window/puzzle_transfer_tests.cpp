// Puzzles in and out of the window as text: the text form through the open
// button, saving as text form, copy and paste, and a dropped file.
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/play/mode_display.h"
#include "Unit1/board/board_view.h"
#include "Unit1/files/board_picture.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/window_state.h"
#include "platform/dialogs.h"
#include "solver/model_load.h"
#include "solver/text_format.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <optional>

using namespace window_test;
using unit1::TForm1;

namespace {

QByteArray bytesOf(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Data whose owner names one file the first time it is asked, and nothing
// after, as an owner that stops answering does.
class AnswersOnce : public QMimeData {
public:
    explicit AnswersOnce(QUrl url) : url_(std::move(url)) {}
    bool hasFormat(const QString& format) const override { return format == uriList(); }
    QStringList formats() const override { return {uriList()}; }

protected:
    QVariant retrieveData(const QString& format, QMetaType) const override
    {
        if (format != uriList() || answered_)
            return {};
        answered_ = true;
        return QVariantList{QVariant(url_)};
    }

private:
    static QString uriList() { return QStringLiteral("text/uri-list"); }
    QUrl url_;
    mutable bool answered_ = false;
};

class PuzzleTransferTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> dir;
    ScriptedDialogs dialogs;

    QString inDir(const QString& name) const { return dir->filePath(name); }

    // The text followed by blanks on a last line, one byte longer than the
    // longest text the program reads.
    static QByteArray padded(const QByteArray& text)
    {
        return text + QByteArray(qsizetype(solver::maxTextBytes) + 1 - text.size(), ' ');
    }

    void open(const QString& path)
    {
        dialogs.answers.push_back(path);
        QTest::mouseClick(form->loadBtn, Qt::LeftButton);
    }

private slots:
    void init()
    {
        form = freshWindow();
        QVERIFY(activate(*form));
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        dialogs = ScriptedDialogs{};
        dialogs.install(*form);
    }
    void cleanup()
    {
        form.reset();
    }

    // However a puzzle arrives, it goes through the check of "zoek..": one
    // solution gives play mode, none keeps digits mode with the suspect
    // givens circled, several give play mode with the warning.
    void arrivingPuzzleIsCheckedAsZoekChecks_data()
    {
        QTest::addColumn<int>("way");  // 0 open, 1 paste, 2 drop
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QList<int>>("circled");
        const QByteArray unique = bytesOf(singlesPuzzle);
        const QByteArray none = "4 4\n4 0 0 2\n0 2 3 0\n0 0 0 0\n4 0 0 0\n1 1 4 4\n1 1 4 4\n3 3 2 2\n3 3 2 2\n";
        const QByteArray several = "4 4\n1 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 2 2\n1 1 2 2\n3 3 4 4\n3 3 4 4\n";
        const char* ways[] = {"open", "paste", "drop"};
        for (int way = 0; way < 3; ++way) {
            QTest::addRow("%s, one solution", ways[way])
                << way << unique << int(unit1::modePlay) << QStringLiteral("zoek oplossing..") << QList<int>{};
            QTest::addRow("%s, no solution", ways[way])
                << way << none << int(unit1::modeDigits) << QStringLiteral("geen oplossing: controleer de gegeven cijfers")
                << QList<int>{1, 13};
            QTest::addRow("%s, several", ways[way])
                << way << several << int(unit1::modePlay)
                << QStringLiteral("let op: deze puzzel heeft meer dan één oplossing") << QList<int>{};
        }
    }
    void arrivingPuzzleIsCheckedAsZoekChecks()
    {
        QFETCH(int, way);
        QFETCH(QByteArray, text);
        QFETCH(int, mode);
        QFETCH(QString, said);
        QFETCH(QList<int>, circled);
        const QString path = inDir(QStringLiteral("binnen.txt"));
        writeFile(path, text);
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(400, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QDropEvent drop(QPoint(400, 40), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        switch (way) {
        case 0:
            open(path);
            break;
        case 1:
            QApplication::clipboard()->setText(QString::fromUtf8(text));
            QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
            break;
        default:
            QApplication::sendEvent(form.get(), &enter);
            QApplication::sendEvent(form.get(), &drop);
            break;
        }
        QCOMPARE(int(state().puzzle.gameMode), mode);
        QCOMPARE(message(), said);
        for (int c = 1; c <= 16; ++c)
            QCOMPARE(bool(state().puzzle.marked[c]), circled.contains(c));
        QCOMPARE(redPixels() > 0, !circled.isEmpty());
    }

    // A name without the prefix opens as text form: with givens in play
    // mode, without in digits mode; the caption names the file.
    void textFormOpensInPlayOrDigitsMode()
    {
        writeFile(inDir(QStringLiteral("eenvoudig.txt")), bytesOf(singlesPuzzle));
        open(inDir(QStringLiteral("eenvoudig.txt")));
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        QVERIFY(form->playBtn->latched());
        QCOMPARE(message(), QStringLiteral("zoek oplossing.."));
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:eenvoudig.txt"));
        const auto puzzle = parsed(singlesPuzzle);
        QCOMPARE(state().puzzle.board.gridWidth, 4);
        for (int c = 1; c <= 16; ++c) {
            QCOMPARE(int(state().puzzle.board.cells[c].digit), int(puzzle.givens[c - 1]));
            QCOMPARE(int(state().puzzle.board.cells[c].origin), int(puzzle.givens[c - 1]) != 0 ? 1 : 0);
        }
        QCOMPARE(state().puzzle.board.groupCount, 4);
        QCOMPARE(boardImage().width(), 4 * 48 + 1);

        // As an editor may save it: a byte-order mark and CR LF line ends.
        writeFile(inDir(QStringLiteral("leeg")), "\xEF\xBB\xBF" + bytesOf(blocksPuzzle).replace("\n", "\r\n"));
        open(inDir(QStringLiteral("leeg")));
        QCOMPARE(state().puzzle.gameMode, unit1::modeDigits);
        QVERIFY(form->digitBtn->latched());
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:leeg"));
    }

    // Published puzzles open as they are published, in play mode with their
    // givens, those with groups of six to nine cells too; the others are
    // refused with the limit they pass.
    void publishedPuzzlesOpen()
    {
        const QByteArray corpus = qgetenv("BROKKEL_CORPUS");
        if (corpus.isEmpty())
            QSKIP("BROKKEL_CORPUS not set");
        for (const char* set : {"le5", "general"}) {
            const QDir folder(QString::fromLocal8Bit(corpus) + QLatin1Char('/') + QLatin1String(set));
            const QStringList files = folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
            QVERIFY(!files.isEmpty());
            for (const QString& file : files) {
                open(folder.filePath(file));
                const auto read = solver::readText(readFile(folder.filePath(file)).toStdString());
                QVERIFY2(read.ok, qPrintable(file));
                if (message().startsWith(QStringLiteral("past niet: "))) {
                    QVERIFY2(std::string_view(set) == "general", qPrintable(file + message()));
                    continue;
                }
                QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
                QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:") + file);
                QVERIFY2(givensAndGroups().first == read.puzzle.givens, qPrintable(file));
            }
        }
    }

    // Every refusal names its reason and leaves the position as it was.
    void refusedTextLeavesThePosition()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        // The puzzle was entered partly by direct calls; its change is
        // recorded (and the caption marked) before the first open.
        unit1::settleChange(window());
        const struct {
            const char* name;
            QByteArray content;
            const char* text;
        } cases[] = {
            {"groot.txt", "16 4\n" + QByteArray("0 0 0 0\n").repeated(16) + QByteArray("1 1 2 2\n").repeated(16),
             "past niet: het venster houdt 4..15 cellen per kant, deze puzzel is 4 x 16"},
            {"reus.txt", "100 100\n", "past niet: het venster houdt 4..15 cellen per kant, deze puzzel is 100 x 100"},
            {"tien.txt", "4 4\n" + QByteArray("0 0 0 0\n").repeated(4) + "1 1 1 1\n1 1 1 1\n1 1 2 2\n2 2 2 2\n",
             "tekstvorm beschadigd in regel 8: een groep heeft hoogstens 9 cellen, groep 1 heeft er meer"},
            {"los.txt", "4 4\n" + QByteArray("0 0 0 0\n").repeated(4) + "1 2 1 3\n4 4 5 5\n6 6 7 7\n8 8 9 9\n",
             "tekstvorm beschadigd in regel 6: groep 1 hangt niet aaneen"},
            {"botst.txt", "4 4\n1 0 0 0\n0 1 0 0\n0 0 0 0\n0 0 0 0\n" + QByteArray("1 1 2 2\n").repeated(2)
                              + QByteArray("3 3 4 4\n").repeated(2),
             "gegeven cijfers botsen in rij 2, kolom 2"},
            {"kort.txt", "4 4\n0 0 0 0\n0 0 0 0\n\n0 0 x 0\n", "tekstvorm beschadigd in regel 5: geen getal in de gegeven cijfers: \"x\""},
            // One byte past the command line's limit, as far as the window reads.
            {"lang.txt", padded("4 4\n" + QByteArray("0 0 0 0\n").repeated(4) + QByteArray("1 1 2 2\n").repeated(2)
                                + QByteArray("3 3 4 4\n").repeated(2)),
             "tekstvorm beschadigd in regel 10: tekst te lang: meer dan 393216 tekens"},
            {"notities.txt", "boodschappen: brood, kaas\n", "foute filename"},
            // Its name makes it a picture, and one cut off in its header is
            // a damaged one.
            {"plaatje.png", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11),
             "foto niet gelezen: plaatje.png: de afbeelding kon niet gelezen worden (beschadigd of onvolledig)"},
            {"niets", "", "foute filename"},
            // A file that holds a link is read as the link.
            {"stuk.txt", "https://puzz.link/p?suguru/5/5/cih4Z\n", "link beschadigd: teken 'Z' in de muren"},
        };
        for (const auto& c : cases) {
            const Position before = Position::take();
            writeFile(inDir(QString::fromLatin1(c.name)), c.content);
            open(inDir(QString::fromLatin1(c.name)));
            QCOMPARE(message(), QString::fromUtf8(c.text));
            QVERIFY2(Position::take() == before, c.name);
        }
    }

    // The text written is givens, groups and, once solved, the solution; it
    // opens again as the same puzzle.
    void savedTextFormOpensAsTheSamePuzzle()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        const auto puzzle = givensAndGroups();
        dialogs.answers.push_back(inDir(QStringLiteral("spel")));
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(message(), QStringLiteral("opgeslagen als tekstvorm: spel.txt"));
        const auto read = solver::readText(readFile(inDir(QStringLiteral("spel.txt"))).toStdString());
        QVERIFY(read.ok);
        QVERIFY(read.puzzle.solution.empty());

        unit1::modeCommand(window(), unit1::cmdGrid);
        resize(7, 5);
        open(inDir(QStringLiteral("spel.txt")));
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        QVERIFY(givensAndGroups() == puzzle);

        while (state().puzzle.gameMode == unit1::modePlay)
            pressHint();
        dialogs.answers.push_back(inDir(QStringLiteral("opgelost.txt")));
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const auto solved = solver::readText(readFile(inDir(QStringLiteral("opgelost.txt"))).toStdString());
        QVERIFY(solved.ok);
        const auto expected = parsed(singlesPuzzle);
        for (int c = 1; c <= 16; ++c)
            QCOMPARE(int(solved.puzzle.solution[c - 1]), int(expected.solution[c - 1]));
    }

    // Grid mode has no groups yet, and a puzzle-file prefix would make the
    // text unreadable by "open": both are refused without writing.
    void textSaveRefusals()
    {
        dialogs.answers.push_back(inDir(QStringLiteral("rooster.txt")));
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(message(), QStringLiteral("tekstvorm: maak eerst de groepen (klik cijfers)"));
        QVERIFY(enterPuzzle(singlesPuzzle));
        dialogs.answers.clear();
        dialogs.answers.push_back(inDir(QStringLiteral("brox_spel.txt")));
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(message(),
                 QStringLiteral("tekstvorm niet opgeslagen: namen met brox_ of brok_ vooraan zijn voor puzzelbestanden"));
        QVERIFY(QDir(dir->path()).isEmpty());
    }

    // An existing file is replaced only when the user agrees; declining
    // opens the dialog again on the name chosen, and its cancel writes
    // nothing.
    void textSaveAsksBeforeReplacingAFile()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        const QString path = inDir(QStringLiteral("lijst.txt"));
        writeFile(path, "boodschappen\n");
        std::vector<QString> asked;
        bool agree = false;
        form->seams.replaceQuestion = [&](QWidget*, const QString& file) {
            asked.push_back(file);
            return agree;
        };
        dialogs.answers = {inDir(QStringLiteral("lijst")), std::nullopt};
        dialogs.offered.clear();
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(asked, std::vector<QString>{path});
        QCOMPARE(dialogs.offered.back(), inDir(QStringLiteral("lijst")));
        QCOMPARE(readFile(path), QByteArray("boodschappen\n"));

        agree = true;
        dialogs.answers = {inDir(QStringLiteral("lijst"))};
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(message(), QStringLiteral("opgeslagen als tekstvorm: lijst.txt"));
        QVERIFY(solver::readText(readFile(path).toStdString()).ok);
    }

    // On a full disk the text form is not saved, the earlier file stays
    // whole and the message names the file and the reason.
    void fullDiskKeepsTheEarlierTextFile()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        const QString path = inDir(QStringLiteral("keep.txt"));
        writeFile(path, "eerder\n");
        const FullDisk full;
        form->seams.replaceQuestion = [](QWidget*, const QString&) { return true; };
        dialogs.answers.push_back(path);
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(message(), QStringLiteral("tekstvorm niet opgeslagen: ") + QDir::toNativeSeparators(path)
                                + QStringLiteral(": schrijffout: schijf vol"));
        QCOMPARE(readFile(path), QByteArray("eerder\n"));
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("keep.txt")});
    }

    // Copy gives the text form and the board as shown in its frame; paste of that text
    // brings the puzzle back, and other text is refused.
    void copyAndPaste()
    {
        QVERIFY(enterPuzzle(onlyPlacePuzzle));
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        unit1::selectCell(window(), 0);
        const auto puzzle = givensAndGroups();
        const QImage shown = windowImage().copy(form->PaintBox1->geometry().adjusted(-1, -1, 1, 1));
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(message(), QStringLiteral("puzzel gekopieerd"));
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        const auto read = solver::readText(copied->text().toStdString());
        QVERIFY(read.ok);
        QCOMPARE(qvariant_cast<QImage>(copied->imageData()).convertToFormat(QImage::Format_RGB32),
                 shown.convertToFormat(QImage::Format_RGB32));

        QVERIFY(enterPuzzle(singlesPuzzle));
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(givensAndGroups() == puzzle);
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper"));

        QApplication::clipboard()->setText(QStringLiteral("dit is geen puzzel"));
        const Position before = Position::take();
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(message(), QStringLiteral("geen puzzel in tekstvorm op het klembord"));
        QVERIFY(Position::take() == before);
    }

    // The clipboard's owner may answer once and then be gone: paste and drop
    // take the list of files once and work on that.
    void clipboardAskedOnceForItsFiles()
    {
        writeFile(inDir(QStringLiteral("eenmaal.txt")), bytesOf(onlyPlacePuzzle));
        const QUrl url = QUrl::fromLocalFile(inDir(QStringLiteral("eenmaal.txt")));
        QApplication::clipboard()->setMimeData(new AnswersOnce(url));
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:eenmaal.txt"));

        QVERIFY(enterPuzzle(singlesPuzzle));
        // Each drag event asks anew; the drop itself asks once.
        QMimeData plain;
        plain.setUrls({url});
        QDragEnterEvent enter(QPoint(400, 40), Qt::CopyAction, &plain, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        AnswersOnce dropped(url);
        QDropEvent drop(QPoint(400, 40), Qt::CopyAction, &dropped, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:eenmaal.txt"));
    }

    // A link of the web player opens by paste and by drop as the text form
    // does; a damaged one names its fault and keeps the position; the
    // puzzle's own link goes to the clipboard and comes back the same.
    void linksOpenAndCopy()
    {
        const QString example = QStringLiteral("https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2g");
        QApplication::clipboard()->setText(example);
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(state().puzzle.board.gridWidth, 5);
        QCOMPARE(int(state().puzzle.board.cells[9].digit), 3);
        QCOMPARE(int(state().puzzle.board.cells[9].origin), 1);
        QVERIFY(state().puzzle.gameMode == unit1::modePlay || state().puzzle.gameMode == unit1::modeDigits);
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(message(), QStringLiteral("link gekopieerd"));
        QCOMPARE(QApplication::clipboard()->text(), example);

        QVERIFY(enterPuzzle(singlesPuzzle));
        unit1::settleChange(window());
        const Position before = Position::take();
        QApplication::clipboard()->setText(QStringLiteral("https://puzz.link/p?suguru/5/5/cih4Z"));
        QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(message(), QStringLiteral("link beschadigd: teken 'Z' in de muren"));
        QVERIFY(Position::take() == before);

        QMimeData dragged;
        dragged.setUrls({QUrl(example)});
        QDragEnterEvent enter(QPoint(400, 40), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPoint(400, 40), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(state().puzzle.board.gridWidth, 5);

        // A text file that holds only a link opens as that link.
        QVERIFY(enterPuzzle(singlesPuzzle));
        writeFile(inDir(QStringLiteral("link.txt")), example.toUtf8() + "\n");
        open(inDir(QStringLiteral("link.txt")));
        QCOMPARE(state().puzzle.board.gridWidth, 5);
        QCOMPARE(int(state().puzzle.board.cells[9].digit), 3);
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:link.txt"));
    }

    // A file list that names a pipe or a device is refused as the command
    // line refuses it, by the name, and nothing is read from it.
    void pastedPipeOrDeviceIsNoRegularFile()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        unit1::settleChange(window());
        const QString pipe = inDir(QStringLiteral("pijp.txt"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        for (const QString& odd : {pipe, QStringLiteral("/dev/null")}) {
            const Position before = Position::take();
            auto* data = new QMimeData;
            data->setUrls({QUrl::fromLocalFile(odd)});
            QApplication::clipboard()->setMimeData(data);
            QTest::keyClick(form.get(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(message(),
                     QFileInfo(odd).fileName() + QStringLiteral(": is geen gewoon bestand (een pipe, apparaat of socket)"));
            QVERIFY(Position::take() == before);
        }
    }

    // A dragged file is taken, and dropping it opens it as "open" does.
    void droppedFileOpens()
    {
        writeFile(inDir(QStringLiteral("gesleept.txt")), bytesOf(onlyPlacePuzzle));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(inDir(QStringLiteral("gesleept.txt")))});
        const QPoint at(400, 40);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(form->windowTitle(), QStringLiteral("brokkel-helper:gesleept.txt"));
        QCOMPARE(state().puzzle.gameMode, unit1::modePlay);

        QMimeData text;
        text.setText(QStringLiteral("4 4"));
        QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &refused);
        QVERIFY(!refused.isAccepted());
    }
};

static Register<PuzzleTransferTests> registerPuzzleTransferTests;

#include "puzzle_transfer_tests.moc"
