// The reader of every puzzle that arrives: files told by their name and
// content, records, links and the text form, each refusal worded for the
// window or the command line.
#include "puzzle_files/reading.h"

#include <string>

#include "game_unit/game_unit.h"
#include "puzzle_files/file_faults.h"
#include "puzzle_link/puzzle_link.h"
#include "solver/model_load.h"
#include "solver/text_format.h"
#include "translations/marker.h"

namespace puzzle_files {

namespace gu = game_unit;

namespace {

Reading refused(Kind kind, texts::MarkedText why) {
    Reading r;
    r.kind = kind;
    r.why = std::move(why);
    return r;
}

Reading accepted(Kind kind, solver::Puzzle puzzle) {
    Reading r;
    r.kind = kind;
    r.ok = true;
    r.puzzle = std::move(puzzle);
    return r;
}

// A link's refusal names where it came from on the command line; the
// window's message line says only what is wrong with it.
Reading linkReading(const puzzle_link::LinkRead& link, const std::string& source, Use use) {
    if (link.kind == puzzle_link::LinkKind::ok) return accepted(Kind::link, link.puzzle);
    return refused(Kind::link, use == Use::commandLine ? aboutFile(source, link.why) : link.why);
}

// Why a read puzzle does not go into the window's board; empty when it does.
// The window takes groups of up to nine cells and turns its setting of
// large groups on for them.
texts::MarkedText boardProblem(const solver::Puzzle& p) {
    const solver::ModelProblem problem = solver::loadProblem(p, gu::largeGroups);
    switch (problem.kind) {
    case solver::ModelFit::fits: return {};
    case solver::ModelFit::side:
    case solver::ModelFit::groupCount:
    case solver::ModelFit::groupCells: return {QT_TRANSLATE_NOOP("brokkel", "past niet: %1"), {}, {problem.why}};
    case solver::ModelFit::clash:
        return {QT_TRANSLATE_NOOP("brokkel", "gegeven cijfers botsen in rij %1, kolom %2"),
                {std::to_string(problem.where / p.cols + 1), std::to_string(problem.where % p.cols + 1)}};
    case solver::ModelFit::shape: break;
    }
    return QT_TRANSLATE_NOOP("brokkel", "tekstvorm beschadigd");
}

// The text form as the window takes it. The size in the header is held
// against the board's limits before the rest is read, so that a text far
// too large is named for its size; a puzzle that is ok loads into a board
// without fail. Text without the header is of no kind.
Reading windowText(std::string_view text) {
    const solver::TextHeader header = solver::readHeader(text);
    if (!header.found) return refused(Kind::other, {});
    solver::Puzzle size;  // the header's numbers are at most a million
    size.rows = static_cast<int>(header.rows);
    size.cols = static_cast<int>(header.cols);
    if (const solver::ModelProblem fit = solver::modelFit(size); fit.kind == solver::ModelFit::side)
        return refused(Kind::text, {QT_TRANSLATE_NOOP("brokkel", "past niet: %1"), {}, {fit.why}});
    const solver::TextReadResult read = solver::readText(text);
    if (!read.ok)
        return refused(Kind::text, {QT_TRANSLATE_NOOP("brokkel", "tekstvorm beschadigd in regel %1: %2"),
                                    {std::to_string(read.line)},
                                    {read.why}});
    if (texts::MarkedText why = boardProblem(read.puzzle); !why.empty()) return refused(Kind::text, std::move(why));
    return accepted(Kind::text, read.puzzle);
}

// A file's content: a link when it holds one, else the text form. The
// window refuses a file of no kind by its name, as it does a file with
// neither prefix.
Reading contentReading(std::string_view text, const std::string& path, Use use) {
    if (const puzzle_link::LinkRead link = puzzle_link::readLink(text); link.kind != puzzle_link::LinkKind::notLink)
        return linkReading(link, path, use);
    if (use == Use::window) {
        Reading r = windowText(text);
        if (r.kind == Kind::other) r.why = io_unit::openMessage(io_unit::openBadName).data();
        return r;
    }
    const solver::TextReadResult read = solver::readText(text);
    if (!read.ok)
        return refused(Kind::text,
                       {QT_TRANSLATE_NOOP("brokkel", "%1:%2: %3"), {path, std::to_string(read.line)}, {read.why}});
    return accepted(Kind::text, read.puzzle);
}

// A checked record's board as the solver's puzzle: groups from the stored
// numbers, or from the walls for a file saved in grid mode; only given
// digits count. Empty when it converts, else why not.
texts::MarkedText recordPuzzle(const io_unit::TPuzzle& record, solver::Puzzle& p) {
    gu::Board board;
    io_unit::applyPuzzle(record, board, {});
    if (record.mode == 0) {
        const gu::TGroupResult g = gu::makeGroups(board, gu::largeGroups);
        if (g.kind != gu::groupsOk)
            return solver::limitText(g.kind == gu::tooManyGroups ? solver::ModelFit::groupCount
                                                                 : solver::ModelFit::groupCells,
                                     gu::largeGroups);
    }
    p = solver::puzzleFromBoard(board);
    return solver::shapeText(p);
}

// The first record of `bytes` as the name's kind announces it; for the
// command line also as the solver's puzzle.
Reading recordReading(io_unit::TFileKind named, const std::string& bytes, const std::string& path, Use use) {
    Reading r;
    r.kind = Kind::record;
    const gu::byte status = io_unit::decodeRecord(
        named, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, r.record);
    if (status != io_unit::openOk) {
        const texts::MarkedText why = io_unit::openMessage(status).data();
        return refused(Kind::record, use == Use::commandLine ? aboutFile(path, why) : why);
    }
    if (use == Use::commandLine) {
        if (texts::MarkedText why = recordPuzzle(r.record, r.puzzle); !why.empty())
            return refused(Kind::record, aboutFile(path, std::move(why)));
    }
    r.ok = true;
    return r;
}

}  // namespace

Reading readFile(const std::string& path, Use use) {
    const io_unit::TFileKind named = io_unit::kindOfName(path);
    // One byte past the text reader's limit tells a text that is too long
    // from one that just fits.
    std::string bytes;
    const io_unit::TReadFault fault =
        readStart(path, named == io_unit::TFileKind::none ? solver::maxTextBytes + 1 : io_unit::newBytes, bytes);
    if (fault != io_unit::TReadFault::none) return refused(Kind::none, faultText(fault, path, use));
    if (named != io_unit::TFileKind::none) return recordReading(named, bytes, path, use);
    return contentReading(bytes, path, use);
}

// A link is tried first: its text never starts with the header "rows cols".
Reading readText(std::string_view text) {
    if (const puzzle_link::LinkRead link = puzzle_link::readLink(text); link.kind != puzzle_link::LinkKind::notLink)
        return linkReading(link, {}, Use::window);
    return windowText(text);
}

// A link is taken wherever a file is: its text names no file.
Reading readNamed(const std::string& given) {
    if (const puzzle_link::LinkRead link = puzzle_link::readLink(given); link.kind != puzzle_link::LinkKind::notLink)
        return linkReading(link, given, Use::commandLine);
    return readFile(given, Use::commandLine);
}

}  // namespace puzzle_files
