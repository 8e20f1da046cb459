// Digits, candidates, walls and the selection on the open puzzle, without
// a window.
#include "puzzle_core/board_commands.h"
#include "puzzle_core/puzzle_core.h"

#include "loaded_puzzle.h"

#include <gtest/gtest.h>

namespace {

using game_unit::byte;
using core_test::loaded;
using core_test::singles;
using puzzle_core::PuzzleCore;
using puzzle_core::Step;

TEST(BoardCommands, placingRefusedWhenNotACandidate)
{
    // Cells are numbered from 1, row by row, so in this board of four columns cell 6 lies
    // diagonally below cell 1. The whole board is compared after each refusal, because a false
    // result alone would not show that candidates were left as they were.
    PuzzleCore puzzle = loaded(singles, puzzle_core::modeDigits);
    const game_unit::Board before = puzzle.board;
    // Cell 1 touches the given 2 in cell 6.
    EXPECT_FALSE(puzzle_core::giveDigit(puzzle, 1, 2));
    EXPECT_EQ(puzzle.board, before);
    EXPECT_FALSE(puzzle_core::playDigit(puzzle, 1, 2));
    EXPECT_EQ(puzzle.board, before);
}

TEST(BoardCommands, aGivenThatEmptiesACellIsFoundByTheCheck)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modeDigits);
    // Cell 1 keeps only 1, which a given 1 in its group mate 5 strikes.
    puzzle.board.cells[1].options = 1 << 1;
    // Candidate d is bit 1 << d, so the mask set above is 2. The given is placed although it
    // strikes the last candidate of cell 1: the finding reports the damage afterwards and does not
    // undo the digit.
    const auto finding = puzzle_core::giveDigit(puzzle, 5, 1);
    ASSERT_TRUE(finding);
    EXPECT_EQ(puzzle.board.cells[5].digit, 1);
    EXPECT_EQ(finding->circles, std::vector<byte>{1});
}

TEST(BoardCommands, theLastPlayedDigitSolves)
{
    // Playing in cell order makes cell 16 the last empty one, so just that call may return true.
    // The solution is indexed by cell number, from 1.
    PuzzleCore puzzle = loaded(singles, puzzle_core::modePlay);
    const puzzle_core::SolutionDigits* solution = puzzle_core::uniqueSolution(puzzle.knownSolution, puzzle.board);
    ASSERT_NE(solution, nullptr);
    for (byte c = 1; c <= 16; ++c)
        if (puzzle.board.cells[c].digit == 0) {
            EXPECT_EQ(puzzle_core::playDigit(puzzle, c, (*solution)[c]), c == 16) << int(c);
        }
}

TEST(BoardCommands, warningsFindTheCheckFirstThenADisagreement)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modePlay);
    const puzzle_core::SolutionDigits* known = puzzle_core::uniqueSolution(puzzle.knownSolution, puzzle.board);
    ASSERT_NE(known, nullptr);
    // The digits are copied, so that the comparison below does not depend on what playing a digit
    // does to the state behind the pointer.
    const puzzle_core::SolutionDigits solution = *known;
    // A wrong digit that the candidates still allowed.
    byte wrong = 0, cell = 16;
    // The digit must still be a candidate, since playDigit refuses others and the board would then
    // hold no mistake to find.
    for (byte d = 1; d <= 4 && wrong == 0; ++d)
        if (d != solution[cell] && (puzzle.board.cells[cell].options & (1 << d)))
            wrong = d;
    ASSERT_NE(wrong, 0);
    puzzle_core::playDigit(puzzle, cell, wrong);
    EXPECT_FALSE(puzzle_core::warningFinding(puzzle));
    puzzle.options.warnings = true;
    const auto finding = puzzle_core::warningFinding(puzzle);
    ASSERT_TRUE(finding);
    // The check of the board goes before the comparison with the solution. If the wrong digit
    // already breaks the board, the finding may point elsewhere, so the cursor is tested just when
    // the check finds nothing.
    if (!puzzle_core::checkFinding(puzzle.board)) {
        EXPECT_EQ(finding->cursor, cell);
    }
}

TEST(BoardCommands, strikingSkipsAFilledCell)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modePlay);
    EXPECT_FALSE(puzzle_core::strikeCandidate(puzzle, 4, 1));
    ASSERT_TRUE(puzzle.board.cells[1].options & (1 << 1));
    EXPECT_TRUE(puzzle_core::strikeCandidate(puzzle, 1, 1));
    EXPECT_EQ(puzzle.board.cells[1].options & (1 << 1), 0);
}

