// `brokkel minimize`: the puzzle with a minimal set of its givens, within
// one search budget for the whole command.
#include <ostream>

#include "cli.h"
#include "options.h"
#include "setter.h"
#include "text_format.h"

namespace cli {

namespace {

// A solve a given, each small for a puzzle of the window's size; larger
// boards of hard groups may take long.
constexpr int defaultSeconds = 30;

// Two parts around the budget options, each translated whole.
std::string help() {
    return tx(QT_TRANSLATE_NOOP(
               "brokkel",
               "gebruik: brokkel minimize [--symmetrisch] [--max-time S] [--max-nodes N] PUZZEL [UIT]\n"
               "\n"
               "Schrijft de puzzel met een minimale set van zijn gegeven cijfers: de\n"
               "oplossing blijft uniek en er kan geen gegeven cijfer meer weg. Ze gaan\n"
               "weg in leesvolgorde; met --symmetrisch gaan een cijfer en het cijfer\n"
               "tegenover het midden (180 graden gedraaid) samen weg, zodat symmetrische\n"
               "gegeven cijfers symmetrisch blijven. UIT krijgt de tekstvorm; zonder UIT\n"
               "of met \"-\" gaat die naar de standaarduitvoer. UIT wordt in zijn geheel\n"
               "vervangen of blijft zoals het was. Is het zoekbudget op voordat de\n"
               "puzzel minimaal is, dan wordt niets geschreven.\n"
               "\n")) +
           wholeBudgetHelp(defaultSeconds) +
           tx(QT_TRANSLATE_NOOP("brokkel",
                                "\n"
                                "Afsluitstatus: 0 geschreven; 1 als de puzzel geen of meer dan een\n"
                                "oplossing heeft; 3 als het zoekbudget op was; 2 bij een fout in de\n"
                                "aanroep of in een bestand.\n"));
}

}  // namespace

int minimizeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool symmetric = false;
    Budget budget;
    budget.seconds = defaultSeconds;
    std::vector<std::string> files;
    const auto option = [&](const std::vector<std::string>& all, std::size_t& i) {
        if (all[i] != "--symmetrisch") return readBudgetOption("minimize", all, i, budget, err);
        symmetric = true;
        return OptionRead::taken;
    };
    if (const auto stop = readArguments("minimize", help(), args, &files, out, err, option)) return *stop;
    if (files.empty() || files.size() > 2) {
        err << "brokkel minimize: " << tx(QT_TRANSLATE_NOOP("brokkel", "PUZZEL en eventueel UIT nodig")) << '\n'
            << help();
        return exitError;
    }
    solver::Puzzle p;
    std::string error;
    if (!readPuzzle(files[0], p, error)) {
        err << "brokkel minimize: " << error << '\n';
        return exitError;
    }
    const solver::MinimizeResult m = solver::minimizeGivens(p, symmetric, solveOptions(budget));
    switch (m.count) {
    case solver::SolutionCount::undecided:
        err << "brokkel minimize: " << undecidedLine(m.nodes) << '\n';
        return exitUndecided;
    case solver::SolutionCount::none:
    case solver::SolutionCount::several:
        err << "brokkel minimize: "
            << tx(m.count == solver::SolutionCount::none
                      ? QT_TRANSLATE_NOOP("brokkel", "de puzzel heeft geen oplossing")
                      : QT_TRANSLATE_NOOP("brokkel", "de puzzel heeft meer dan een oplossing"))
            << '\n';
        return exitResult;
    case solver::SolutionCount::one:
        break;
    }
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
