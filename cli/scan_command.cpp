// `brokkel scan`: a puzzle read from a photo or scan, written in the text
// form, with what was read doubtfully and whether it has one solution.
#include <ostream>
#include <set>

#include "cli.h"
#include "options.h"
#include "picture_file/picture_file.h"
#include "picture_file/read_loaded.h"
#include "picture_reader/picture_reader.h"
#include "setter.h"
#include "text_format.h"

namespace cli {

namespace {

// Turns a picture into a puzzle in text form and then judges it. The decoded picture is read into
// regions and givens, fitted into a puzzle, its doubts are reported, the text is written, and only
// after that are shape and number of solutions checked, so a puzzle without a unique solution is
// still delivered. Diagnostics go to the error stream, which keeps the puzzle text on standard
// output free of them. The raw reading stays in use next to the fitted one, because cells left out
// are looked up in its tables.
const char* const help = QT_TRANSLATE_NOOP(
    "brokkel",
    "gebruik: brokkel scan AFBEELDING [UIT]\n"
    "\n"
    "Leest een puzzel uit een foto of scan (PNG, JPEG, BMP of GIF): het grootste\n"
    "rooster van vierkante vakjes op de pagina, ook scheef of onder een hoek\n"
    "gefotografeerd, de dikke wanden tussen de groepen en de gedrukte cijfers\n"
    "1 tot en met 9. Schrijft de tekstvorm die ook `brokkel convert` schrijft:\n"
    "een regel \"rijen kolommen\", de gegeven cijfers en de groepsnummers. Zonder\n"
    "UIT of met UIT \"-\" naar de standaarduitvoer, anders naar het bestand UIT,\n"
    "dat in zijn geheel vervangen wordt of blijft zoals het was.\n"
    "\n"
    "Op de standaardfout staan de vakjes en wanden die onzeker gelezen zijn, de\n"
    "cijfers die weggelaten zijn (groter dan hun groep, of botsend met een cijfer\n"
    "ervoor), wat niet op een gedrukt cijfer lijkt (handschrift of een teken) en\n"
    "daarom weggelaten is, en of de puzzel geen of meer dan een oplossing heeft.\n"
    "Een afbeelding met een zijde van meer dan 4000 beeldpunten wordt eerst\n"
    "verkleind. Er is geen beeldscherm nodig.\n"
    "\n"
    "Afsluitstatus: 0 een puzzel gelezen; 1 gelezen, maar zonder oplossing of met\n"
    "meer dan een; 2 als de afbeelding niet te lezen is of geen rooster bevat, of\n"
    "bij een fout in de aanroep.\n");

// Takes positions counted from 0 and names them counted from 1: row 0, column 4 becomes "rij 1
// kolom 5".
std::string cellName(int row, int col) {
    return texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "rij %1 kolom %2")), {std::to_string(row + 1), std::to_string(col + 1)});
}

// The words for a doubtful place, with %1 for its cell.
const char* doubtPattern(picture_reader::DoubtKind kind) {
    // Hands back the untranslated pattern, since QT_TRANSLATE_NOOP only marks a literal for
    // translation; the caller passes it through tx before filling in the cell.
    switch (kind) {
    case picture_reader::DoubtKind::wallRight: return QT_TRANSLATE_NOOP("brokkel", "lijn rechts van %1");
    case picture_reader::DoubtKind::wallBelow: return QT_TRANSLATE_NOOP("brokkel", "lijn onder %1");
    case picture_reader::DoubtKind::cell: break;
    }
    // Reached by the cell kind through its break, and by a value that has no case of its own.
    return QT_TRANSLATE_NOOP("brokkel", "vakje %1");
}

// The doubtful places and the givens left out, one line each; a cell
// whose ink is unlike print is named once, as left out.
void reportDoubts(const picture_reader::Reading& reading, const picture_reader::FittedReading& fitted,
                  std::ostream& err) {
    // Cells are numbered row by row from 0, so a doubt's row and column must be turned into row *
    // cols + col before the lookup: with 9 columns, row 2 and column 3 give 21.
    const std::set<int> unprinted(reading.unprinted.begin(), reading.unprinted.end());
    for (const picture_reader::Doubt& d : picture_reader::doubts(reading)) {
        // Only a doubt about the cell itself is dropped here; a doubtful wall of the same cell is
        // still reported.
        if (d.kind == picture_reader::DoubtKind::cell && unprinted.contains(d.row * reading.cols + d.col)) continue;
        err << "brokkel scan: "
            << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "onzeker gelezen: %1")),
                           {texts::fill(tx(doubtPattern(d.kind)), {cellName(d.row, d.col)})})
            << '\n';
    }
    // Division and remainder undo the numbering: cell 21 with 9 columns is row 2, column 3, shown
    // as "rij 3 kolom 4".
    for (const int cell : reading.unprinted)
        err << "brokkel scan: "
            << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "in %1 staat iets dat niet op een gedrukt cijfer lijkt "
                                                           "(handschrift of een teken): weggelaten")),
                           {cellName(cell / reading.cols, cell % reading.cols)})
            << '\n';
    // One slot per cell is enough, as there are never more groups than cells; it relies on region
    // ids running from 0 to below the number of cells.
    std::vector<int> groupSize(reading.regions.size(), 0);
    for (const int r : reading.regions) ++groupSize[static_cast<std::size_t>(r)];
    for (const int cell : fitted.leftOut) {
        const auto at = static_cast<std::size_t>(cell);
        const auto cells = static_cast<std::uint64_t>(groupSize[static_cast<std::size_t>(reading.regions[at])]);
        const std::string digit = std::to_string(reading.givens[at]);
        const std::string place = cellName(cell / reading.cols, cell % reading.cols);
        // The reason is worked out again from the raw digit and its group's size: a 5 in a group
        // of three cells is too large, while a 2 there can only have been dropped for a clash. A
        // digit that is too large gets the size message even if it clashes as well.
        err << "brokkel scan: "
            << (reading.givens[at] > cells
                    ? texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "het cijfer %1 in %2 is groter dan zijn groep (%3): weggelaten")),
                                  {digit, place,
                                   counted(cells, QT_TRANSLATE_NOOP("brokkel", "vakje"),
                                           QT_TRANSLATE_NOOP("brokkel", "vakjes"))})
                    : texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "het cijfer %1 in %2 botst met een cijfer ervoor: weggelaten")),
                                  {digit, place}))
            << '\n';
    }
}

}  // namespace

