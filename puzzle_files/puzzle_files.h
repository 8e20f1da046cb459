// A puzzle from wherever a person names one: a link of the web player, a
// puzzle file of the window (by its name) or the text form. One reader for
// the command line and the window's booklets; no Qt.
#pragma once

#include <cstddef>
#include <string>

#include "solver/puzzle.h"
#include "translations/marked_text.h"

namespace puzzle_files {

// Reads the puzzle `path` names into `p`: givens and groups (a text form
// may bring its solution). On failure false with a message naming the
// file (and line, for text). Only a regular file is read: a pipe,
// device or socket is refused at once. A text file is read no further than
// the text reader's limit.
bool readPuzzle(const std::string& path, solver::Puzzle& p, texts::MarkedText& error);

// At most `limit` bytes from the start of the file into `bytes`; false with
// a message naming the file when it is not a regular file that can
// be read.
bool readStartOf(const std::string& path, std::size_t limit, std::string& bytes, texts::MarkedText& error);

}  // namespace puzzle_files
