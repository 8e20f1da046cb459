// `brokkel link`: the web player's link of each puzzle, one a line.
#include <ostream>

#include "cli.h"
#include "options.h"
#include "puzzle_link/puzzle_link.h"

namespace cli {

namespace {

// Kept as the marked Dutch text and translated at each use, because the language is chosen only
// when runCommands starts, after constants like this one are set up.
const char* const help = QT_TRANSLATE_NOOP(
    "brokkel",
    "gebruik: brokkel link PUZZEL...\n"
    "\n"
    "Schrijft voor elke puzzel (tekstvorm, puzzelbestand van het venster of\n"
    "een link) de link van de webspeler, een per regel:\n"
    "https://puzz.link/p?suguru/<kolommen>/<rijen>/<inhoud>. De link bevat de\n"
    "groepen en de gegeven cijfers; gespeelde cijfers en een oplossing horen\n"
    "er niet bij. Een puzzel gelezen uit een link geeft weer dezelfde link.\n"
    "Alleen gewone bestanden worden gelezen: een pipe, apparaat of socket\n"
    "wordt meteen geweigerd.\n"
    "\n"
    "Afsluitstatus: 0 als elke puzzel een link kreeg; 2 bij een fout in de\n"
    "aanroep of in een bestand (de andere puzzels krijgen hun link wel).\n");

}  // namespace

int linkCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    if (const auto stop = readArguments("link", tx(help), args, &files, out, err)) return *stop;
    if (files.empty()) {
        err << "brokkel link: " << tx(QT_TRANSLATE_NOOP("brokkel", "geen puzzel opgegeven")) << '\n' << tx(help);
        return exitError;
    }
    int status = exitOk;
    for (const std::string& f : files) {
        solver::Puzzle p;
        std::string error;
        // A failed file does not end the loop and nothing later resets the status. The output can
        // then have fewer lines than there were arguments, so the position of a link does not tell
        // which puzzle it belongs to.
        if (!readPuzzle(f, p, error)) {
            err << "brokkel link: " << error << '\n';
            status = exitError;
            continue;
        }
        // Only the link goes to `out`; messages go to `err`, which keeps the output usable as a
        // plain list.
        out << puzzle_link::writeLink(p) << '\n';
    }
    return status;
}

}  // namespace cli