TEST(BoardCommands, deletingFollowsTheModeAndTheDigitsOrigin)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modeDigits);
    // Origin 2 marks a digit as played, which is what lets play mode delete cell 16 while it
    // refuses cell 4. Selection 0 means no cell.
    puzzle.board.cells[16].digit = 3;
    puzzle.board.cells[16].origin = 2;
    const struct {
        byte mode, cell;
        bool allowed;
    } cases[] = {
        {puzzle_core::modeGrid, 4, true},   {puzzle_core::modeDigits, 4, true}, {puzzle_core::modePlay, 4, false},
        {puzzle_core::modePlay, 16, true},  {puzzle_core::modeSolved, 16, false}, {puzzle_core::modePlay, 0, false},
    };
    for (const auto& c : cases) {
        puzzle.gameMode = c.mode;
        puzzle.selCell = c.cell;
        EXPECT_EQ(puzzle_core::mayDelete(puzzle), c.allowed) << int(c.mode) << ' ' << int(c.cell);
    }
}

TEST(BoardCommands, wallsToggleOnBothSidesAndTheFrameStays)
{
    PuzzleCore puzzle;
    puzzle.board.gridWidth = 4;
    puzzle.board.gridHeight = 4;
    game_unit::setOuterWalls(puzzle.board);
    const game_unit::Board framed = puzzle.board;
    // Cell 6 is inside the 4x4 with cell 7 to its right, so their shared wall is stored twice. The
    // second toggle must clear both halves, or the board would differ from the framed one.
    puzzle.selCell = 6;
    EXPECT_TRUE(puzzle_core::toggleWall(puzzle, Step::right));
    EXPECT_TRUE(puzzle.board.cells[6].walls & game_unit::wallRight);
    EXPECT_TRUE(puzzle.board.cells[7].walls & game_unit::wallLeft);
    EXPECT_TRUE(puzzle_core::toggleWall(puzzle, Step::right));
    EXPECT_EQ(puzzle.board, framed);
    puzzle.selCell = 1;
    EXPECT_FALSE(puzzle_core::toggleWall(puzzle, Step::left));
    EXPECT_FALSE(puzzle_core::toggleWall(puzzle, Step::up));
    EXPECT_EQ(puzzle.board, framed);
    puzzle.selCell = 0;
    EXPECT_FALSE(puzzle_core::toggleWall(puzzle, Step::down));
}

TEST(BoardCommands, aSizeStepKeepsTheCursorsRowAndColumnAndOnlyTheFrame)
{
    game_unit::Board board;
    board.gridWidth = 5;
    board.gridHeight = 4;
    game_unit::setOuterWalls(board);
    board.cells[7].walls |= game_unit::wallRight;
    // Actions 1 to 4 are wider, narrower, higher and lower; 9 is unknown. Cursor 10 at width 5 is
    // row 2, column 5: at width 6 it becomes 6 + 5 = 11, at width 4 the column is cut to 4, giving
    // 8. Sizes stop at 4 and 15.
    const struct {
        byte width, height, action, cursor;
        byte newWidth, newHeight, next;
    } cases[] = {
        {5, 4, 1, 10, 6, 4, 11},  {5, 4, 2, 10, 4, 4, 8},  {4, 4, 2, 4, 4, 4, 4},   {15, 4, 1, 15, 15, 4, 15},
        {5, 4, 4, 20, 5, 4, 20},  {5, 5, 4, 25, 5, 4, 20}, {5, 4, 3, 0, 5, 5, 0},   {5, 4, 9, 6, 5, 4, 6},
    };
    for (const auto& c : cases) {
        board.gridWidth = c.width;
        board.gridHeight = c.height;
        // The wall is drawn anew for each row because the step before removed it. Cell 7 is in the
        // last column at none of the new widths, so its right wall is never part of the frame.
        board.cells[7].walls |= game_unit::wallRight;
        EXPECT_EQ(puzzle_core::sizeStep(board, c.action, c.cursor), c.next) << int(c.action) << ' ' << int(c.cursor);
        EXPECT_EQ(board.gridWidth, c.newWidth);
        EXPECT_EQ(board.gridHeight, c.newHeight);
        EXPECT_EQ(board.cells[7].walls & game_unit::wallRight, 0);
    }
}

TEST(BoardCommands, theSelectionWalksInCellOrderAndStopsAtTheEnds)
{
    game_unit::Board board;
    board.gridWidth = 5;
    board.gridHeight = 4;
    // Walking sideways crosses the row end, so 5 goes to 6 at width 5, while neighbour gives 0
    // there because the two cells do not touch. Where walking cannot go on, it returns the cell it
    // started from.
    const struct {
        byte from;
        Step step;
        byte to, neighbour;
    } cases[] = {
        {1, Step::left, 1, 0},   {5, Step::right, 6, 0},  {20, Step::right, 20, 0},
        {3, Step::up, 3, 0},     {18, Step::down, 18, 0}, {7, Step::down, 12, 12},
        {6, Step::left, 5, 0},   {12, Step::up, 7, 7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(puzzle_core::walked(board, c.from, c.step), c.to) << int(c.from);
        EXPECT_EQ(puzzle_core::neighbour(board, c.from, c.step), c.neighbour) << int(c.from);
    }
}

}  // namespace
