// Puzzles in the plain text form of published collections, read by the
// program's own reader and entered into a board the way a user would enter
// them: walls between differing regions, groups, candidates, givens typed in.
#pragma once

#include "game_unit/game_unit.h"
#include "text_format.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace test_support {

// The puzzle of a text-form file read by the program's own reader; nothing
// when it is refused or lies outside 4..15 each way. Reads one byte past the
// reader's limit, as the program does, so an endless file ends.
inline std::optional<solver::Puzzle> readPuzzleFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string text(solver::maxTextBytes + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    solver::TextReadResult read = solver::readText(text);
    const auto fits = [](int side) { return side >= 4 && side <= game_unit::maxSide; };
    if (!read.ok || !fits(read.puzzle.rows) || !fits(read.puzzle.cols))
        return std::nullopt;
    return std::move(read.puzzle);
}

struct LoadResult {
    game_unit::TGroupResult groups{};
    bool givensPlaced = false;  // every given was a candidate when typed
};

// Enters the puzzle into `board` as a user would in grid and digits mode:
// walls (game_unit::wallsFromRegions), groups of up to `largest` cells,
// candidates, then each given typed in cell order (a given that is not a
// candidate is refused and givensPlaced is false). Stops after the grouping
// when it fails. A size outside 4..15 leaves the board alone with
// givensPlaced false.
inline LoadResult loadPuzzle(game_unit::Board& board, const solver::Puzzle& p, int largest = game_unit::smallGroups) {
    using namespace game_unit;
    LoadResult result;
    if (!wallsFromRegions(board, p.cols, p.rows, p.regions))
        return result;
    result.groups = makeGroups(board, largest);
    if (result.groups.kind != groupsOk)
        return result;
    initOptions(board);
    result.givensPlaced = true;
    for (int i = 0; i < p.cellCount(); ++i) {
        const byte digit = p.givens[static_cast<std::size_t>(i)];
        if (digit == 0)
            continue;
        const auto cell = static_cast<byte>(i + 1);
        placeDigit(board, cell, digit, 1);
        if (board.cells[cell].digit != digit)
            result.givensPlaced = false;
    }
    return result;
}

}  // namespace test_support
