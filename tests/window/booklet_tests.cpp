// "Boekje maken...": new puzzles made off the window's thread and written as
// a PDF file, a cancel that makes nothing, and the puzzles of chosen files.
#include "hint_play.h"
#include "window_fixture.h"

#include "Unit1/files/booklet_command.h"
#include "Unit1/window_state.h"
#include "platform/booklet_dialog.h"

#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace window_test;
using unit1::TForm1;

class BookletTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    std::unique_ptr<QTemporaryDir> dir;

    // The options dialog answers `choice`; the printer is a PDF file.
    void answer(const platform::BookletChoice& choice, const QString& pdf)
    {
        form->seams.bookletAsker = [choice](QWidget*, const platform::BookletChoice&, const QStringList&) {
            return std::optional<platform::BookletChoice>(choice);
        };
        form->seams.bookletPrinterAsker = [pdf](QWidget*, QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
    }

private slots:
    void init()
    {
        form = freshWindow();
        QVERIFY(activate(*form));
        dir = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        form.reset();
        QThreadPool::globalInstance()->waitForDone();
    }

    // New puzzles over a range of levels, two to a page: the window stays
    // as it was and the PDF holds the booklet; the message names its size
    // and seed.
    void newPuzzlesBecomeAPdf()
    {
        const game_unit::Board before = state().puzzle.board;
        platform::BookletChoice choice;
        choice.count = 3;
        choice.width = choice.height = 5;
        choice.lowest = 0;
        choice.highest = 1;
        choice.perPage = 2;
        choice.title = QStringLiteral("Oefenen");
        choice.seed = 7;
        const QString pdf = dir->filePath(QStringLiteral("boekje.pdf"));
        answer(choice, pdf);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!unit1::bookletRunning(window()), 60000);
        // 3 puzzles at 2 a page, then one page of solutions.
        QCOMPARE(message(), QStringLiteral("boekje afgedrukt: 3 puzzels op 3 bladzijden (seed 7)"));
        QVERIFY(readFile(pdf).startsWith("%PDF-"));
        QVERIFY(state().puzzle.board == before);
    }

    // The largest group chosen goes to the puzzles made, through the
    // booklet's own check of its range.
    void largestGroupChoiceReachesThePuzzles()
    {
        platform::BookletChoice choice;
        choice.count = 2;
        choice.width = choice.height = 7;
        choice.lowest = choice.highest = 0;
        choice.seed = 5;
        choice.largestGroup = 4;
        const QString pdf = dir->filePath(QStringLiteral("groot.pdf"));
        answer(choice, pdf);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!unit1::bookletRunning(window()));
        QCOMPARE(message(), QStringLiteral("boekje niet gemaakt: de grootste groep moet 5..9 cellen hebben"));
        QVERIFY(!QFile::exists(pdf));

        choice.largestGroup = 8;
        answer(choice, pdf);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!unit1::bookletRunning(window()), 60000);
        QCOMPARE(message(), QStringLiteral("boekje afgedrukt: 2 puzzels op 2 bladzijden (seed 5)"));
        QVERIFY(readFile(pdf).startsWith("%PDF-"));
    }

    // Annuleren stops the making: nothing is written.
    void cancelMakesNothing()
    {
        platform::BookletChoice choice;
        choice.count = 100;
        choice.width = choice.height = 15;
        choice.lowest = choice.highest = 3;
        choice.seed = 3;
        const QString pdf = dir->filePath(QStringLiteral("nooit.pdf"));
        answer(choice, pdf);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(unit1::bookletRunning(window()));
        auto* progress = form->findChild<QProgressDialog*>();
        QVERIFY(progress != nullptr);
        progress->findChild<QPushButton*>()->click();
        QVERIFY(!unit1::bookletRunning(window()));
        QCOMPARE(message(), QStringLiteral("boekje geannuleerd"));
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(!QFile::exists(pdf));
    }

    // The puzzles of chosen files, a link-free text form among them; one
    // that cannot be read is named and nothing is made.
    void puzzlesOfFiles()
    {
        const QString one = dir->filePath(QStringLiteral("een.txt"));
        const QString two = dir->filePath(QStringLiteral("twee.txt"));
        writeFile(one, QByteArray(singlesPuzzle.data(), qsizetype(singlesPuzzle.size())));
        writeFile(two, QByteArray(wholePuzzle.data(), qsizetype(wholePuzzle.size())));
        platform::BookletChoice choice;
        choice.perPage = 1;
        choice.files = {one, two};
        const QString pdf = dir->filePath(QStringLiteral("bestanden.pdf"));
        answer(choice, pdf);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!unit1::bookletRunning(window()), 60000);
        QCOMPARE(message(), QStringLiteral("boekje afgedrukt: 2 puzzels op 3 bladzijden"));
        QVERIFY(readFile(pdf).startsWith("%PDF-"));

        choice.files = {one, dir->filePath(QStringLiteral("weg.txt"))};
        answer(choice, pdf);
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!unit1::bookletRunning(window()));
        QVERIFY(message().startsWith(QStringLiteral("boekje niet gemaakt: ")));
        QVERIFY(message().contains(QStringLiteral("weg.txt")));
    }
};

static Register<BookletTests> registerBookletTests;

#include "booklet_tests.moc"
