// `brokkel minimize`: the puzzle with a minimal set of its givens.
#include <ostream>

#include "cli.h"
#include "options.h"
#include "setter.h"
#include "text_format.h"

namespace cli {

namespace {

const char* const help = QT_TRANSLATE_NOOP(
    "brokkel",
    "gebruik: brokkel minimize [--symmetrisch] PUZZEL [UIT]\n"
    "\n"
    "Schrijft de puzzel met een minimale set van zijn gegeven cijfers: de\n"
    "oplossing blijft uniek en er kan geen gegeven cijfer meer weg. Ze gaan\n"
    "weg in leesvolgorde; met --symmetrisch gaan een cijfer en het cijfer\n"
    "tegenover het midden (180 graden gedraaid) samen weg, zodat symmetrische\n"
    "gegeven cijfers symmetrisch blijven. UIT krijgt de tekstvorm; zonder UIT\n"
    "of met \"-\" gaat die naar de standaarduitvoer. UIT wordt in zijn geheel\n"
    "vervangen of blijft zoals het was.\n"
    "\n"
    "Afsluitstatus: 0 geschreven; 1 als de puzzel geen of meer dan een\n"
    "oplossing heeft; 2 bij een fout in de aanroep of in een bestand.\n");

}  // namespace

int minimizeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool symmetric = false;
    std::vector<std::string> files;
    const auto option = [&](const std::vector<std::string>& all, std::size_t& i) {
        if (all[i] != "--symmetrisch") return OptionRead::unknown;
        symmetric = true;
        return OptionRead::taken;
    };
    if (const auto stop = readArguments("minimize", tx(help), args, &files, out, err, option)) return *stop;
    if (files.empty() || files.size() > 2) {
        err << "brokkel minimize: " << tx(QT_TRANSLATE_NOOP("brokkel", "PUZZEL en eventueel UIT nodig")) << '\n' << tx(help);
        return exitError;
    }
    solver::Puzzle p;
    std::string error;
    if (!readPuzzle(files[0], p, error)) {
        err << "brokkel minimize: " << error << '\n';
        return exitError;
    }
    const solver::SolutionCount count = solver::countSolutions(p);
    if (count != solver::SolutionCount::one) {
        err << "brokkel minimize: "
            << tx(count == solver::SolutionCount::none
                      ? QT_TRANSLATE_NOOP("brokkel", "de puzzel heeft geen oplossing")
                      : QT_TRANSLATE_NOOP("brokkel", "de puzzel heeft meer dan een oplossing"))
            << '\n';
        return exitResult;
    }
    solver::minimizeGivens(p, symmetric);
    p.solution.clear();
    const std::string target = files.size() == 2 ? files[1] : "-";
    if (target != "-" && sameFile(files[0], target)) {
        err << "brokkel minimize: " << sameFileRefusal(target, files[0]) << '\n';
        return exitError;
    }
    if (!writeTextFile(solver::writeText(p), target, out, error)) {
        err << "brokkel minimize: " << error << '\n';
        return exitError;
    }
    return exitOk;
}

}  // namespace cli
