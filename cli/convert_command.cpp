#include <ostream>

#include "cli.h"
#include "options.h"
#include "text_format.h"

namespace cli {

namespace {

const char* const help =
    "usage: brokkel convert IN OUT\n"
    "\n"
    "Converts between the text form and the window's puzzle files; the name\n"
    "of IN tells its kind (\"brox_\" or \"brok_\" at its start: a puzzle file).\n"
    "A puzzle file becomes the text form (givens and regions; OUT \"-\" is\n"
    "standard output). The text form becomes a puzzle file in digits mode\n"
    "whose name gets the prefix \"brox_\" when missing; the window must be\n"
    "able to hold the puzzle (4..15 cells each way, connected groups of 1..5\n"
    "cells, at most 100 groups).\n";

}  // namespace

int convertCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> files;
    if (const auto stop = readArguments("convert", help, args, &files, err)) return *stop;
    if (files.size() != 2) {
        err << "brokkel convert: needs IN and OUT\n" << help;
        return exitError;
    }
    solver::Puzzle p;
    std::string error;
    if (!readPuzzle(files[0], p, error)) {
        err << "brokkel convert: " << error << '\n';
        return exitError;
    }
    if (isPuzzleFile(files[0])) {
        if (!writeTextFile(solver::writeText(p), files[1], out, error)) {
            err << "brokkel convert: " << error << '\n';
            return exitError;
        }
        if (files[1] != "-") out << files[1] << '\n';
        return exitOk;
    }
    p.solution.clear();
    std::string written;
    if (!writePuzzleFile(p, files[1], written, error)) {
        err << "brokkel convert: " << error << '\n';
        return exitError;
    }
    out << written << '\n';
    return exitOk;
}

}  // namespace cli
