// Fixtures shared by the puzzle-file tests: a fresh board and a private
// folder per test, boards in typical states, and file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game_unit/game_unit.h"
#include "io_unit/io_unit.h"

namespace io_test {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

// The board as the window leaves it at start: 9 x 9, frame only, all empty.
void formCreate(game_unit::Board& b);
// `b` becomes a new width x height board with every row cut into runs of at
// most five cells, groups built, candidates given; a few digits given and
// played and one candidate struck when `withPlay` is set.
void stripedPuzzle(game_unit::Board& b, int width, int height, bool withPlay);

class IoTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    fs::path dir;         // a fresh folder for this test
    game_unit::Board b;  // the board the commands work on

    // A seam that always picks `path`, or cancels when it is nullopt.
    static io_unit::TChooseFile pick(std::optional<fs::path> path);
    // The board saved in `mode` as a current record, as bytes.
    static Bytes currentRecord(const game_unit::Board& board, game_unit::byte mode);
    // The same record in the older layout: first 608 bytes, ID "brok".
    static Bytes olderRecord(const game_unit::Board& board, game_unit::byte mode);
    static void writeFile(const fs::path& path, const Bytes& bytes);
    static Bytes readFile(const fs::path& path);
    // Cell word c (1..225) of a record set to `value`.
    static void setCellWord(Bytes& record, int c, std::uint32_t value);
    static std::uint32_t cellWord(const Bytes& record, int c);
    // Files in `folder`, by name.
    static std::vector<std::string> listing(const fs::path& folder);
};

}  // namespace io_test
