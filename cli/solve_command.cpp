// `brokkel solve`: solutions and their uniqueness, within a search budget.
#include <chrono>
#include <ostream>
#include <string>

#include "cli.h"
#include "mistyped_report.h"
#include "options.h"
#include "solver.h"
#include "timing.h"

namespace cli {

namespace {

// Two parts around the budget options, each translated whole.
std::string help() {
    return tx(QT_TRANSLATE_NOOP(
               "brokkel",
            "gebruik: brokkel solve [--max-time S] [--max-nodes N] [--time] [--repeat N] BESTAND...\n"
            "\n"
            "Lost elke puzzel op (tekstvorm of puzzelbestand) en bewijst of de\n"
            "oplossing uniek is. Geeft het rooster van de oplossing en \"uniek\", of\n"
            "\"geen oplossing\" of \"meerdere oplossingen\". Van een puzzelbestand\n"
            "tellen alleen de gegeven cijfers, niet de gespeelde. De cellen van een\n"
            "groep moeten zijdelings aaneen hangen. Alleen gewone bestanden worden\n"
            "gelezen: een pipe, apparaat of socket wordt meteen geweigerd.\n"
            "\n"
            "Bij \"geen oplossing\" volgen de verdachte gegeven cijfers (rij en kolom):\n"
            "de kleinste groepjes gegeven cijfers zonder welke de puzzel wel op te\n"
            "lossen is, zoals een verkeerd overgetypt cijfer.\n"
            "\n"
            "Is het zoekbudget op voordat het antwoord vaststaat, dan volgt \"onbeslist\"\n"
            "met wat al bekend is: het rooster van de cijfers die vaststaan (. is nog\n"
            "open), of een gevonden oplossing waarvan niet bewezen is dat ze de enige is.\n"
            "\n")) +
           tx(budgetHelp) +
           tx(QT_TRANSLATE_NOOP(
               "brokkel",
            "  --time         geeft daarna per bordgrootte de gemiddelde en de\n"
            "                 slechtste tijd per puzzel en het aantal puzzels per\n"
            "                 seconde (oplossing en bewijs), zonder zoekbudget\n"
            "  --repeat N     lost elke puzzel N keer op voor --time (standaard 20)\n"
            "\n"
            "Afsluitstatus: 0 als elke puzzel precies een oplossing heeft; 1 als een\n"
            "puzzel er geen of meerdere heeft; 3 als een puzzel onbeslist bleef; 2 bij\n"
            "een fout in de aanroep of in een bestand. Bij meerdere puzzels telt de\n"
            "zwaarste: 2 boven 3 boven 1.\n"));
}

// 2 outranks 3, which outranks 1: an error hides an undecided puzzle, and
// an undecided one hides a puzzle known to have no or several solutions.
int worse(int a, int b) {
    // Ranks the statuses by weight, as their numeric order differs from it; a status not named
    // here, such as exitOk, ranks 0.
    auto rank = [](int s) { return s == exitError ? 3 : s == exitUndecided ? 2 : s == exitResult ? 1 : 0; };
    // On equal rank `a` stays, so folding from exitOk keeps the heaviest status met: undecided
    // followed by no solution remains undecided.
    return rank(a) >= rank(b) ? a : b;
}

// The known digits or the one solution found, then the verdict line.
void printUndecided(const solver::Puzzle& p, const solver::SolveResult& r, std::ostream& out) {
    // Worked out first because both outcomes below close with the amount of search spent.
    const std::string spent =
        texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "zoekbudget op na %1")),
                    {counted(r.stats.nodes, QT_TRANSLATE_NOOP("brokkel", "zoekknoop"),
                             QT_TRANSLATE_NOOP("brokkel", "zoekknopen"))});
    // A solution was found but the search stopped before ruling out a second, so the full grid is
    // shown without the word "uniek".
    if (r.count > 0) {
        out << gridText(p, r.solution)
            << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel",
                                                "onbeslist: een oplossing gevonden, niet bewezen dat ze de enige is (%1)")),
                           {spent})
            << '\n';
        return;
    }
    // A zero in `known` is an open cell, so the count of nonzero entries is the number of settled
    // cells: 30 of them on a 9 x 9 board give "30 van 81".
    int known = 0;
    for (std::uint8_t d : r.known) known += d != 0;
    out << gridText(p, r.known)
        << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "onbeslist: nog geen oplossing gevonden; cellen vast: %1 van %2 (%3)")),
                       {std::to_string(known), std::to_string(p.cellCount()), spent})
        << '\n';
}

}  // namespace

