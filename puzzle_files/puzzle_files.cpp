// A named puzzle as the solver's puzzle, and the start of a file, for the
// command line and the picture files.
#include "puzzle_files/puzzle_files.h"

#include "puzzle_files/file_faults.h"
#include "puzzle_files/reading.h"

namespace puzzle_files {

bool readPuzzle(const std::string& given, solver::Puzzle& p, texts::MarkedText& error) {
    Reading read = readNamed(given);
    if (!read.ok) {
        error = std::move(read.why);
        return false;
    }
    p = std::move(read.puzzle);
    return true;
}

bool readStartOf(const std::string& path, std::size_t limit, std::string& bytes, texts::MarkedText& error) {
    const io_unit::TReadFault fault = readStart(path, limit, bytes);
    if (fault == io_unit::TReadFault::none) return true;
    error = faultText(fault, path, Use::commandLine);
    return false;
}

}  // namespace puzzle_files
