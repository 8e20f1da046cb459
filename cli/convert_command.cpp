// `brokkel convert`: the text form to a puzzle file and back, never over
// its own input.
#include <ostream>

#include "cli.h"
#include "options.h"
#include "puzzle_link/puzzle_link.h"
#include "text_format.h"

namespace cli {

namespace {

const char* const help = QT_TRANSLATE_NOOP(
    "brokkel",
    "gebruik: brokkel convert IN UIT\n"
    "\n"
    "Zet een puzzel om tussen de tekstvorm en de puzzelbestanden van het\n"
    "venster; de naam van IN zegt wat het is (\"brox_\" of \"brok_\" vooraan:\n"
    "een puzzelbestand). Een puzzelbestand wordt tekstvorm (gegeven cijfers en\n"
    "groepen; UIT \"-\" is de standaarduitvoer). De tekstvorm wordt een\n"
    "puzzelbestand in cijfermodus, waarvan de naam \"brox_\" vooraan krijgt als\n"
    "dat ontbreekt; het venster moet de puzzel kunnen bevatten (4..15 cellen in\n"
    "elke richting, aaneenhangende groepen van 1..9 cellen, hoogstens 100\n"
    "groepen).\n"
    "\n"
    "UIT wordt in zijn geheel vervangen of blijft zoals het was; de melding\n"
    "noemt de gekozen naam, bij een schrijffout met de reden, zoals\n"
    "\"schrijffout: schijf vol\". Geweigerd worden: een IN of UIT dat geen\n"
    "gewoon bestand is (een pipe, apparaat of socket), een UIT dat hetzelfde\n"
    "bestand is als IN (ook via een koppeling), een map of een naam die op \"/\"\n"
    "eindigt, en \"-\" voor een puzzelbestand.\n"
    "\n"
    "IN mag ook een link van de webspeler zijn; dan zegt de naam van UIT wat\n"
    "het wordt: met \"brox_\" of \"brok_\" vooraan een puzzelbestand, anders de\n"
    "tekstvorm.\n"
    "\n"
    "Afsluitstatus: 0 omgezet; 2 bij een fout in de aanroep of in een bestand.\n");

}  // namespace

// Settles direction and final name first, then refuses an output that is the input, and reads
// before it writes, so an unreadable IN leaves UIT as it was.
int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    if (const auto stop = readArguments("convert", tx(help), args, &files, out, err)) return *stop;
    if (files.size() != 2) {
        err << "brokkel convert: " << tx(QT_TRANSLATE_NOOP("brokkel", "IN en UIT nodig")) << '\n' << tx(help);
        return exitError;
    }
    const std::string& in = files[0];
    // A link goes where UIT's name says: a puzzle file for "brox_"/"brok_",
    // else the text form.
    const bool link = puzzle_link::readLink(in).kind != puzzle_link::LinkKind::notLink;
    // IN decides unless it is a link. "brox_a" gives text; "a.txt" gives a puzzle file; a link
    // gives a puzzle file for "brox_b" and text for "b.txt".
    const bool toText = isPuzzleFile(in) || (link && !isPuzzleFile(files[1]));
    // The prefix is added already here so that the comparison below looks at the file that will
    // really be written: "a.txt b" is checked against "brox_b". A "-" is left alone, as it means
    // standard output for text and is refused by writePuzzleFile otherwise.
    const std::string target = toText || files[1] == "-" ? files[1] : puzzleFileName(files[1]);
    if (target != "-" && sameFile(in, target)) {
        err << "brokkel convert: " << sameFileRefusal(target, in) << '\n';
        return exitError;
    }
    solver::Puzzle p;
    std::string error;
    if (!readPuzzle(in, p, error)) {
        err << "brokkel convert: " << error << '\n';
        return exitError;
    }
    // Stands for the text form; writePuzzleFile overwrites it with the name it chose.
    std::string written = target;
    bool ok;
    if (toText) {
        ok = writeTextFile(solver::writeText(p), target, out, error);
    } else {
        p.solution.clear();  // a puzzle file holds no solution
        // Gets the name as given, because writePuzzleFile adds the prefix itself.
        ok = writePuzzleFile(p, files[1], written, error);
    }
    if (!ok) {
        err << "brokkel convert: " << error << '\n';
        return exitError;
    }
    // With "-" the puzzle itself went to `out`, and a notice after it would become part of the
    // text form.
    if (written != "-") out << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "omgezet naar %1")), {written}) << '\n';
    return exitOk;
}

}  // namespace cli
