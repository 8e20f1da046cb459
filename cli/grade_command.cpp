#include <ostream>

#include "cli.h"
#include "options.h"
#include "grade.h"

namespace cli {

namespace {

const char* const help =
    "usage: brokkel grade FILE...\n"
    "\n"
    "Grades each puzzle by the program's four hint rules, run as the hint\n"
    "button runs them (rule 1, else 2, else 3, else 4, each carried out):\n"
    "prints the hardest rule needed and the number of steps, or that the\n"
    "puzzle needs more than the four rules. The window's limits apply\n"
    "(4..15 cells each way, groups of 1..5 cells, at most 100 groups).\n"
    "\n"
    "Exit status: 0 when every puzzle was graded, 1 when one could not be\n"
    "(outside the window's limits, or contradictory), 2 on a usage or file\n"
    "error.\n";

}  // namespace

int gradeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    if (const auto stop = readArguments("grade", help, args, &files, out, err)) return *stop;
    if (files.empty()) {
        err << "brokkel grade: no puzzle given\n" << help;
        return exitError;
    }
    int status = exitOk;
    for (const std::string& f : files) {
        solver::Puzzle p;
        std::string error;
        if (!readPuzzle(f, p, error)) {
            err << "brokkel grade: " << error << '\n';
            status = exitError;
            continue;
        }
        const solver::GradeResult g = solver::grade(p);
        if (files.size() > 1) out << f << ": ";
        const std::string counts = "regel 1: " + std::to_string(g.perRule[1]) + ", regel 2: " +
                                   std::to_string(g.perRule[2]) + ", regel 3: " + std::to_string(g.perRule[3]) +
                                   ", regel 4: " + std::to_string(g.perRule[4]);
        switch (g.outcome) {
        case solver::GradeOutcome::solved:
            out << "moeilijkste regel " << g.hardestRule << ", " << g.steps << " stappen (" << counts << ")\n";
            break;
        case solver::GradeOutcome::stuck:
            out << "meer dan de vier regels nodig, na " << g.steps << " stappen (" << counts << ")\n";
            break;
        case solver::GradeOutcome::checkFailed:
            out << "geen oplossing: de controle faalt na " << g.steps << " stappen\n";
            if (status == exitOk) status = exitResult;
            break;
        case solver::GradeOutcome::doesNotFit:
            out << "past niet in het venster: " << g.why << '\n';
            if (status == exitOk) status = exitResult;
            break;
        }
    }
    return status;
}

}  // namespace cli
