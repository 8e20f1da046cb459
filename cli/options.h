// Small helpers that the commands share: reading options, counts in words
// and texts in the language of the run.
#pragma once

#include <charconv>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "solver.h"
#include "translations/english.h"
#include "translations/marker.h"

namespace cli {

// A decimal number (whole unless T is a floating type) within [lo, hi];
// false for anything else, "nan" included.
template <typename T>
bool parseNumber(const std::string& s, T lo, T hi, T& value) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || !(v >= lo && v <= hi)) return false;
    value = v;
    return true;
}

// A text marked with QT_TRANSLATE_NOOP("brokkel", ...) in the language of
// this run.
inline std::string tx(const char* marked) {
    return texts::translate(marked);
}

// What a command's own option reader made of one argument.
enum class OptionRead { taken, unknown, refused };
// Reads the option at args[i]; moves `i` past any value it takes. On
// `refused` it has printed its own message.
using OptionReader = std::function<OptionRead(const std::vector<std::string>& args, std::size_t& i)>;

// Walks a command's arguments in order: "--help" or "-h" prints `help` on
// `out` and stops with exitOk; any other argument that starts with '-' (but
// not "-" alone) goes to `option`; the rest are files. Without `files` the
// command takes none, and a file counts as an unknown argument, reported on
// `err` with the help. Returns the status to stop with, or nothing when the
// command goes on.
std::optional<int> readArguments(const char* command, const std::string& help, const std::vector<std::string>& args,
                                 std::vector<std::string>* files, std::ostream& out, std::ostream& err,
                                 const OptionReader& option = {});

// A search budget: seconds (5 unless asked) and search nodes (no limit
// unless asked); a puzzle's for solve, the whole command's for analyse and
// minimize.
struct Budget {
    double seconds = 5;
    std::uint64_t nodes = 0;
};
// Reads "--max-time S" or "--max-nodes N" at args[i] into `budget`, with the
// message of `command` for a bad value; `unknown` for any other option.
OptionRead readBudgetOption(const char* command, const std::vector<std::string>& args, std::size_t& i, Budget& budget,
                            std::ostream& err);
// The solver's limits for `budget`.
solver::SolveOptions solveOptions(const Budget& budget);
// The lines of --help that describe the two budget options.
extern const char* const budgetHelp;
// The same for a command whose one budget bounds all its searches
// together, in the language of the run, with its default in seconds.
std::string wholeBudgetHelp(int defaultSeconds);
// "onbeslist: het zoekbudget was op na 1200 zoekknopen" in the language of
// the run, for a command whose budget ran out after `nodes`.
std::string undecidedLine(std::uint64_t nodes);

// "TARGET: is hetzelfde bestand als SOURCE; niet overschreven" in the
// language of the run, for an output that would overwrite its input.
std::string sameFileRefusal(const std::string& target, const std::string& source);

// The count and its word in the language of the run, singular for exactly
// 1: "1 stap", "0 stappen"; `one` and `many` are marked words.
std::string counted(std::uint64_t n, const char* one, const char* many);

}  // namespace cli
