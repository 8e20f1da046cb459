// "Boekje maken...": a booklet of new puzzles made off the window's thread
// with a progress bar that can cancel, or of the puzzles of chosen files,
// printed or written as a PDF file.
#include "Unit1/files/booklet_command.h"

#include "Unit1/TForm1.h"
#include "Unit1/files/file_writing.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/setter/new_puzzle_command.h"
#include "booklet/booklet.h"
#include "booklet/layout.h"
#include "booklet/paint.h"
#include "platform/booklet_dialog.h"
#include "puzzle_files/puzzle_files.h"
#include "solver/level_names.h"
#include "translations/texts.h"

#include <QFile>
#include <QFutureWatcher>
#include <QPointer>
#include <QPrinter>
#include <QProgressDialog>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>

namespace unit1 {

// A booklet under way; the worker shares only its options and this flag.
struct BookletRun {
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    QPointer<QProgressDialog> progress;
    QPointer<QFutureWatcher<booklet::MadeBooklet>> watcher;

    // A booklet the window no longer waits for stops.
    ~BookletRun() { *cancel = true; }
};

namespace {

constexpr int levelCount = static_cast<int>(std::size(solver::levelNames));

// Prints the booklet, or writes it whole as a PDF file when the printer
// was set to one; says how it went.
void printBooklet(TForm1& form, const booklet::Booklet& made, const QString& seedNote)
{
    if (!form.state.booklet.printer)
        form.state.booklet.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *form.state.booklet.printer;
    printer.setDocName(made.title.isEmpty() ? Texts::tr("boekje") : made.title);
    printer.setPageLayout(booklet::bookletPageLayout());
    if (!form.seams.bookletPrinterAsker(&form, printer)) {
        setMsg(form, Texts::tr("boekje niet afgedrukt"));
        return;
    }
    const int pages = booklet::pageCount(int(made.puzzles.size()), made.perPage);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QByteArray pdf = booklet::bookletPdf(made);
        if (pdf.isEmpty()) {
            setMsg(form, Texts::tr("boekje niet afgedrukt"));
            return;
        }
        if (const QString failure = writeWholeFile(printer.outputFileName(), pdf); !failure.isEmpty()) {
            setMsg(form, Texts::tr("boekje niet opgeslagen: %1").arg(failure));
            return;
        }
    } else if (!booklet::paintBooklet(printer, printer.resolution(), made)) {
        setMsg(form, Texts::tr("boekje niet afgedrukt"));
        return;
    }
    setMsg(form,
           Texts::tr("boekje afgedrukt: %1 op %2")
                   .arg(translatedCount(made.puzzles.size(), QT_TRANSLATE_NOOP("brokkel", "puzzel"),
                                        QT_TRANSLATE_NOOP("brokkel", "puzzels")),
                        translatedCount(static_cast<unsigned long long>(pages), QT_TRANSLATE_NOOP("brokkel", "bladzijde"),
                                        QT_TRANSLATE_NOOP("brokkel", "bladzijden"))) +
               seedNote);
}

void endMaking(TForm1& form)
{
    BookletState& booklet = form.state.booklet;
    if (booklet.making->watcher) {
        booklet.making->watcher->disconnect();
        booklet.making->watcher->deleteLater();
    }
    if (booklet.making->progress) {
        booklet.making->progress->hide();
        booklet.making->progress->deleteLater();
    }
    booklet.making.reset();
}

// The puzzles of the files, each read as the command line reads it; the
// first that cannot be read is named and nothing is made.
std::optional<std::vector<booklet::NamedPuzzle>> readFiles(TForm1& form, const QStringList& files)
{
    std::vector<booklet::NamedPuzzle> puzzles;
    for (const QString& file : files) {
        booklet::NamedPuzzle named;
        named.name = QFile::encodeName(file).toStdString();
        texts::MarkedText error;
        if (!puzzle_files::readPuzzle(named.name, named.puzzle, error)) {
            setMsg(form, Texts::tr("boekje niet gemaakt: %1").arg(translated(error)));
            return std::nullopt;
        }
        puzzles.push_back(std::move(named));
    }
    return puzzles;
}

}  // namespace

