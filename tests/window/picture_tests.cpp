// Pictures of the board: the exported PNG pixel for pixel as shown, a valid
// SVG, the printed puzzle on a PDF printer, and a picture with the solution.
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/play/mode_display.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/check_report.h"
#include "Unit1/files/board_picture.h"
#include "Unit1/history/puzzle_replace.h"
#include "Unit1/window_state.h"
#include "platform/command_dialogs.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QSvgRenderer>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace window_test;
using unit1::TForm1;

class PictureTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> dir;

    void exportTo(const QString& name, bool candidates)
    {
        form->seams.exportAsker = [=, this](QWidget*, const platform::ExportChoice&) {
            return std::optional<platform::ExportChoice>({dir->filePath(name), candidates});
        };
        QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
    }

    // A position with givens, played digits, candidates and a red circle.
    void playSome()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        QTest::mouseClick(form->CheckBox1, Qt::LeftButton);
        pressHint();
        pressHint();
        unit1::circleCells(window(), {2});
        unit1::selectCell(window(), 0);
    }

private slots:
    void init()
    {
        form = freshWindow();
        QVERIFY(activate(*form));
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
    }
    void cleanup()
    {
        form.reset();
    }

    // With candidates as on screen the PNG is the board's pixels within the
    // frame the screen draws around it; without them it differs exactly
    // where candidates are drawn.
    void exportedPngIsTheBoardAsDrawn()
    {
        playSome();
        QVERIFY(state().puzzle.board.cells[10].digit != 0);
        const QImage shown = windowImage().copy(form->PaintBox1->geometry().adjusted(-1, -1, 1, 1));
        exportTo(QStringLiteral("bord.png"), true);
        QCOMPARE(message(), QStringLiteral("afbeelding opgeslagen: bord.png"));
        QCOMPARE(QImage(dir->filePath(QStringLiteral("bord.png"))).convertToFormat(QImage::Format_RGB32), shown);

        exportTo(QStringLiteral("zonder"), false);
        const QImage bare(dir->filePath(QStringLiteral("zonder.png")));
        QCOMPARE(bare.size(), shown.size());
        QCOMPARE(countColour(bare, wholeBoard(bare), gray), 0);
        QVERIFY(countColour(shown, wholeBoard(shown), gray) > 0);
        QCOMPARE(countColour(bare, wholeBoard(bare), maroon), countColour(shown, wholeBoard(shown), maroon));
        QCOMPARE(countColour(bare, wholeBoard(bare), red), countColour(shown, wholeBoard(shown), red));
    }

    // Every wall run is drawn whole, so a drawing scaled up shows no seam or
    // grey edge along it: four 2 x 2 groups give the frame's four sides and
    // the two walls across the middle, each one path, black all along.
    void svgWallsAreWholeRuns()
    {
        QVERIFY(enterPuzzle(singlesPuzzle));
        exportTo(QStringLiteral("muren.svg"), false);
        const QByteArray text = readFile(dir->filePath(QStringLiteral("muren.svg")));
        QCOMPARE(int(text.count("<path")), 6);
        QSvgRenderer svg(text);
        QImage big(1930, 1930, QImage::Format_RGB32);
        big.fill(Qt::white);
        QPainter painter(&big);
        svg.render(&painter);
        painter.end();
        for (int along = 5; along < 1925; ++along) {
            QVERIFY2(qGray(big.pixel(965, along)) < 16, qPrintable(QString::number(along)));
            QVERIFY2(qGray(big.pixel(along, 965)) < 16, qPrintable(QString::number(along)));
            QVERIFY2(qGray(big.pixel(5, along)) < 16, qPrintable(QString::number(along)));
        }
    }

    // Across a row and down a column near the top left corner, the frame
    // is as dark and as thick as the wall between the groups: 3 pixels,
    // with the thin grid lines of 1 pixel between them.
    void exportedFrameIsAsThickAsTheWalls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << QStringLiteral("rand.png");
        QTest::newRow("svg") << QStringLiteral("rand.svg");
    }
    void exportedFrameIsAsThickAsTheWalls()
    {
        QFETCH(QString, name);
        QVERIFY(enterPuzzle(singlesPuzzle));
        exportTo(name, false);
        const QString path = dir->filePath(name);
        QImage picture(path);
        if (name.endsWith(QStringLiteral(".svg"))) {
            QSvgRenderer svg(path);
            picture = QImage(svg.viewBox().size(), QImage::Format_RGB32);
            picture.fill(Qt::white);
            QPainter painter(&picture);
            svg.render(&painter);
        }
        QCOMPARE(picture.size(), QSize(4 * 48 + 3, 4 * 48 + 3));
        const auto darkRuns = [&picture](bool across) {
            QList<int> runs;
            int run = 0;
            for (int at = 0; at <= picture.width(); ++at) {
                const bool dark = at < picture.width() && qGray(across ? picture.pixel(at, 5) : picture.pixel(5, at)) < 128;
                if (dark)
                    ++run;
                else if (run > 0)
                    runs << std::exchange(run, 0);
            }
            return runs;
        };
        QCOMPARE(darkRuns(true), QList<int>({3, 1, 3, 1, 3}));
        QCOMPARE(darkRuns(false), QList<int>({3, 1, 3, 1, 3}));
    }

    // A name without a file part (one ending in a slash) is refused;
    // nothing, not even a hidden ".png", is written into the folder.
    void exportToAFolderIsRefused()
    {
        QVERIFY(QDir(dir->path()).mkpath(QStringLiteral("werk")));
        for (const QString& name : {QStringLiteral("werk/"), QStringLiteral("werk/.")}) {
            exportTo(name, false);
            QCOMPARE(message(), QStringLiteral("afbeelding niet opgeslagen: geef een bestandsnaam, geen map"));
            QVERIFY(QDir(dir->filePath(QStringLiteral("werk")))
                        .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        }
    }

    // The SVG is a drawing of the board's size holding every digit shown.
    void exportedSvgIsValid()
    {
        playSome();
        exportTo(QStringLiteral("bord.svg"), false);
        QSvgRenderer svg(dir->filePath(QStringLiteral("bord.svg")));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, 4 * 48 + 3, 4 * 48 + 3));
        QFile file(dir->filePath(QStringLiteral("bord.svg")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        int digits = 0;
        for (int c = 1; c <= 16; ++c)
            digits += state().puzzle.board.cells[c].digit != 0;
        QCOMPARE(int(text.count(">1<") + text.count(">2<") + text.count(">3<") + text.count(">4<")), digits);
    }

    // Print and export propose the puzzle's name without the caption's
    // changed mark; the export proposes it in the folder of the last one.
    void printAndExportProposeThePuzzlesName()
    {
        QString docName, exportPath;
        form->seams.printAsker = [&docName](QWidget*, QPrinter& printer) {
            docName = printer.docName();
            return std::optional<bool>();
        };
        form->seams.exportAsker = [&exportPath](QWidget*, const platform::ExportChoice& start) {
            exportPath = start.path;
            return std::optional<platform::ExportChoice>();
        };
        const auto ask = [this] {
            QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
            QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
        };
        playSome();
        ask();
        QCOMPARE(docName, QStringLiteral("brokkel-helper"));
        QCOMPARE(QFileInfo(exportPath).completeBaseName(), QStringLiteral("brokkel-helper"));

        const QString text = dir->filePath(QStringLiteral("krant 12.txt"));
        writeFile(text, QByteArray(singlesPuzzle.data(), qsizetype(singlesPuzzle.size())));
        QVERIFY(unit1::openPuzzleFile(window(), text, true));
        unit1::selectCell(window(), 1);
        QTest::keyClick(form.get(), Qt::Key_3);
        QCoreApplication::processEvents();
        QCOMPARE(int(state().puzzle.board.cells[1].digit), 3);
        QVERIFY2(form->windowTitle().contains(QLatin1Char('*')), qPrintable(form->windowTitle()));
        ask();
        QCOMPARE(docName, QStringLiteral("krant 12"));
        QCOMPARE(QFileInfo(exportPath).completeBaseName(), QStringLiteral("krant 12"));
    }

    // On a full disk an export or a print to PDF writes nothing: the earlier
    // file stays whole and the message names the file and the reason.
    void fullDiskKeepsTheEarlierPicture()
    {
        playSome();
        for (const QString& name : {QStringLiteral("bord.png"), QStringLiteral("bord.svg"), QStringLiteral("bord.pdf")}) {
            const QString path = dir->filePath(name);
            writeFile(path, "eerder");
            {
                const FullDisk full;
                if (name.endsWith(QStringLiteral(".pdf"))) {
                    form->seams.printAsker = [path](QWidget*, QPrinter& printer) {
                        printer.setOutputFormat(QPrinter::PdfFormat);
                        printer.setOutputFileName(path);
                        return std::optional<bool>(false);
                    };
                    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
                } else {
                    exportTo(name, false);
                }
            }
            const QString said = name.endsWith(QStringLiteral(".pdf")) ? QStringLiteral("afdrukken mislukt: ")
                                                                       : QStringLiteral("afbeelding niet opgeslagen: ");
            QCOMPARE(message(), said + QDir::toNativeSeparators(path) + QStringLiteral(": schrijffout: schijf vol"));
            QCOMPARE(readFile(path), QByteArray("eerder"));
        }
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
    }

    // A print goes to the PDF printer the dialog set up.
    void printWritesAPdf()
    {
        playSome();
        const QString pdf = dir->filePath(QStringLiteral("puzzel.pdf"));
        form->seams.printAsker = [pdf](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return std::optional<bool>(true);
        };
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(message(), QStringLiteral("puzzel afgedrukt"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
        QVERIFY(file.size() > 1000);
    }

    // The printed picture: givens in their colour, played digits and
    // candidates left out, or the solution in every other cell.
    void printedPictureShowsGivensOrTheSolution()
    {
        playSome();
        unit1::BoardPicture puzzleOnly;
        puzzleOnly.playedDigits = false;
        puzzleOnly.marks = false;
        const QImage blank = unit1::boardImage(window(), puzzleOnly);
        const auto puzzle = parsed(singlesPuzzle);
        unit1::BoardPicture solved = puzzleOnly;
        for (int c = 1; c <= 16; ++c)
            solved.solution.push_back(static_cast<byte>(int(puzzle.solution[c - 1])));
        const QImage full = unit1::boardImage(window(), solved);
        for (byte c = 1; c <= 16; ++c) {
            const Box inner = cellBox(c, 6, 42);
            const bool given = int(puzzle.givens[c - 1]) != 0;
            QCOMPARE(countColour(blank, inner, maroon) > 0, given);
            QCOMPARE(countColour(blank, inner, black), 0);
            QCOMPARE(countColour(full, inner, black) > 0, !given);
        }
        QCOMPARE(countColour(blank, wholeBoard(blank), red), 0);
    }
};

static Register<PictureTests> registerPictureTests;

#include "picture_tests.moc"
