// The plain text form of puzzle collections: a line "rows cols", then rows
// lines of givens (0 or '.' = empty), rows lines of region ids, and
// optionally rows lines of the solution. Blank lines are skipped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "puzzle.h"

namespace solver {

// The longest text read: the three blocks of the largest board, each entry
// with room for a ten-digit region number and generous spacing. Readers of
// files stop after this many bytes and one more, so endless input ends.
constexpr std::size_t maxTextBytes = 3 * maxSide * maxSide * 32;

struct TextReadResult {
    bool ok = false;
    Puzzle puzzle;
    int line = 0;         // 1-based line of the error, 0 when ok
    std::string message;  // what is wrong, empty when ok
};

// Never throws; every byte sequence gives either a puzzle that passes
// shapeProblem or an error (Dutch) with its line. Text longer than
// maxTextBytes is refused at the line where the limit falls.
TextReadResult readText(std::string_view text);

// The text form, with the solution lines when the puzzle carries one.
std::string writeText(const Puzzle& p);

}  // namespace solver