// Options go through the booklet's own checks; generation and solving run
// off the window's thread, the progress window cancels.
void makeBookletCommand(TForm1& form)
{
    if (form.state.booklet.making)
        return;
    platform::BookletChoice start = form.state.booklet.lastChoice;
    start.seed.reset();
    const auto choice = form.seams.bookletAsker(&form, start, levelNames());
    if (!choice)
        return;
    form.state.booklet.lastChoice = *choice;
    std::function<booklet::MadeBooklet()> work;
    QString seedNote;
    if (!choice->files.isEmpty()) {
        const auto puzzles = readFiles(form, choice->files);
        if (!puzzles)
            return;
        form.state.booklet.making = std::make_shared<BookletRun>();
        work = [puzzles = *puzzles, title = choice->title, perPage = choice->perPage] {
            return booklet::bookletFromPuzzles(puzzles, title, perPage);
        };
    } else {
        booklet::BookletOptions options;
        options.count = choice->count;
        options.width = choice->width;
        options.height = choice->height;
        options.largestGroup = choice->largestGroup;
        options.lowest = solver::levelNames[std::clamp(choice->lowest, 0, levelCount - 1)].level;
        options.highest = solver::levelNames[std::clamp(choice->highest, 0, levelCount - 1)].level;
        options.perPage = choice->perPage;
        options.title = choice->title;
        options.seed = choice->seed ? *choice->seed : QRandomGenerator::global()->bounded(1000000000u);
        seedNote = Texts::tr(" (seed %1)").arg(options.seed);
        if (const texts::MarkedText problem = booklet::optionsText(options); !problem.empty()) {
            setMsg(form, Texts::tr("boekje niet gemaakt: %1").arg(translated(problem)));
            return;
        }
        form.state.booklet.making = std::make_shared<BookletRun>();
        // Each puzzle made moves the bar; solving chosen files shows it busy.
        const QPointer<QProgressDialog> shown =
            new QProgressDialog(Texts::tr("Boekje wordt gemaakt..."), Texts::tr("Annuleren"), 0, options.count, &form);
        form.state.booklet.making->progress = shown;
        work = [options, flag = form.state.booklet.making->cancel, shown] {
            return booklet::makeBooklet(options, flag.get(), [shown](int made, int) {
                QMetaObject::invokeMethod(
                    shown, [shown, made] { if (shown) shown->setValue(made); }, Qt::QueuedConnection);
            });
        };
    }
    BookletRun& run = *form.state.booklet.making;
    if (!run.progress)
        run.progress = new QProgressDialog(Texts::tr("Boekje wordt gemaakt..."), Texts::tr("Annuleren"), 0, 0, &form);
    run.progress->setWindowTitle(Texts::tr("Boekje maken"));
    run.progress->setWindowModality(Qt::WindowModal);
    run.progress->setMinimumDuration(300);
    run.progress->setValue(0);
    QObject::connect(run.progress, &QProgressDialog::canceled, run.progress, [&form] {
        if (!form.state.booklet.making)
            return;
        *form.state.booklet.making->cancel = true;
        endMaking(form);
        setMsg(form, Texts::tr("boekje geannuleerd"));
    });
    auto* watcher = new QFutureWatcher<booklet::MadeBooklet>(&form);
    run.watcher = watcher;
    QObject::connect(watcher, &QFutureWatcherBase::finished, &form, [watcher, seedNote, &form] {
        const booklet::MadeBooklet made = watcher->result();
        endMaking(form);
        if (!made.ok) {
            setMsg(form, Texts::tr("boekje niet gemaakt: %1").arg(translated(made.reason)) + seedNote);
            return;
        }
        printBooklet(form, made.booklet, seedNote);
    });
    // The task holds the cancel flag it reads for as long as it runs.
    watcher->setFuture(QtConcurrent::run([work, flag = run.cancel] { return work(); }));
}

bool bookletRunning(TForm1& form)
{
    return form.state.booklet.making != nullptr;
}

}  // namespace unit1
