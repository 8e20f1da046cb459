// A puzzle from wherever a person names one, for the command line and the
// window's booklets: a link of the web player, a puzzle file of the window
// (by its name) or a file of the text form, through the one reader. No Qt.
#pragma once

#include <cstddef>
#include <string>

#include "solver/puzzle.h"
#include "translations/marked_text.h"

namespace puzzle_files {

// Reads the puzzle `given` names into `p`: givens and groups (a text form
// may bring its solution), as readNamed reads it. On failure false with a
// message naming the file (and line, for text). Only a regular file is
// read: a pipe, device or socket is refused at once. A text file is read
// no further than the text reader's limit.
bool readPuzzle(const std::string& given, solver::Puzzle& p, texts::MarkedText& error);

// At most `limit` bytes from the start of the file into `bytes`; false with
// a message naming the file when it is not a regular file that can
// be read.
bool readStartOf(const std::string& path, std::size_t limit, std::string& bytes, texts::MarkedText& error);

}  // namespace puzzle_files
