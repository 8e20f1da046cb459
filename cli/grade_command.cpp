/*
 * Grades each named puzzle file with the solver's ladder of techniques and prints one result per
 * readable puzzle. The arguments go through readArguments first, so a help request or a bad option
 * ends the command before any file is opened. Each file is then read into its own Puzzle and
 * graded, and the outcome picks the sentence to print. One status runs through the whole loop: a
 * file that cannot be read sets exitError, and a puzzle that cannot be graded raises it only from
 * exitOk.
 */
#include <ostream>
#include <string>

#include "cli.h"
#include "grade.h"
#include "level_names.h"
#include "game_unit/game_unit.h"
#include "options.h"

namespace cli {

namespace {

// The techniques are named from the one table the window's help page
// follows too.
std::string help() {
    std::string list;
    // Rules count from 1. The first gets no separator and rule 4 starts a new line, giving "1 a, 2
    // b, 3 c," and then "4 d, ..." in the help text.
    for (int rule = 1; rule <= solver::ruleCount; ++rule)
        list += (rule == 1 ? "" : rule == 4 ? ",\n" : ", ") + std::to_string(rule) + " " + tx(solver::ruleName(rule));
    // The text is translated with %1 still in it and filled afterwards, so the names in `list`
    // must already be in the language of the run.
    return texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "gebruik: brokkel grade BESTAND...\n"
               "\n"
               "Beoordeelt elke puzzel met de zes technieken van de hintknop, toegepast\n"
               "zoals de knop ze toepast: steeds de eerste techniek die iets vindt, in\n"
               "de volgorde %1.\n"
               "Geeft het niveau, de moeilijkste techniek die nodig is en hoe vaak elke\n"
               "techniek gebruikt werd, of na hoeveel stappen de technieken vastlopen.\n"
               "De grenzen van het venster gelden (4..15 velden in elke richting,\n"
               "groepen van 1..9 velden, hoogstens 100 groepen). Alleen gewone\n"
               "bestanden worden gelezen: een pipe, apparaat of socket wordt meteen\n"
               "geweigerd.\n"
               "\n"
               "Niveaus: makkelijk (technieken 1-2), gemiddeld (3-4), moeilijk (5),\n"
               "zeer moeilijk (6).\n"
               "\n"
               "Afsluitcode: 0 als elke puzzel beoordeeld is, 1 als dat voor een puzzel\n"
               "niet kon (buiten de grenzen van het venster, of tegenstrijdig), 2 bij een\n"
               "fout in de opdracht of een bestand.\n")),
                       {list});
}

// "enkele optie 30, enige veld 12, ..." over every rule of the ladder.
std::string ruleCounts(const solver::GradeResult& g) {
    std::string counts;
    for (int rule = 1; rule <= solver::ruleCount; ++rule) {
        if (rule > 1) counts += ", ";
        // perRule is indexed by the rule number itself, so it must reach index ruleCount. Rules
        // that were not used are listed too, with 0.
        counts += tx(solver::ruleName(rule)) + " " + std::to_string(g.perRule[rule]);
    }
    return counts;
}

}  // namespace

int gradeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    if (const auto stop = readArguments("grade", help(), args, &files, out, err)) return *stop;
    if (files.empty()) {
        err << "brokkel grade: " << tx(QT_TRANSLATE_NOOP("brokkel", "geen puzzel opgegeven")) << '\n' << help();
        return exitError;
    }
    int status = exitOk;
    for (const std::string& f : files) {
        solver::Puzzle p;
        std::string error;
        if (!readPuzzle(f, p, error)) {
            err << "brokkel grade: " << error << '\n';
            // Overwrites an earlier exitResult, while the cases below replace only exitOk. One
            // unreadable file and one puzzle that does not fit therefore give exitError in either
            // order.
            status = exitError;
            continue;
        }
        const solver::GradeResult g = solver::grade(p, game_unit::largeGroups);
        // The file name goes in front as soon as more than one file was given, even if the others
        // could not be read, so a line can be matched to its puzzle.
        if (files.size() > 1) out << f << ": ";
        const std::string steps = counted(g.steps, QT_TRANSLATE_NOOP("brokkel", "stap"),
                                          QT_TRANSLATE_NOOP("brokkel", "stappen"));
        switch (g.outcome) {
        case solver::GradeOutcome::solved: {
            // hardestRule 0 means that no technique was needed. It is kept away from ruleName,
            // which is asked here only for rules from 1 up.
            const std::string hardest =
                g.hardestRule == 0 ? tx(QT_TRANSLATE_NOOP("brokkel", "geen"))
                                   : tx(solver::ruleName(g.hardestRule)) + " (" + std::to_string(g.hardestRule) + ")";
            out << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "niveau %1, moeilijkste techniek %2, %3 (%4)")),
                               {tx(solver::levelName(solver::levelOf(g))), hardest, steps, ruleCounts(g)})
                << '\n';
            break;
        }
        // Running out of techniques is a grade as well, so the status stays as it was; only the
        // two cases below count as a puzzle without one.
        case solver::GradeOutcome::stuck:
            out << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "de technieken lopen vast na %1 (%2)")),
                               {steps, ruleCounts(g)})
                << '\n';
            break;
        case solver::GradeOutcome::checkFailed:
            out << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "geen oplossing: de controle faalt na %1")), {steps})
                << '\n';
            if (status == exitOk) status = exitResult;
            break;
        case solver::GradeOutcome::doesNotFit:
            out << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "past niet in het venster: %1")), {texts::translate(g.reason)})
                << '\n';
            if (status == exitOk) status = exitResult;
            break;
        }
    }
    return status;
}

}  // namespace cli
