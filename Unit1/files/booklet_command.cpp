// "Boekje maken...": a booklet of new puzzles made off the window's thread
// with a progress bar that can cancel, or of the puzzles of chosen files,
// printed or written as a PDF file.
#include "Unit1/commands/window_commands.h"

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

namespace {

constexpr int levelCount = static_cast<int>(std::size(solver::levelNames));

// The choice of the last booklet, offered again (without its seed).
platform::BookletChoice lastChoice;
// One printer while the window lives, so the printer or file chosen is
// offered again.
std::unique_ptr<QPrinter> bookletPrinter;

// A booklet under way; the worker shares only its options and this flag.
struct Making {
    std::shared_ptr<std::atomic<bool>> cancel = std::make_shared<std::atomic<bool>>(false);
    QPointer<QProgressDialog> progress;
    QPointer<QFutureWatcher<booklet::MadeBooklet>> watcher;
};
std::unique_ptr<Making> making;

// Prints the booklet, or writes it whole as a PDF file when the printer
// was set to one; says how it went.
void printBooklet(const booklet::Booklet& made, const QString& seedNote)
{
    if (!bookletPrinter) {
        bookletPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QObject::connect(Form1, &QObject::destroyed, [] { bookletPrinter.reset(); });
    }
    QPrinter& printer = *bookletPrinter;
    printer.setDocName(made.title.isEmpty() ? Texts::tr("boekje") : made.title);
    printer.setPageLayout(booklet::bookletPageLayout());
    if (!platform::bookletPrinterAsker()(Form1, printer)) {
        setMsg(Texts::tr("boekje niet afgedrukt"));
        return;
    }
    const int pages = booklet::pageCount(int(made.puzzles.size()), made.perPage);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QByteArray pdf = booklet::bookletPdf(made);
        if (pdf.isEmpty()) {
            setMsg(Texts::tr("boekje niet afgedrukt"));
            return;
        }
        if (const QString failure = writeWholeFile(printer.outputFileName(), pdf); !failure.isEmpty()) {
            setMsg(Texts::tr("boekje niet opgeslagen: %1").arg(failure));
            return;
        }
    } else if (!booklet::paintBooklet(printer, printer.resolution(), made)) {
        setMsg(Texts::tr("boekje niet afgedrukt"));
        return;
    }
    setMsg(Texts::tr("boekje afgedrukt: %1 puzzels op %2 bladzijden").arg(made.puzzles.size()).arg(pages)
           + seedNote);
}

void endMaking()
{
    if (making->watcher) {
        making->watcher->disconnect();
        making->watcher->deleteLater();
    }
    if (making->progress) {
        making->progress->hide();
        making->progress->deleteLater();
    }
    making.reset();
}

// The puzzles of the files, each read as the command line reads it; the
// first that cannot be read is named and nothing is made.
std::optional<std::vector<booklet::NamedPuzzle>> readFiles(const QStringList& files)
{
    std::vector<booklet::NamedPuzzle> puzzles;
    for (const QString& file : files) {
        booklet::NamedPuzzle named;
        named.name = QFile::encodeName(file).toStdString();
        texts::MarkedText error;
        if (!puzzle_files::readPuzzle(named.name, named.puzzle, error)) {
            setMsg(Texts::tr("boekje niet gemaakt: %1").arg(translated(error)));
            return std::nullopt;
        }
        puzzles.push_back(std::move(named));
    }
    return puzzles;
}

}  // namespace

// Options go through the booklet's own checks; generation and solving run
// off the window's thread, the progress window cancels.
void makeBookletCommand()
{
    if (making)
        return;
    platform::BookletChoice start = lastChoice;
    start.seed.reset();
    const auto choice = platform::bookletAsker()(Form1, start, levelNames());
    if (!choice)
        return;
    lastChoice = *choice;
    std::function<booklet::MadeBooklet()> work;
    QString seedNote;
    if (!choice->files.isEmpty()) {
        const auto puzzles = readFiles(choice->files);
        if (!puzzles)
            return;
        making = std::make_unique<Making>();
        work = [puzzles = *puzzles, title = choice->title, perPage = choice->perPage] {
            return booklet::bookletFromPuzzles(puzzles, title, perPage);
        };
    } else {
        booklet::BookletOptions options;
        options.count = choice->count;
        options.width = choice->width;
        options.height = choice->height;
        options.lowest = solver::levelNames[std::clamp(choice->lowest, 0, levelCount - 1)].level;
        options.highest = solver::levelNames[std::clamp(choice->highest, 0, levelCount - 1)].level;
        options.perPage = choice->perPage;
        options.title = choice->title;
        options.seed = choice->seed ? *choice->seed : QRandomGenerator::global()->bounded(1000000000u);
        seedNote = Texts::tr(" (seed %1)").arg(options.seed);
        if (const texts::MarkedText problem = booklet::optionsText(options); !problem.empty()) {
            setMsg(Texts::tr("boekje niet gemaakt: %1").arg(translated(problem)));
            return;
        }
        making = std::make_unique<Making>();
        // Each puzzle made moves the bar; solving chosen files shows it busy.
        making->progress = new QProgressDialog(Texts::tr("Boekje wordt gemaakt..."),
                                               Texts::tr("Annuleren"), 0, options.count, Form1);
        const QPointer<QProgressDialog> shown(making->progress);
        work = [options, flag = making->cancel, shown] {
            return booklet::makeBooklet(options, flag.get(), [shown](int made, int) {
                QMetaObject::invokeMethod(
                    shown, [shown, made] { if (shown) shown->setValue(made); }, Qt::QueuedConnection);
            });
        };
    }
    if (!making->progress)
        making->progress =
            new QProgressDialog(Texts::tr("Boekje wordt gemaakt..."), Texts::tr("Annuleren"), 0, 0, Form1);
    making->progress->setWindowTitle(Texts::tr("Boekje maken"));
    making->progress->setWindowModality(Qt::WindowModal);
    making->progress->setMinimumDuration(300);
    making->progress->setValue(0);
    QObject::connect(making->progress, &QProgressDialog::canceled, making->progress, [] {
        if (!making)
            return;
        *making->cancel = true;
        endMaking();
        setMsg(Texts::tr("boekje geannuleerd"));
    });
    auto* watcher = new QFutureWatcher<booklet::MadeBooklet>(Form1);
    making->watcher = watcher;
    QObject::connect(watcher, &QFutureWatcherBase::finished, Form1, [watcher, seedNote] {
        const booklet::MadeBooklet made = watcher->result();
        endMaking();
        if (!made.ok) {
            setMsg(Texts::tr("boekje niet gemaakt: %1").arg(translated(made.reason)) + seedNote);
            return;
        }
        printBooklet(made.booklet, seedNote);
    });
    // The task holds the cancel flag it reads for as long as it runs.
    watcher->setFuture(QtConcurrent::run([work, flag = making->cancel] { return work(); }));
}

bool bookletRunning()
{
    return making != nullptr;
}

void installBookletCleanup()
{
    QObject::connect(Form1, &QObject::destroyed, [] {
        if (making) {
            *making->cancel = true;
            making.reset();
        }
    });
}

}  // namespace unit1
