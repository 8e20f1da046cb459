// Puzzles in and out of the command line: reading through the one puzzle
// reader, and writing puzzle files and the text form safely.
#include <system_error>

#include "cli.h"
#include "game_unit/game_unit.h"
#include "io_unit/io_unit.h"
#include "model_load.h"
#include "options.h"
#include "puzzle_files/puzzle_files.h"
#include "text_format.h"

namespace cli {

namespace fs = std::filesystem;
namespace gu = game_unit;

bool isPuzzleFile(const std::string& path) {
    // Judges the name alone, so it also works for an output that does not exist yet.
    return io_unit::kindOfName(path) != io_unit::TFileKind::none;
}

namespace {

// A name that names no file of its own: a folder, or one ending in a slash.
bool namesAFolder(const std::string& path, std::string& error) {
    // With an error code is_directory does not throw; a path that cannot be examined counts as no
    // folder here and is left to the write to report.
    std::error_code ec;
    const fs::path p(path);
    const fs::path last = p.filename();
    // filename() is empty for "map/" and for an empty path, so both are refused without looking at
    // the disk.
    if (last.empty() || last == "." || last == ".." || fs::is_directory(p, ec)) {
        error = texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "%1: is een map; geef een bestandsnaam")), {path});
        return true;
    }
    return false;
}

// Writes the bytes whole to `path`; false with the reason of a failure.
bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
    const io_unit::TWriteResult r = io_unit::writeWholeWithReason(path, bytes);
    if (r.status == io_unit::saveOk) return true;
    error = path + ": " + writeFailure(r.error);
    return false;
}

}  // namespace

std::string writeFailure(int error) {
    // The pattern and the reason are translated separately and then joined. The temporary string
    // lives until the end of the full expression, so its c_str() stays valid during the call to
    // tx.
    return texts::fill(tx(io_unit::writeFailurePattern), {tx(std::string(io_unit::writeFailureWords(error)).c_str())});
}

bool readPuzzle(const std::string& path, solver::Puzzle& p, std::string& error) {
    texts::MarkedText why;
    if (puzzle_files::readPuzzle(path, p, why)) return true;
    error = texts::translate(why);
    return false;
}

std::string puzzleFileName(const std::string& path) {
    return io_unit::withSavePrefix(path).string();
}

bool writePuzzleFile(const solver::Puzzle& p, const std::string& path, std::string& written, std::string& error) {
    if (path == "-") {
        error = tx(
            QT_TRANSLATE_NOOP("brokkel", "een puzzelbestand kan niet naar de standaarduitvoer; geef een bestandsnaam"));
        return false;
    }
    written = puzzleFileName(path);
    // Both names are tested: for an existing folder "map" the name "brox_map" might be free, yet
    // the caller named a folder, and "brox_map" may itself be a folder.
    if (namesAFolder(path, error) || namesAFolder(written, error)) return false;
    gu::Board board;
    // Loading into a board is the test of whether the window can hold the puzzle; it comes before
    // the write, so a puzzle that does not fit leaves the file alone.
    if (const solver::ModelProblem problem = solver::loadIntoBoard(p, board, gu::largeGroups); !problem.fits()) {
        error = texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "het venster kan deze puzzel niet bevatten: %1")),
                            {texts::translate(problem.why)});
        return false;
    }
    return writeBytes(written, io_unit::encodeBoard(board, 1), error);
}

bool writeTextFile(const std::string& text, const std::string& path, std::ostream& out, std::string& error) {
    if (path == "-") {
        // True means handed to the stream; finishOutput reports a stream that failed.
        out << text;
        return true;
    }
    if (namesAFolder(path, error)) return false;
    return writeBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    // A missing file sets the error code and counts as different, so a new output name passes.
    return fs::equivalent(a, b, ec) && !ec;
}

// `digits` is row by row and needs rows * cols entries: with 4 columns, row 1 and column 2 is
// index 6.
std::string gridText(const solver::Puzzle& p, const std::vector<std::uint8_t>& digits) {
    std::string s;
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.cols; ++c) {
            if (c) s += ' ';
            const std::uint8_t d = digits[r * p.cols + c];
            // One character a digit, so this holds for 1..9.
            s += d ? static_cast<char>('0' + d) : '.';
        }
        s += '\n';
    }
    return s;
}

}  // namespace cli
