// Reading a puzzle from a link, a puzzle file or the text form.
#include "puzzle_files/puzzle_files.h"

#include "game_unit/game_unit.h"
#include "io_unit/io_unit.h"
#include "puzzle_link/puzzle_link.h"
#include "solver/model_load.h"
#include "solver/text_format.h"
#include "translations/marker.h"

namespace puzzle_files {

namespace gu = game_unit;

namespace {

// The file's name, then what is wrong with it.
texts::MarkedText aboutFile(const std::string& path, texts::MarkedText why) {
    return {QT_TRANSLATE_NOOP("brokkel", "%1: %2"), {path}, {std::move(why)}};
}

// A puzzle file's board as a solver puzzle: groups from the stored numbers,
// or from the walls for a file saved in grid mode; only given digits count.
bool readModelFile(const std::string& path, solver::Puzzle& p, texts::MarkedText& error) {
    std::string bytes;
    if (!readStartOf(path, io_unit::newBytes, bytes, error)) return false;
    io_unit::TPuzzle file{};
    const gu::byte status = io_unit::decodeRecord(
        io_unit::kindOfName(path), {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, file);
    if (status != io_unit::openOk) {
        error = aboutFile(path, io_unit::openMessage(status).data());
        return false;
    }
    gu::Board board;
    io_unit::applyPuzzle(file, board, {});
    if (file.mode == 0) {
        const gu::TGroupResult g = gu::makeGroups(board);
        if (g.kind != gu::groupsOk) {
            error = aboutFile(path, solver::limitText(g.kind == gu::tooManyGroups ? solver::ModelFit::groupCount
                                                                                   : solver::ModelFit::groupCells));
            return false;
        }
    }
    p = solver::puzzleFromBoard(board);
    if (texts::MarkedText why = solver::shapeText(p); !why.empty()) {
        error = aboutFile(path, std::move(why));
        return false;
    }
    return true;
}

}  // namespace

bool readStartOf(const std::string& path, std::size_t limit, std::string& bytes, texts::MarkedText& error) {
    bytes.resize(limit);
    const io_unit::TFileStart start =
        io_unit::readFileStart(path, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    bytes.resize(start.count);
    switch (start.fault) {
    case io_unit::TReadFault::none: return true;
    case io_unit::TReadFault::cannotOpen:
        error = aboutFile(path, QT_TRANSLATE_NOOP("brokkel", "kan het bestand niet openen"));
        break;
    case io_unit::TReadFault::folder:
        error = aboutFile(path, QT_TRANSLATE_NOOP("brokkel", "is een map, geen bestand"));
        break;
    case io_unit::TReadFault::notAFile:
        error = aboutFile(path, QT_TRANSLATE_NOOP("brokkel", "is geen gewoon bestand (een pipe, apparaat of socket)"));
        break;
    case io_unit::TReadFault::readFailed:
        error = aboutFile(path, io_unit::openMessage(io_unit::openReadError).data());
        break;
    }
    return false;
}

bool readPuzzle(const std::string& path, solver::Puzzle& p, texts::MarkedText& error) {
    // A link is taken wherever a file is: its text names no file.
    if (const puzzle_link::LinkRead link = puzzle_link::readLink(path); link.kind != puzzle_link::LinkKind::notLink) {
        if (link.kind == puzzle_link::LinkKind::refused) {
            error = aboutFile(path, link.why);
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
        error = {QT_TRANSLATE_NOOP("brokkel", "%1:%2: %3"), {path, std::to_string(r.line)}, {r.why}};
        return false;
    }
    p = r.puzzle;
    return true;
}

}  // namespace puzzle_files
