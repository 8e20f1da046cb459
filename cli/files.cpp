// Puzzles in and out of the command line: reading either kind of file into
// a solver puzzle, and writing puzzle files and the text form safely.
#include <system_error>

#include "cli.h"
#include "game_unit/game_unit.h"
#include "io_unit/io_unit.h"
#include "model_load.h"
#include "puzzle_link/puzzle_link.h"
#include "text_format.h"

namespace cli {

namespace fs = std::filesystem;
namespace gu = game_unit;

bool isPuzzleFile(const std::string& path) {
    return io_unit::kindOfName(path) != io_unit::TFileKind::none;
}

namespace {

// At most `limit` bytes from the start of the file; false with the reason
// when it is not a regular file that can be read.
bool readStartOf(const std::string& path, std::size_t limit, std::string& bytes, std::string& error) {
    bytes.resize(limit);
    const io_unit::TFileStart start =
        io_unit::readFileStart(path, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    bytes.resize(start.count);
    switch (start.fault) {
    case io_unit::TReadFault::none: return true;
    case io_unit::TReadFault::cannotOpen: error = path + ": kan het bestand niet openen"; break;
    case io_unit::TReadFault::folder: error = path + ": is een map, geen bestand"; break;
    case io_unit::TReadFault::notAFile: error = path + ": is geen gewoon bestand (een pipe, apparaat of socket)"; break;
    case io_unit::TReadFault::readFailed:
        error = path + ": " + std::string(io_unit::openMessage(io_unit::openReadError));
        break;
    }
    return false;
}

// A puzzle file's board as a solver puzzle: groups from the stored numbers,
// or from the walls for a file saved in grid mode; only given digits count.
bool readModelFile(const std::string& path, solver::Puzzle& p, std::string& error) {
    std::string bytes;
    if (!readStartOf(path, io_unit::newBytes, bytes, error)) return false;
    io_unit::TPuzzle file{};
    const gu::byte status = io_unit::decodeRecord(
        io_unit::kindOfName(path), {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, file);
    if (status != io_unit::openOk) {
        error = path + ": " + std::string(io_unit::openMessage(status));
        return false;
    }
    gu::Board board;
    io_unit::applyPuzzle(file, board, {});
    if (file.mode == 0) {
        const gu::TGroupResult g = gu::makeGroups(board);
        if (g.kind != gu::groupsOk) {
            error = path + ": " + solver::limitText(g.kind == gu::tooManyGroups ? solver::ModelFit::groupCount
                                                                                 : solver::ModelFit::groupCells);
            return false;
        }
    }
    p = solver::puzzleFromBoard(board);
    if (const std::string why = solver::shapeProblem(p); !why.empty()) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

// A name that names no file of its own: a folder, or one ending in a slash.
bool namesAFolder(const std::string& path, std::string& error) {
    std::error_code ec;
    const fs::path p(path);
    const fs::path last = p.filename();
    if (last.empty() || last == "." || last == ".." || fs::is_directory(p, ec)) {
        error = path + ": is een map; geef een bestandsnaam";
        return true;
    }
    return false;
}

// Writes the bytes whole to `path`; false with the reason of a failure.
bool writeBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error) {
    const io_unit::TWriteResult r = io_unit::writeWholeWithReason(path, bytes);
    if (r.status == io_unit::saveOk) return true;
    error = path + ": " + io_unit::writeFailureMessage(r.error);
    return false;
}

}  // namespace

bool readPuzzle(const std::string& path, solver::Puzzle& p, std::string& error) {
    // A link is taken wherever a file is: its text names no file.
    if (const puzzle_link::LinkRead link = puzzle_link::readLink(path); link.kind != puzzle_link::LinkKind::notLink) {
        if (link.kind == puzzle_link::LinkKind::refused) {
            error = path + ": " + link.message;
            return false;
        }
        p = link.puzzle;
        return true;
    }
    if (isPuzzleFile(path)) return readModelFile(path, p, error);
    // One byte past the limit tells a text that is too long from one that
    // just fits.
    std::string text;
    if (!readStartOf(path, solver::maxTextBytes + 1, text, error)) return false;
    const solver::TextReadResult r = solver::readText(text);
    if (!r.ok) {
        error = path + ":" + std::to_string(r.line) + ": " + r.message;
        return false;
    }
    p = r.puzzle;
    return true;
}

std::string puzzleFileName(const std::string& path) {
    return io_unit::withSavePrefix(path).string();
}

bool writePuzzleFile(const solver::Puzzle& p, const std::string& path, std::string& written, std::string& error) {
    if (path == "-") {
        error = "een puzzelbestand kan niet naar de standaarduitvoer; geef een bestandsnaam";
        return false;
    }
    written = puzzleFileName(path);
    if (namesAFolder(path, error) || namesAFolder(written, error)) return false;
    gu::Board board;
    if (const solver::ModelProblem problem = solver::loadIntoBoard(p, board); !problem.fits()) {
        error = "het venster kan deze puzzel niet bevatten: " + problem.why;
        return false;
    }
    return writeBytes(written, io_unit::encodeBoard(board, 1), error);
}

bool writeTextFile(const std::string& text, const std::string& path, std::ostream& out, std::string& error) {
    if (path == "-") {
        out << text;
        return true;
    }
    if (namesAFolder(path, error)) return false;
    return writeBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, error);
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec) && !ec;
}

std::string gridText(const solver::Puzzle& p, const std::vector<std::uint8_t>& digits) {
    std::string s;
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.cols; ++c) {
            if (c) s += ' ';
            const std::uint8_t d = digits[r * p.cols + c];
            s += d ? static_cast<char>('0' + d) : '.';
        }
        s += '\n';
    }
    return s;
}

}  // namespace cli
