// Reading a puzzle from a link, a puzzle file or the text form.
#include "puzzle_files/puzzle_files.h"

#include "game_unit/game_unit.h"
#include "io_unit/io_unit.h"
#include "puzzle_link/puzzle_link.h"
#include "solver/model_load.h"
#include "solver/text_format.h"

namespace puzzle_files {

namespace gu = game_unit;

namespace {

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

}  // namespace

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
    if (io_unit::kindOfName(path) != io_unit::TFileKind::none) return readModelFile(path, p, error);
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

}  // namespace puzzle_files
