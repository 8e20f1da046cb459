// Export of the board as PNG or SVG, and printing the puzzle.
#include "Unit1/commands/window_commands.h"

#include "Unit1/TForm1.h"
#include "Unit1/files/board_picture.h"
#include "Unit1/files/file_writing.h"
#include "Unit1/play/known_solution.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "platform/command_dialogs.h"
#include "translations/texts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <memory>

namespace unit1 {

namespace {

// The choice of the last export, offered again.
platform::ExportChoice lastExport;

// The digits of the one solution, or nothing when the givens have none or
// several, or the solver's budget ran out first: the window waits for the
// answer. A solved position is its own solution.
std::optional<std::vector<byte>> solutionDigits()
{
    const int n = game_unit::cellCount(board);
    std::vector<byte> digits;
    if (gameMode == modeSolved) {
        for (int c = 1; c <= n; ++c)
            digits.push_back(board.cells[c].digit);
        return digits;
    }
    if (gameMode == modeGrid)
        return std::nullopt;
    const SolutionDigits* solution = uniqueSolution(board);
    if (solution == nullptr)
        return std::nullopt;
    return std::vector<byte>(solution->begin() + 1, solution->begin() + 1 + n);
}

// One printer while the window lives, so that the choices made in the
// print dialog (the printer, a file to print to) are offered again.
std::unique_ptr<QPrinter> windowPrinter;

}  // namespace

// The puzzle as a person solves it on paper: walls and givens; with the
// solution, every other cell holds its digit.
void printPuzzle()
{
    if (!windowPrinter) {
        windowPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        QObject::connect(Form1, &QObject::destroyed, [] { windowPrinter.reset(); });
    }
    QPrinter& printer = *windowPrinter;
    printer.setDocName(proposedName());
    const auto withSolution = platform::printAsker()(Form1, printer);
    if (!withSolution)
        return;
    BoardPicture shown;
    shown.playedDigits = false;
    shown.marks = false;
    QString note;
    if (*withSolution) {
        if (const auto digits = solutionDigits())
            shown.solution = *digits;
        else
            note = Texts::tr(" zonder oplossing: de puzzel heeft er geen eenduidige");
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // A PDF file is made whole in memory and written as any other file,
        // so a full disk keeps an earlier file and is named.
        QByteArray pdf;
        if (!printPdf(printer, shown, pdf)) {
            setMsg(Texts::tr("afdrukken mislukt"));
            return;
        }
        if (const QString failure = writeWholeFile(printer.outputFileName(), pdf); !failure.isEmpty()) {
            setMsg(Texts::tr("afdrukken mislukt: %1").arg(failure));
            return;
        }
    } else if (!printBoard(printer, printer.resolution(), shown)) {
        setMsg(Texts::tr("afdrukken mislukt"));
        return;
    }
    setMsg(Texts::tr("puzzel afgedrukt%1").arg(note));
}

// A name ending in ".svg" gets a drawing, any other a PNG image; a name
// without a suffix gets ".png".
void exportPicture()
{
    // The puzzle's name is proposed in the folder and with the kind of the
    // last export, so typing a name replaces the name alone.
    platform::ExportChoice start = lastExport;
    if (start.path.isEmpty())
        start.candidates = Form1->CheckBox1->isChecked();
    const QFileInfo last(lastExport.path);
    const QDir folder = lastExport.path.isEmpty() ? QDir::home() : last.dir();
    const QString suffix = last.suffix().isEmpty() ? QStringLiteral("png") : last.suffix();
    start.path = folder.filePath(proposedName() + QLatin1Char('.') + suffix);
    const auto choice = platform::exportAsker()(Form1, start);
    if (!choice)
        return;
    lastExport = *choice;
    QString path = choice->path;
    if (!namesAFile(path)) {
        setMsg(Texts::tr("afbeelding niet opgeslagen: geef een bestandsnaam, geen map"));
        return;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    BoardPicture shown;
    shown.candidates = choice->candidates;
    QByteArray bytes;
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        bytes = boardSvg(shown);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        boardImage(shown).save(&buffer, "PNG");
    }
    if (const QString failure = writeWholeFile(path, bytes); !failure.isEmpty()) {
        setMsg(Texts::tr("afbeelding niet opgeslagen: %1").arg(failure));
        return;
    }
    lastExport.path = path;
    setMsg(Texts::tr("afbeelding opgeslagen: %1").arg(QFileInfo(path).fileName()));
}

}  // namespace unit1
