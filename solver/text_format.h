// The plain text form of puzzle collections: a line "rows cols", then rows
// lines of givens (0 or '.' = empty), rows lines of region ids, and
// optionally rows lines of the solution. Blank lines are skipped.
#pragma once

#include <string>
#include <string_view>

#include "puzzle.h"

namespace solver {

struct TextReadResult {
    bool ok = false;
    Puzzle puzzle;
    int line = 0;         // 1-based line of the error, 0 when ok
    std::string message;  // what is wrong, empty when ok
};

// Never throws; every byte sequence gives either a puzzle that passes
// shapeProblem or an error with its line.
TextReadResult readText(std::string_view text);

// The text form, with the solution lines when the puzzle carries one.
std::string writeText(const Puzzle& p);

}  // namespace solver
