// Reading the start of a named file, and the words for what stood in the
// way, for the window's message line and for the command line.
#pragma once

#include <cstddef>
#include <string>

#include "io_unit/io_unit.h"
#include "puzzle_files/reading.h"
#include "translations/marked_text.h"

namespace puzzle_files {

// The file's name, then what is wrong with it: "<name>: <why>".
texts::MarkedText aboutFile(const std::string& name, texts::MarkedText why);

// At most `limit` bytes from the start of the file into `bytes`; the fault
// when it is not a regular file that can be read (`bytes` is then empty).
io_unit::TReadFault readStart(const std::string& path, std::size_t limit, std::string& bytes);

// Why the file at `path` was not read (a fault other than none). The
// command line names the path and each fault; the window's message line
// says "file niet gevonden" for a missing file or a folder and "leesfout"
// for a file that cannot be opened or read, as for a puzzle file, and
// names a pipe, device or socket by its file name as the command line does.
texts::MarkedText faultText(io_unit::TReadFault fault, const std::string& path, Use use);

}  // namespace puzzle_files
