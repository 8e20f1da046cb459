#include <ostream>

#include "cli.h"
#include "options.h"
#include "solver.h"
#include "suspect_report.h"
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
    const auto option = [&](const std::vector<std::string>& all, std::size_t& i) {
        if (all[i] == "--time") {
            time = true;
        } else if (all[i] == "--repeat") {
            if (i + 1 >= all.size() || !parseNumber(all[i + 1], 1, 100000, repeat)) {
                err << "brokkel solve: --repeat needs a number 1..100000\n";
                return OptionRead::refused;
            }
            ++i;
        } else {
            return OptionRead::unknown;
        }
        return OptionRead::taken;
    };
    if (const auto stop = readArguments("solve", help, args, &files, err, option)) return *stop;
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
            if (r.count == 0 && !r.aborted) out << suspectReport(p);
            if (status == exitOk) status = exitResult;
        }
        if (files.size() > 1) out << '\n';
        solved.push_back(std::move(p));
    }
    if (time && !solved.empty()) out << solver::formatTiming(solver::timeSolves(solved, repeat));
    return status;
}

}  // namespace cli
