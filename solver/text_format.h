// The plain text form of puzzle collections: a line "rows cols", then rows
// lines of givens (0 or '.' = empty), rows lines of region ids, and
// optionally rows lines of the solution. Blank lines are skipped. The one
// reader and writer of the program: the window, the command line and the
// tests all go through it, so a byte-order mark, CR LF line ends and the
// longest text are handled alike everywhere.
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

// The header "rows cols": the first line that is not blank, after a
// byte-order mark, when it holds just two decimal numbers. A number beyond
// a million is given as -1.
struct TextHeader {
    bool found = false;
    long long rows = 0;
    long long cols = 0;
    int line = 0;  // 1-based line of the header
};

// Looks at the header only, so that any text can be told from the text form
// before it is read; never throws.
TextHeader readHeader(std::string_view text);

struct TextReadResult {
    bool ok = false;
    Puzzle puzzle;
    int line = 0;            // 1-based line of the error, 0 when ok
    texts::MarkedText why;   // what is wrong, to be shown in the language in use

    // `why` in Dutch, for logs; empty when ok.
    std::string message() const { return texts::dutch(why); }
};

// Never throws; every byte sequence gives either a puzzle that passes
// shapeProblem or an error with its line. A leading byte-order mark
// is passed over and CR LF ends a line as LF does. Text longer than
// maxTextBytes is refused at the line where the limit falls.
TextReadResult readText(std::string_view text);

// The text form, with the solution lines when the puzzle carries one.
std::string writeText(const Puzzle& p);

}  // namespace solver
