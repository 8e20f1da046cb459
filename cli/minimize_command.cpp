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
               "gebruik: brokkel minimize [--symmetrisch] [--ook-onopgelost] [--max-time S]\n"
               "                        [--max-nodes N] PUZZEL [UIT]\n"
               "\n"
               "Schrijft de puzzel met een minimale set van zijn gegeven cijfers: de\n"
               "oplossing blijft uniek en er kan geen gegeven cijfer meer weg. Ze gaan\n"
               "weg in leesvolgorde, en alleen zolang de hints de puzzel afmaken als ze\n"
               "dat eerst deden; met --ook-onopgelost mogen ze daarbij vastlopen (een\n"
               "melding zegt het dan). Met --symmetrisch gaan een cijfer en het cijfer\n"
               "tegenover het midden (180 graden gedraaid) samen weg; een gegeven cijfer\n"
               "zonder tegenhanger krijgt die eerst uit de oplossing, zodat de uitkomst\n"
               "symmetrisch is (een melding zegt hoeveel). UIT krijgt de tekstvorm;\n"
               "zonder UIT of met \"-\" gaat die naar de standaarduitvoer. UIT wordt in\n"
               "zijn geheel vervangen of blijft zoals het was. Is het zoekbudget op\n"
               "voordat de puzzel minimaal is, dan wordt niets geschreven.\n"
               "\n")) +
           wholeBudgetHelp(defaultSeconds) +
           tx(QT_TRANSLATE_NOOP("brokkel",
                                "\n"
                                "Afsluitstatus: 0 geschreven; 1 als de puzzel geen of meer dan een\n"
                                "oplossing heeft; 3 als het zoekbudget op was; 2 bij een fout in de\n"
                                "aanroep of in een bestand.\n"));
}

// The notes on standard error after the puzzle is written: givens added to
// make it symmetric, and a ladder that does not finish the result.
void notes(const solver::MinimizeResult& m, std::ostream& err) {
    if (m.mirrored > 0) {
        // The test above makes the cast to an unsigned count sound: a negative number never gets
        // here.
        const std::string digits = counted(static_cast<std::uint64_t>(m.mirrored),
                                           QT_TRANSLATE_NOOP("brokkel", "cijfer"),
                                           QT_TRANSLATE_NOOP("brokkel", "cijfers"));
        err << "brokkel minimize: "
            << texts::fill(tx(QT_TRANSLATE_NOOP(
                               "brokkel", "%1 uit de oplossing toegevoegd, zodat de gegeven cijfers symmetrisch zijn")),
                           {digits})
            << '\n';
    }
    // Nothing to report when the techniques finish the result. The same goes for a puzzle that did
    // not fit the window to begin with, as the ladder then says nothing about its hints.
    if (m.ladderAfter == solver::GradeOutcome::solved || m.ladderBefore == solver::GradeOutcome::doesNotFit) return;
    // What is left is a result the techniques do not finish. ladderBefore tells whether removing
    // givens caused that or the puzzle was already beyond them with all its givens.
    err << "brokkel minimize: "
        << tx(m.ladderBefore == solver::GradeOutcome::solved
                  ? QT_TRANSLATE_NOOP("brokkel", "let op: de hints maken de puzzel niet meer af (niveau onopgelost)")
                  : QT_TRANSLATE_NOOP("brokkel",
                                      "let op: de hints maken de puzzel ook met alle gegeven cijfers niet af (niveau "
                                      "onopgelost)"))
        << '\n';
}

}  // namespace

int minimizeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    solver::MinimizeOptions minimize;
    Budget budget;
    // Replaces the general default of 5 seconds and must come before the arguments are read, or it
    // would undo a --max-time. It is the same constant that the help text shows.
    budget.seconds = defaultSeconds;
    std::vector<std::string> files;
    // Writes straight into `minimize` and `budget` while readArguments walks the arguments. The
    // two switches take no value and leave `i` alone; everything else goes on to readBudgetOption,
    // whose `unknown` makes readArguments print the message.
    const auto option = [&](const std::vector<std::string>& all, std::size_t& i) {
        if (all[i] == "--symmetrisch") minimize.symmetric = true;
        else if (all[i] == "--ook-onopgelost") minimize.keepLadder = false;
        else return readBudgetOption("minimize", all, i, budget, err);
        return OptionRead::taken;
    };
    if (const auto stop = readArguments("minimize", help(), args, &files, out, err, option)) return *stop;
    // The first file is the puzzle and the second, if present, the target. A lone "-" counts as a
    // file for readArguments, so it can stand in second place.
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
    // One call does the whole search within the one budget. From `m` this command uses the
    // solution count, the node count and what the notes need; the puzzle written below is `p`
    // itself.
    const solver::MinimizeResult m = solver::minimizeGivens(p, minimize, solveOptions(budget));
    // Every count but `one` returns from inside the switch, before the target is looked at, so an
    // existing file stays as it was when there is no minimal puzzle to write.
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
    // The input may have carried a solution. It is emptied before writeText so that the new puzzle
    // is not written together with its answer.
    p.solution.clear();
    const std::string target = files.size() == 2 ? files[1] : "-";
    // "-" stands for standard output and is no path to compare. For a real path the test must come
    // before the write, which would otherwise replace the puzzle that was just read.
    if (target != "-" && sameFile(files[0], target)) {
        err << "brokkel minimize: " << sameFileRefusal(target, files[0]) << '\n';
        return exitError;
    }
    // `target` may still be "-", which is why `out` goes along. On failure `error` holds the
    // message, and the return skips the notes, which speak of a puzzle that has been written.
    if (!writeTextFile(solver::writeText(p), target, out, error)) {
        err << "brokkel minimize: " << error << '\n';
        return exitError;
    }
    // The notes go to standard error, so a puzzle sent to standard output stays free of them, and
    // they do not change the status.
    notes(m, err);
    return exitOk;
}

}  // namespace cli
