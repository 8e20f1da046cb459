// `brokkel analyse`: what a setter needs to know of a puzzle's givens,
// within one search budget for the whole command.
#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>

#include "cli.h"
#include "mistyped_givens.h"
#include "mistyped_report.h"
#include "options.h"
#include "setter.h"
#include "translations/english.h"

namespace cli {

namespace {

// Both the budget a run starts with and the default named in the help, so the two stay in step.
constexpr int defaultSeconds = 5;

// Two parts around the budget options, each translated whole.
std::string help() {
    return tx(QT_TRANSLATE_NOOP("brokkel","gebruik: brokkel analyse [--max-time S] [--max-nodes N] PUZZEL\n"
                    "\n"
                    "Zegt wat de maker van een puzzel moet weten van de gegeven cijfers. De\n"
                    "eerste regel is \"oplossingen: 0\", \"oplossingen: 1\" of \"oplossingen: meer\".\n"
                    "\n"
                    "Met een oplossing volgt \"overbodig: \" met elk gegeven cijfer dat weg kan\n"
                    "terwijl de oplossing uniek blijft (\"rij R kolom K\", gescheiden door \"; \"),\n"
                    "of \"overbodig: geen\".\n"
                    "\n"
                    "Met meer oplossingen volgen \"vast:\" en per rij de cijfers waarover elke\n"
                    "oplossing het eens is (gegeven cijfers ook; . waar ze verschillen), dan\n"
                    "twee oplossingen die verschillen, elk onder een regel \"oplossing:\", en\n"
                    "\"voorstel: rij R kolom K = D\": een extra gegeven cijfer uit een van de\n"
                    "oplossingen dat minder oplossingen overlaat, en precies een als een\n"
                    "enkel cijfer dat kan.\n"
                    "\n"
                    "Zonder oplossing volgen de regels van brokkel solve die de verdachte\n"
                    "gegeven cijfers noemen. Rijen en kolommen tellen vanaf 1. Is het\n"
                    "zoekbudget op voordat de analyse af is, dan volgt alleen \"onbeslist\".\n"
                    "\n")) +
           wholeBudgetHelp(defaultSeconds) +
           tx(QT_TRANSLATE_NOOP("brokkel",
        "\n"
        "Afsluitstatus: 0 als de analyse af is; 3 als het zoekbudget op was; 2 bij\n"
        "een fout in de aanroep of in een bestand.\n"));
}

// The search for suspect givens gets no more than the analysis left of the
// budget: its time, and its nodes as the limit of each solve (one at least,
// as that search always makes its first solve).
solver::SuspectOptions suspectsWithin(const Budget& budget, std::chrono::steady_clock::duration spent,
                                      std::uint64_t nodes) {
    // The values opt starts with act as ceilings below: a larger budget from the user never raises
    // them.
    solver::SuspectOptions opt;
    // The budget is a fractional number of seconds, so the subtraction is done in double and then
    // cut to whole microseconds. The result is negative when the analysis overran its time.
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::duration<double>(budget.seconds) - spent);
    // An overrun becomes zero time. With 5 s allowed and 2 s spent, 3 s remain, or the starting
    // value of opt.budget if that is smaller.
    opt.budget = std::clamp(left, std::chrono::microseconds(0), opt.budget);
    // A node budget of 0 sets no limit here and leaves opt.nodeLimit as it was. The inner min
    // keeps the unsigned subtraction from wrapping: with 1000 allowed and 1200 spent it gives 0,
    // which the clamp raises to 1.
    if (budget.nodes != 0)
        opt.nodeLimit = std::clamp<std::uint64_t>(budget.nodes - std::min(nodes, budget.nodes), 1, opt.nodeLimit);
    return opt;
}

// Cells are numbered row by row from 0, while the text counts from 1: in a puzzle 5 columns wide,
// cell 7 is row 2, column 3.
std::string place(const solver::Puzzle& p, int cell) {
    return texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "rij %1 kolom %2")),
                       {std::to_string(cell / p.cols + 1), std::to_string(cell % p.cols + 1)});
}

}  // namespace

// Reads the arguments and the one puzzle, runs a single analysis and prints the report that fits
// its solution count. Errors and the help that follows a wrong number of files go to err, results
// to out. Running out of budget has its own exit status, whereas a puzzle without a solution, or
// with several, is a finished analysis and returns exitOk.
int analyseCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Budget budget;
    budget.seconds = defaultSeconds;
    std::vector<std::string> files;
    // Captures budget by reference and fills it while readArguments runs, so budget has its final
    // value only after that call.
    const auto option = [&](const std::vector<std::string>& all, std::size_t& i) {
        return readBudgetOption("analyse", all, i, budget, err);
    };
    // A value here is the exit status to return at once; without one, the command goes on with the
    // files collected.
    if (const auto stop = readArguments("analyse", help(), args, &files, out, err, option)) return *stop;
    if (files.size() != 1) {
        err << "brokkel analyse: " << tx(QT_TRANSLATE_NOOP("brokkel", "een puzzel nodig")) << '\n' << help();
        return exitError;
    }
    solver::Puzzle p;
    std::string error;
    if (!readPuzzle(files[0], p, error)) {
        err << "brokkel analyse: " << error << '\n';
        return exitError;
    }
    // The clock starts after the puzzle is read, so reading the file does not count against the
    // time left for the suspect search.
    const auto start = std::chrono::steady_clock::now();
    const solver::SetterAnalysis a = solver::analyse(p, solveOptions(budget));
    switch (a.count) {
    // Nothing has been written to out yet, so this line stands alone, as the help promises.
    case solver::SolutionCount::undecided:
        out << undecidedLine(a.nodes) << '\n';
        return exitUndecided;
    // The only case that searches again. It passes on the time and nodes already used, so that
    // both searches share one budget. No line break is added after the report, so its text has to
    // bring its own.
    case solver::SolutionCount::none:
        out << tx(QT_TRANSLATE_NOOP("brokkel", "oplossingen: 0")) << '\n'
            << suspectReport(p, suspectsWithin(budget, std::chrono::steady_clock::now() - start, a.nodes));
        return exitOk;
    case solver::SolutionCount::one: {
        out << tx(QT_TRANSLATE_NOOP("brokkel", "oplossingen: 1")) << '\n'
            << tx(QT_TRANSLATE_NOOP("brokkel", "overbodig: "));
        if (a.redundant.empty()) out << tx(QT_TRANSLATE_NOOP("brokkel", "geen"));
        for (std::size_t i = 0; i < a.redundant.size(); ++i) out << (i ? "; " : "") << place(p, a.redundant[i]);
        out << '\n';
        return exitOk;
    }
    // The grids are followed directly by the next heading, which relies on gridText ending its
    // last row with a line break. The order is fixed by the help: the agreed digits, the two
    // solutions, then the proposal.
    case solver::SolutionCount::several: {
        const std::string solution = tx(QT_TRANSLATE_NOOP("brokkel", "oplossing:"));
        out << tx(QT_TRANSLATE_NOOP("brokkel", "oplossingen: meer")) << '\n'
            << tx(QT_TRANSLATE_NOOP("brokkel", "vast:")) << '\n'
            << gridText(p, a.agreed) << solution << '\n'
            << gridText(p, a.first) << solution << '\n'
            << gridText(p, a.second)
            << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "voorstel: %1 = %2")),
                           {place(p, a.proposal.cell), std::to_string(a.proposal.digit)})
            << '\n';
        return exitOk;
    }
    }
    // Every case above returns, so only a count without a case of its own would get here.
    return exitOk;
}

}  // namespace cli