// Handles the files one by one and folds their outcomes into one status with worse(), so an
// unreadable file does not keep the later ones from being solved.
int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool time = false;
    int repeat = 20;
    Budget budgetAsked;
    std::vector<std::string> files;
    // Called by readArguments with the word at `i`. It writes its results into the locals above,
    // so these must outlive the call, and it moves `i` on when an option takes a value.
    const auto option = [&](const std::vector<std::string>& all, std::size_t& i) {
        const std::string& a = all[i];
        const bool hasValue = i + 1 < all.size();
        if (a == "--time") {
            time = true;
        } else if (a == "--repeat") {
            // hasValue has to come first: it keeps all[i + 1] from being read past the end when
            // --repeat is the last word.
            if (!hasValue || !parseNumber(all[i + 1], 1, 100000, repeat)) {
                err << "brokkel solve: " << tx(QT_TRANSLATE_NOOP("brokkel", "--repeat vraagt een getal 1..100000")) << '\n';
                return OptionRead::refused;
            }
            // Steps over the value, which would otherwise be taken for a word of its own.
            ++i;
        } else {
            // Words that are not options of solve itself are left to the shared budget reader,
            // whose answer is passed on unchanged.
            return readBudgetOption("solve", all, i, budgetAsked, err);
        }
        return OptionRead::taken;
    };
    if (const auto stop = readArguments("solve", help(), args, &files, out, err, option)) return *stop;
    if (files.empty()) {
        err << "brokkel solve: " << tx(QT_TRANSLATE_NOOP("brokkel", "geen puzzel opgegeven")) << '\n' << help();
        return exitError;
    }
    // Must follow readArguments, as that is what fills budgetAsked through the callback.
    const solver::SolveOptions budget = solveOptions(budgetAsked);
    int status = exitOk;
    std::vector<solver::Puzzle> solved;
    for (const std::string& f : files) {
        solver::Puzzle p;
        std::string error;
        // The error raises the status and the loop goes on; this puzzle never reaches `solved`, so
        // it is not timed either.
        if (!readPuzzle(f, p, error)) {
            err << "brokkel solve: " << error << '\n';
            status = worse(status, exitError);
            continue;
        }
        const solver::SolveResult r = solver::solve(p, budget);
        // The name above and the blank line below separate the results of several files; a single
        // file gets neither.
        if (files.size() > 1) out << f << ":\n";
        // Has to be tested before the count: a search cut short can hold a count of 1 without
        // proof that the solution is the only one, and would then be printed as "uniek".
        if (r.aborted) {
            printUndecided(p, r, out);
            status = worse(status, exitUndecided);
        } else if (r.count == 1) {
            out << gridText(p, r.solution) << tx(QT_TRANSLATE_NOOP("brokkel", "uniek")) << '\n';
        } else {
            // The search was completed and the count is not 1, so 0 means no solution and anything
            // else means several.
            out << tx(r.count == 0 ? QT_TRANSLATE_NOOP("brokkel", "geen oplossing") : QT_TRANSLATE_NOOP("brokkel", "meerdere oplossingen")) << '\n';
            // Suspect givens are sought only when there is no solution, since the report names
            // givens whose removal makes the puzzle solvable.
            if (r.count == 0 && !r.aborted) out << suspectReport(p);
            status = worse(status, exitResult);
        }
        if (files.size() > 1) out << '\n';
        // Timing runs without a budget, so it takes only decided puzzles.
        if (!r.aborted) solved.push_back(std::move(p));
    }
    // Timing comes after all the verdicts and covers every decided puzzle, also those with no or
    // several solutions. Without --time, a given --repeat has no effect; if no puzzle was decided,
    // no table is printed.
    if (time && !solved.empty()) out << solver::formatTiming(solver::timeSolves(solved, repeat), tx);
    return status;
}

}  // namespace cli