// Errors in the call, the picture or the writing end in exitError; once the text is written, only
// the verdict on the puzzle decides the status.
int scanCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    if (const auto stop = readArguments("scan", tx(help), args, &files, out, err)) return *stop;
    if (files.empty() || files.size() > 2) {
        err << "brokkel scan: " << tx(QT_TRANSLATE_NOOP("brokkel", "een AFBEELDING en hoogstens een UIT nodig")) << '\n' << tx(help);
        return exitError;
    }
    const std::string target = files.size() == 2 ? files[1] : "-";
    // Tested before the picture is decoded, because writing the text would replace the picture it
    // was read from. "-" is standard output, so there is no file to compare.
    if (target != "-" && sameFile(files[0], target)) {
        err << "brokkel scan: "
            << texts::fill(
                   tx(QT_TRANSLATE_NOOP("brokkel", "%1: is hetzelfde bestand als de afbeelding; niet overschreven")),
                   {target})
            << '\n';
        return exitError;
    }
    picture_file::LoadedPicture picture;
    if (texts::MarkedText error; !picture_file::loadPicture(files[0], picture, error)) {
        err << "brokkel scan: " << texts::translate(error) << '\n';
        return exitError;
    }
    // A note does not stop the scan: a scaled or damaged picture is still read, and the status is
    // unaffected.
    if (!picture.note.empty()) err << "brokkel scan: " << files[0] << ": " << texts::translate(picture.note) << '\n';
    const picture_reader::Reading reading = picture_file::readLoaded(picture);
    if (!reading.found) {
        err << "brokkel scan: " << files[0] << ": " << tx(reading.message.c_str()) << '\n';
        return exitError;
    }
    const picture_reader::FittedReading fitted = picture_reader::fitReading(reading);
    // Reported before writing, so the doubts are seen even when the target cannot be written.
    reportDoubts(reading, fitted, err);
    const solver::Puzzle& p = fitted.puzzle;
    if (std::string error; !writeTextFile(solver::writeText(p), target, out, error)) {
        err << "brokkel scan: " << error << '\n';
        return exitError;
    }
    // With "-" this line would end up in the same stream as the puzzle text and spoil it for a
    // program reading it.
    if (target != "-") out << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "ingelezen naar %1")), {target}) << '\n';
    // A shape that already excludes a solution is reported with its reason, and the search below
    // is not run.
    if (const texts::MarkedText why = solver::shapeText(p); !why.empty()) {
        err << "brokkel scan: "
            << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "de gelezen puzzel heeft geen oplossing: %1")),
                           {texts::translate(why)})
            << '\n';
        return exitResult;
    }
    // The search runs under the default budget, as scan passes no budget of its own, so it may end
    // undecided.
    switch (solver::countSolutions(p, solveOptions(Budget{}))) {
    case solver::SolutionCount::none:
        err << "brokkel scan: " << tx(QT_TRANSLATE_NOOP("brokkel", "de gelezen puzzel heeft geen oplossing")) << '\n';
        return exitResult;
    case solver::SolutionCount::several:
        err << "brokkel scan: " << tx(QT_TRANSLATE_NOOP("brokkel", "de gelezen puzzel heeft meer dan een oplossing"))
            << '\n';
        return exitResult;
    case solver::SolutionCount::undecided:
        err << "brokkel scan: "
            << tx(QT_TRANSLATE_NOOP("brokkel", "niet beslist of de puzzel een oplossing heeft: het zoekbudget was op"))
            << '\n';
        // Undecided counts as success here, since the picture was read and nothing was proved
        // against the puzzle; solve has a separate status for this.
        return exitOk;
    case solver::SolutionCount::one: return exitOk;
    }
    // The cases above all return; this covers a value outside the enumerators, so that the
    // function still returns a status.
    return exitOk;
}

}  // namespace cli
