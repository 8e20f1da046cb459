#include <fstream>
#include <sstream>

#include "cli.h"
#include "game_unit/game_unit.h"
#include "io_unit/io_unit.h"
#include "model_load.h"
#include "text_format.h"

namespace cli {

namespace gu = game_unit;

bool isPuzzleFile(const std::string& path) {
    return io_unit::kindOfName(path) != io_unit::TFileKind::none;
}

namespace {

// A puzzle file's model as a solver puzzle: groups from the stored numbers,
// or from the walls for a file saved in grid mode; only given digits count.
bool readModelFile(const std::string& path, solver::Puzzle& p, std::string& error) {
    io_unit::TPuzzle file{};
    const gu::byte status = io_unit::readPuzzle(path, file);
    if (status != io_unit::openOk) {
        error = path + ": " + std::string(io_unit::openMessage(status));
        return false;
    }
    gu::resetModel();
    io_unit::applyPuzzle(file, {});
    if (file.mode == 0) {
        const gu::TGroupResult g = gu::makeGroups();
        if (g.kind != gu::groupsOk) {
            error = path + ": " + (g.kind == gu::tooManyGroups ? "more than 100 groups" : "a group of more than 5 cells");
            return false;
        }
    }
    p = solver::puzzleFromModel();
    if (const std::string why = solver::shapeProblem(p); !why.empty()) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace

bool readPuzzle(const std::string& path, solver::Puzzle& p, std::string& error) {
    if (isPuzzleFile(path)) return readModelFile(path, p, error);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        error = path + ": read error";
        return false;
    }
    const solver::TextReadResult r = solver::readText(ss.str());
    if (!r.ok) {
        error = path + ":" + std::to_string(r.line) + ": " + r.message;
        return false;
    }
    p = r.puzzle;
    return true;
}

bool writePuzzleFile(const solver::Puzzle& p, const std::string& path, std::string& written, std::string& error) {
    std::string why;
    if (!solver::loadIntoModel(p, why)) {
        error = "the window cannot hold this puzzle: " + why;
        return false;
    }
    const std::filesystem::path target = io_unit::withSavePrefix(path);
    written = target.string();
    if (io_unit::writePuzzle(target, 1) != io_unit::saveOk) {
        error = written + ": " + std::string(io_unit::saveMessage(io_unit::saveWriteError));
        return false;
    }
    return true;
}

bool writeTextFile(const std::string& text, const std::string& path, std::ostream& out, std::string& error) {
    if (path == "-") {
        out << text;
        return true;
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    f.close();
    if (!f) {
        error = path + ": cannot write the file";
        return false;
    }
    return true;
}

std::string gridText(const solver::Puzzle& p, const std::vector<std::uint8_t>& digits) {
    std::string s;
    for (int r = 0; r < p.rows; ++r) {
        for (int c = 0; c < p.cols; ++c) {
            if (c) s += ' ';
            s += static_cast<char>('0' + digits[r * p.cols + c]);
        }
        s += '\n';
    }
    return s;
}

}  // namespace cli
