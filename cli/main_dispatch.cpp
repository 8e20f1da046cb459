#include <ostream>

#include "cli.h"

namespace cli {

namespace {

const char* const usage =
    "usage: brokkel <command> [options] [files]\n"
    "\n"
    "commands:\n"
    "  solve     solve puzzles and say whether the solution is unique\n"
    "  grade     how hard a puzzle is with the program's four hint rules\n"
    "  generate  make a new puzzle for the window\n"
    "  convert   between the text form and the window's puzzle files\n"
    "\n"
    "Puzzle files are told by their name: \"brox_...\" (and the older \"brok_...\")\n"
    "are the window's files, anything else is the text form: a line \"rows cols\",\n"
    "rows lines of givens (0 = empty), rows lines of region numbers, and\n"
    "optionally rows lines of the solution.\n"
    "\n"
    "brokkel <command> --help shows the options of a command.\n";

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << usage;
        return exitError;
    }
    const std::string& cmd = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        err << usage;
        return exitOk;
    }
    if (cmd == "solve") return solveCommand(rest, out, err);
    if (cmd == "grade") return gradeCommand(rest, out, err);
    if (cmd == "generate") return generateCommand(rest, out, err);
    if (cmd == "convert") return convertCommand(rest, out, err);
    err << "brokkel: unknown command '" << cmd << "'\n\n" << usage;
    return exitError;
}

}  // namespace cli
