// Correcting the walls under the givens, as after a misread picture: grid
// mode that keeps the givens, the groups built anew under them, givens that
// no longer fit, a size step, and undo.
#include "puzzle_core/button_commands.h"
#include "puzzle_core/input_commands.h"
#include "puzzle_core/position_commands.h"
#include "puzzle_core/puzzle_core.h"

#include "hint_puzzles.h"
#include "loaded_puzzle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core_test::circledCells;
using core_test::entered;
using core_test::parsed;
using game_unit::byte;
using puzzle_core::PuzzleCore;

// The singles puzzle as a reader might see it: its bottom-right group
// split in two by a wall that is not there.
constexpr std::string_view misread = R"(4 4
0 0 0 2
0 2 3 0
0 0 0 0
4 0 0 0
1 1 4 4
1 1 4 4
3 3 2 2
3 3 5 5
)";

// The digits of cells 1..16 with their origins, as one comparable value.
std::vector<int> digitsOf(const game_unit::Board& board)
{
    std::vector<int> digits;
    for (int c = 1; c <= game_unit::cellCount(board); ++c)
        digits.push_back(board.cells[c].digit * 10 + board.cells[c].origin);
    return digits;
}

// Sets or clears the wall between cell a and its neighbour b (right of it
// or below it) on both sides, as one stroke does.
void wall(PuzzleCore& puzzle, byte a, byte b, bool on)
{
    const bool right = b == a + 1;
    const puzzle_core::Action stroke(puzzle);
    puzzle_core::strokeWall(puzzle, a, right ? game_unit::wallRight : game_unit::wallBottom, on);
    puzzle_core::strokeWall(puzzle, b, right ? game_unit::wallLeft : game_unit::wallTop, on);
}

struct Wall {
    byte a, b;
    bool on;
};

TEST(WallCorrection, entersGridModeWithTheGivensAndWithoutPlayedDigits)
{
    PuzzleCore puzzle = entered(core_test::singlesPuzzle);
    puzzle_core::placeDigit(puzzle, 10, 1);
    ASSERT_EQ(puzzle.board.cells[10].origin, 2);
    const game_unit::Board before = puzzle.board;
    const std::size_t steps = puzzle.history.undoCount();

    const puzzle_core::Changes changes = puzzle_core::modeCommand(puzzle, puzzle_core::cmdWalls);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeGrid);
    EXPECT_EQ(puzzle.message, QStringLiteral("verbeter de muren, de cijfers blijven staan; klik DIGIT"));
    EXPECT_TRUE(changes.cells && changes.mode && changes.message);
    for (int c = 1; c <= 16; ++c) {
        const game_unit::TCell& cell = puzzle.board.cells[c];
        const bool given = before.cells[c].origin == 1;
        EXPECT_EQ(cell.digit, given ? before.cells[c].digit : 0) << c;
        EXPECT_EQ(cell.origin, given ? 1 : 0) << c;
        EXPECT_EQ(cell.group, 0) << c;
        EXPECT_EQ(cell.walls, before.cells[c].walls) << c;
    }
    EXPECT_EQ(puzzle.history.undoCount(), steps + 1);

    // In grid mode already it does nothing at all.
    const game_unit::Board inGrid = puzzle.board;
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdWalls);
    EXPECT_EQ(puzzle.board, inGrid);
    EXPECT_EQ(puzzle.history.undoCount(), steps + 1);

    // Undo brings the played digit back with the mode.
    puzzle_core::undo(puzzle);
    EXPECT_EQ(puzzle.board, before);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modePlay);
}

TEST(WallCorrection, aWallTakenAwayGivesThePuzzleAsIfEnteredRightly)
{
    PuzzleCore puzzle = entered(misread, false);
    const game_unit::Board misreadBoard = puzzle.board;
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdWalls);
    wall(puzzle, 11, 15, false);
    wall(puzzle, 12, 16, false);
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdDigits);

    const PuzzleCore right = entered(core_test::singlesPuzzle, false);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeDigits);
    EXPECT_EQ(puzzle.board, right.board);
    EXPECT_EQ(puzzle.message, QStringLiteral("cijfers toevoegen(?), klik PLAY"));
    EXPECT_TRUE(circledCells(puzzle).empty());

    // The corrected puzzle plays; five steps back is the misread one.
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdPlay);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modePlay);
    for (int i = 0; i < 5; ++i)
        puzzle_core::undo(puzzle);
    EXPECT_EQ(puzzle.board, misreadBoard);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeDigits);
}

TEST(WallCorrection, givensThatNoLongerFitAreNamedAndThoseThatClashAreChecked)
{
    const struct {
        const char* what;
        std::vector<Wall> walls;
        QString message;  // empty: any finding of the check
        std::vector<byte> gone;
    } cases[] = {
        // Cell 13 holds a 4, and its group becomes two cells.
        {"too large", {{9, 13, true}, {10, 14, true}},
         QStringLiteral("cijfer weggelaten, groep te klein: rij 4 kolom 1"), {13}},
        // Cell 6 (a 2) joins the right-hand group, which holds a 2 already.
        {"clash", {{6, 7, false}, {2, 6, true}, {5, 6, true}}, QString(), {}},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = entered(core_test::singlesPuzzle, false);
        const std::vector<int> before = digitsOf(puzzle.board);
        puzzle_core::modeCommand(puzzle, puzzle_core::cmdWalls);
        for (const Wall& w : c.walls)
            wall(puzzle, w.a, w.b, w.on);
        puzzle_core::modeCommand(puzzle, puzzle_core::cmdDigits);
        EXPECT_EQ(puzzle.gameMode, puzzle_core::modeDigits) << c.what;
        if (c.message.isEmpty()) {
            EXPECT_NE(puzzle.message, QStringLiteral("cijfers toevoegen(?), klik PLAY")) << c.what;
            EXPECT_FALSE(circledCells(puzzle).empty()) << c.what;
        } else {
            EXPECT_EQ(puzzle.message, c.message) << c.what;
            EXPECT_EQ(circledCells(puzzle), c.gone) << c.what;
        }
        std::vector<int> expected = before;
        for (const byte cell : c.gone)
            expected[cell - 1] = 0;
        EXPECT_EQ(digitsOf(puzzle.board), expected) << c.what;
    }
}

TEST(WallCorrection, aNewSizeLetsTheGivensGoButAStepAtTheLimitKeepsThem)
{
    PuzzleCore puzzle = entered(core_test::singlesPuzzle, false);
    const std::vector<int> givens = digitsOf(puzzle.board);
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdWalls);
    puzzle_core::stepSize(puzzle, 2);  // one column fewer: 4 is the least
    EXPECT_EQ(puzzle.board.gridWidth, 4);
    EXPECT_EQ(digitsOf(puzzle.board), givens);
    puzzle_core::stepSize(puzzle, 1);
    EXPECT_EQ(puzzle.board.gridWidth, 5);
    for (int c = 1; c <= 20; ++c)
        EXPECT_EQ(puzzle.board.cells[c].digit, 0) << c;
}

}  // namespace
