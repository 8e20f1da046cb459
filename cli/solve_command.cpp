#include <ostream>

#include "cli.h"
#include "options.h"
#include "solver.h"
#include "timing.h"

namespace cli {

namespace {

const char* const help =
    "usage: brokkel solve [--time] [--repeat N] FILE...\n"
    "\n"
    "Solves each puzzle (text form or puzzle file) and proves whether its\n"
    "solution is unique. Prints the solution grid and \"uniek\", or\n"
    "\"geen oplossing\" or \"meerdere oplossingen\". Of a puzzle file only the\n"
    "given digits count, not the played ones.\n"
    "\n"
    "  --time       then print, per board size, the mean and worst time per\n"
    "               puzzle and puzzles per second (solution and proof)\n"
    "  --repeat N   solve each puzzle N times for --time (default 20)\n"
    "\n"
    "Exit status: 0 when every puzzle has exactly one solution, 1 when one\n"
    "has none or several, 2 on a usage or file error.\n";

}  // namespace

int solveCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    bool time = false;
    int repeat = 20;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            err << help;
            return exitOk;
        } else if (a == "--time") {
            time = true;
        } else if (a == "--repeat") {
            if (i + 1 >= args.size() || !parseNumber(args[i + 1], 1, 100000, repeat)) {
                err << "brokkel solve: --repeat needs a number 1..100000\n";
                return exitError;
            }
            ++i;
        } else if (a.size() > 1 && a[0] == '-') {
            err << "brokkel solve: unknown option '" << a << "'\n" << help;
            return exitError;
        } else {
            files.push_back(a);
        }
    }
    if (files.empty()) {
        err << "brokkel solve: no puzzle given\n" << help;
        return exitError;
    }
    int status = exitOk;
    std::vector<solver::Puzzle> solved;
    for (const std::string& f : files) {
        solver::Puzzle p;
        std::string error;
        if (!readPuzzle(f, p, error)) {
            err << "brokkel solve: " << error << '\n';
            status = exitError;
            continue;
        }
        const solver::SolveResult r = solver::solve(p);
        if (files.size() > 1) out << f << ":\n";
        if (r.count == 1) {
            out << gridText(p, r.solution) << "uniek\n";
        } else {
            out << (r.count == 0 ? "geen oplossing\n" : "meerdere oplossingen\n");
            if (status == exitOk) status = exitResult;
        }
        if (files.size() > 1) out << '\n';
        solved.push_back(std::move(p));
    }
    if (time && !solved.empty()) out << solver::formatTiming(solver::timeSolves(solved, repeat));
    return status;
}

}  // namespace cli
