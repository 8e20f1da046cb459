// Export of the board as PNG or SVG, and printing the puzzle.
#include "Unit1/files/picture_commands.h"

#include "Unit1/TForm1.h"
#include "Unit1/files/board_picture.h"
#include "Unit1/files/file_writing.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "platform/command_dialogs.h"
#include "puzzle_core/known_solution.h"
#include "translations/texts.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>

#include <memory>

namespace unit1 {

namespace {

// The digits of the one solution, or nothing when the givens have none or
// several, or the solver's budget ran out first: the window waits for the
// answer. A solved position is its own solution.
std::optional<std::vector<byte>> solutionDigits(TForm1& form)
{
    const int n = game_unit::cellCount(form.state.puzzle.board);
    std::vector<byte> digits;
    if (form.state.puzzle.gameMode == modeSolved) {
        for (int c = 1; c <= n; ++c)
            digits.push_back(form.state.puzzle.board.cells[c].digit);
        return digits;
    }
    if (form.state.puzzle.gameMode == modeGrid)
        return std::nullopt;
    const puzzle_core::SolutionDigits* solution = uniqueSolution(form.state.puzzle.knownSolution, form.state.puzzle.board);
    if (solution == nullptr)
        return std::nullopt;
    return std::vector<byte>(solution->begin() + 1, solution->begin() + 1 + n);
}

}  // namespace

// The puzzle as a person solves it on paper: walls and givens; with the
// solution, every other cell holds its digit.
void printPuzzle(TForm1& form)
{
    if (!form.state.windowPrinter)
        form.state.windowPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *form.state.windowPrinter;
    printer.setDocName(proposedName(form));
    const auto withSolution = form.seams.printAsker(&form, printer);
    if (!withSolution)
        return;
    BoardPicture shown;
    shown.playedDigits = false;
    shown.marks = false;
    QString note;
    if (*withSolution) {
        if (const auto digits = solutionDigits(form))
            shown.solution = *digits;
        else
            note = Texts::tr(" zonder oplossing: de puzzel heeft er geen eenduidige");
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // A PDF file is made whole in memory and written as any other file,
        // so a full disk keeps an earlier file and is named.
        QByteArray pdf;
        if (!printPdf(form, printer, shown, pdf)) {
            setMsg(form, Texts::tr("afdrukken mislukt"));
            return;
        }
        if (const QString failure = writeWholeFile(printer.outputFileName(), pdf); !failure.isEmpty()) {
            setMsg(form, Texts::tr("afdrukken mislukt: %1").arg(failure));
            return;
        }
    } else if (!printBoard(form, printer, printer.resolution(), shown)) {
        setMsg(form, Texts::tr("afdrukken mislukt"));
        return;
    }
    setMsg(form, Texts::tr("puzzel afgedrukt%1").arg(note));
}

// A name ending in ".svg" gets a drawing, any other a PNG image; a name
// without a suffix gets ".png".
void exportPicture(TForm1& form)
{
    // The puzzle's name is proposed in the folder and with the kind of the
    // last export, so typing a name replaces the name alone.
    platform::ExportChoice start = form.state.lastExport;
    if (start.path.isEmpty())
        start.candidates = form.state.puzzle.options.candidates;
    const QFileInfo last(form.state.lastExport.path);
    const QDir folder = form.state.lastExport.path.isEmpty() ? QDir::home() : last.dir();
    const QString suffix = last.suffix().isEmpty() ? QStringLiteral("png") : last.suffix();
    start.path = folder.filePath(proposedName(form) + QLatin1Char('.') + suffix);
    const auto choice = form.seams.exportAsker(&form, start);
    if (!choice)
        return;
    form.state.lastExport = *choice;
    QString path = choice->path;
    if (!namesAFile(path)) {
        setMsg(form, Texts::tr("afbeelding niet opgeslagen: geef een bestandsnaam, geen map"));
        return;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".png");
    BoardPicture shown;
    shown.candidates = choice->candidates;
    QByteArray bytes;
    if (QFileInfo(path).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        bytes = boardSvg(form, shown);
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        boardImage(form, shown).save(&buffer, "PNG");
    }
    if (const QString failure = writeWholeFile(path, bytes); !failure.isEmpty()) {
        setMsg(form, Texts::tr("afbeelding niet opgeslagen: %1").arg(failure));
        return;
    }
    form.state.lastExport.path = path;
    setMsg(form, Texts::tr("afbeelding opgeslagen: %1").arg(QFileInfo(path).fileName()));
}

}  // namespace unit1
