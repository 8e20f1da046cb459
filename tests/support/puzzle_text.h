// Puzzles in the public text form used by published collections:
//   rows cols
//   rows lines of givens (0 = empty cell)
//   rows lines of region ids (any numbering; equal ids form one region)
//   optionally rows lines of the solution
// and loading such a puzzle into the model the way a user would enter it:
// walls between differing regions, groups, candidates, givens as origin 1.
#pragma once

#include "game_unit/game_unit.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

struct PuzzleText {
    int rows = 0;
    int cols = 0;
    std::vector<int> givens;    // rows * cols, row by row from the top-left
    std::vector<int> regions;   // the same order
    std::vector<int> solution;  // empty when the text has none

    int cellCount() const { return rows * cols; }
    bool hasSolution() const { return !solution.empty(); }
    // Values by 1-based cell number, as the model counts cells.
    int given(int cell) const { return givens[cell - 1]; }
    int region(int cell) const { return regions[cell - 1]; }
    int solutionAt(int cell) const { return solution[cell - 1]; }
};

// Reads the text form; nothing when the header or a block is incomplete, a
// stray word or an incomplete solution follows, a digit lies outside 1..5,
// or the size lies outside what the board can hold (4..15 each way).
inline std::optional<PuzzleText> parsePuzzleText(std::string_view text) {
    std::istringstream in{std::string(text)};
    PuzzleText p;
    if (!(in >> p.rows >> p.cols) || p.rows < 4 || p.rows > 15 || p.cols < 4 || p.cols > 15)
        return std::nullopt;
    auto readBlock = [&](std::vector<int>& block) {
        block.resize(static_cast<std::size_t>(p.cellCount()));
        for (int& v : block)
            if (!(in >> v))
                return false;
        return true;
    };
    if (!readBlock(p.givens) || !readBlock(p.regions))
        return std::nullopt;
    // Whatever follows the regions is the solution, complete or not at all.
    for (int v; in >> v;)
        p.solution.push_back(v);
    if (!in.eof() || (p.hasSolution() && static_cast<int>(p.solution.size()) != p.cellCount()))
        return std::nullopt;
    for (int v : p.givens)
        if (v < 0 || v > 5)
            return std::nullopt;
    for (int v : p.solution)
        if (v < 1 || v > 5)
            return std::nullopt;
    return p;
}

inline std::optional<PuzzleText> readPuzzleFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return parsePuzzleText(text.str());
}

// Gives the board the puzzle's size, its frame and a wall wherever two
// neighbouring cells lie in differing regions (both halves of each wall).
inline void setWallsFromRegions(const PuzzleText& p) {
    using namespace game_unit;
    gridWidth = static_cast<byte>(p.cols);
    gridHeight = static_cast<byte>(p.rows);
    setOuterWalls();
    clearCells();
    for (int c = 1; c <= p.cellCount(); ++c) {
        const bool lastColumn = c % p.cols == 0;
        if (!lastColumn && p.region(c) != p.region(c + 1)) {
            cells[c].walls |= wallRight;
            cells[c + 1].walls |= wallLeft;
        }
        if (c + p.cols <= p.cellCount() && p.region(c) != p.region(c + p.cols)) {
            cells[c].walls |= wallBottom;
            cells[c + p.cols].walls |= wallTop;
        }
    }
}

struct LoadResult {
    game_unit::TGroupResult groups{};
    bool givensPlaced = false;  // every given was a candidate when typed
};

// Enters the puzzle as in grid and digits mode: walls, groups, candidates,
// then each given typed in cell order. Stops after the grouping when it fails.
inline LoadResult loadPuzzle(const PuzzleText& p) {
    using namespace game_unit;
    LoadResult result;
    setWallsFromRegions(p);
    result.groups = makeGroups();
    if (result.groups.kind != groupsOk)
        return result;
    initOptions();
    result.givensPlaced = true;
    for (int c = 1; c <= p.cellCount(); ++c) {
        const int d = p.given(c);
        if (d == 0)
            continue;
        placeDigit(static_cast<byte>(c), static_cast<byte>(d), 1);
        if (cells[c].digit != d)
            result.givensPlaced = false;
    }
    return result;
}

}  // namespace test_support
