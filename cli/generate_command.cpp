#include <chrono>
#include <ostream>

#include "cli.h"
#include "generate.h"
#include "options.h"
#include "text_format.h"

namespace cli {

namespace {

const char* const help =
    "usage: brokkel generate [--width W] [--height H] [--seed S]\n"
    "                        [--level 12|34|more] [--text] [-o FILE]\n"
    "\n"
    "Makes a new puzzle with a unique solution and a minimal set of givens\n"
    "(no given can be taken away) for the window: random groups of 1..5\n"
    "cells, at most 100 of them. The same options and seed give the same\n"
    "puzzle.\n"
    "\n"
    "  --width W, --height H  board size, 4..15 each (default 9 x 9)\n"
    "  --seed S               the seed (default: from the clock; printed)\n"
    "  --level 12             rules 1 and 2 of the hint button suffice\n"
    "  --level 34             rule 3 or 4 is needed, the four rules suffice\n"
    "  --level more           the four rules are not enough\n"
    "                         (with 12 or 34 the givens are minimal for the\n"
    "                         level: none can go without leaving it)\n"
    "  --text                 write the text form (with the solution) instead\n"
    "                         of a puzzle file; to standard output without -o\n"
    "  -o FILE                where to write; a puzzle file's name gets the\n"
    "                         prefix \"brox_\" (default brox_<W>x<H>_<seed>)\n";

}  // namespace

int generateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    solver::GenerateOptions opt;
    bool seeded = false, text = false;
    std::string output;
    const auto option = [&](const std::vector<std::string>& all, std::size_t& i) {
        const std::string& a = all[i];
        const bool hasValue = i + 1 < all.size();
        if (a == "--width" || a == "--height") {
            int& side = a == "--width" ? opt.cols : opt.rows;
            if (!hasValue || !parseNumber(all[i + 1], 4, 15, side)) {
                err << "brokkel generate: " << a << " needs a number 4..15\n";
                return OptionRead::refused;
            }
            ++i;
        } else if (a == "--seed") {
            if (!hasValue || !parseNumber<std::uint64_t>(all[i + 1], 0, UINT64_MAX, opt.seed)) {
                err << "brokkel generate: --seed needs a whole number 0.." << UINT64_MAX << "\n";
                return OptionRead::refused;
            }
            seeded = true;
            ++i;
        } else if (a == "--level") {
            const std::string v = hasValue ? all[i + 1] : "";
            if (v == "12") opt.level = solver::Level::rules12;
            else if (v == "34") opt.level = solver::Level::rules34;
            else if (v == "more") opt.level = solver::Level::beyond;
            else {
                err << "brokkel generate: --level needs 12, 34 or more\n";
                return OptionRead::refused;
            }
            ++i;
        } else if (a == "--text") {
            text = true;
        } else if (a == "-o" || a == "--output") {
            if (!hasValue || all[i + 1].empty()) {
                err << "brokkel generate: " << a << " needs a file name\n";
                return OptionRead::refused;
            }
            output = all[++i];
        } else {
            return OptionRead::unknown;
        }
        return OptionRead::taken;
    };
    if (const auto stop = readArguments("generate", help, args, nullptr, out, err, option)) return *stop;
    if (!seeded)
        opt.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000u;
    const solver::GenerateResult g = solver::generate(opt);
    if (!g.ok) {
        err << "brokkel generate: " << g.why << " (seed " << opt.seed << ")\n";
        return exitResult;
    }
    std::string error;
    if (text) {
        if (!writeTextFile(solver::writeText(g.puzzle), output.empty() ? "-" : output, out, error)) {
            err << "brokkel generate: " << error << '\n';
            return exitError;
        }
        if (!output.empty()) out << output << " (seed " << opt.seed << ")\n";
        else err << "seed " << opt.seed << '\n';
        return exitOk;
    }
    if (output.empty())
        output = "brox_" + std::to_string(opt.cols) + "x" + std::to_string(opt.rows) + "_" + std::to_string(opt.seed);
    std::string written;
    if (!writePuzzleFile(g.puzzle, output, written, error)) {
        err << "brokkel generate: " << error << '\n';
        return exitError;
    }
    out << written << " (seed " << opt.seed << ")\n";
    return exitOk;
}

}  // namespace cli
