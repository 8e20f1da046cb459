/*
 * Checks the basic operations on a board: reading candidate sets, deciding whether two cells
 * touch, drawing the outer walls and emptying cells. Cells are numbered from 1, row by row, so the
 * same number lies elsewhere when gridWidth changes, and the board ends at gridWidth times
 * gridHeight. The board tests therefore set the size first, fill cells with values that should
 * change or stay, make one call and compare, often including the first cell past the end.
 */
#include "model_fixture.h"

namespace game_unit_test {
namespace {

using BoardTest = ModelTest;

// Bit d stands for digit d: 0x30 has bits 4 and 5, so the answer is 4. 0 means no digit, and bits
// above 9 are still found, as 0x8001 gives 15.
TEST(CandidateSets, firstOptionGivesLowestDigitBitAndIgnoresBitZero) {
    const struct { DigitSet mask; byte first; } cases[] = {
        {0x00, 0}, {0x01, 0}, {0x3E, 1}, {0x30, 4}, {0x40, 6}, {0x80, 7}, {0x21, 5},
        {0x300, 8}, {0x201, 9}, {0x400, 10}, {0x8001, 15},
    };
    for (const auto& c : cases)
        EXPECT_EQ(firstOption(c.mask), c.first) << "mask " << int(c.mask);
}

// Unlike firstOption, bits 10 to 15 do not count: 0xFC01 has only those and bit 0, so it gives 0.
TEST(CandidateSets, optionCountCountsOnlyTheNineDigitBits) {
    const struct { DigitSet mask; byte count; } cases[] = {
        {0x3E, 5}, {0xFF, 7}, {0xC1, 2}, {0x14, 2}, {0x00, 0}, {0x02, 1},
        {0x3FE, 9}, {0xFFFF, 9}, {0xFC01, 0}, {0x201, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(optionCount(c.mask), c.count) << "mask " << int(c.mask);
}

// These pairs assume nine columns: 9 ends the first row and 10 starts the second, so they do not
// touch, while 1 and 11 meet at a corner.
TEST_F(BoardTest, touchingCoversTheEightNeighboursAndTheCellItselfOnly) {
    const struct { byte a, b; bool touch; } cases[] = {
        {41, 41, true}, {9, 10, false}, {10, 9, false}, {1, 11, true}, {11, 1, true},
        {1, 3, false},  {1, 19, false}, {41, 31, true}, {41, 51, true}, {41, 43, false},
        {81, 71, true}, {18, 19, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(touching(b, c.a, c.b), c.touch) << int(c.a) << " / " << int(c.b);
}

TEST_F(BoardTest, touchingFollowsTheCurrentWidth) {
    b.gridWidth = 4;
    EXPECT_TRUE(touching(b, 4, 8));   // last column, rows 0 and 1
    EXPECT_FALSE(touching(b, 4, 5));  // end of row 0, start of row 1
    EXPECT_TRUE(touching(b, 1, 6));
}

TEST_F(BoardTest, setOuterWallsLeavesOnlyTheFrameOnASmallBoard) {
    b.gridWidth = b.gridHeight = 4;
    // All four walls are set beforehand, so the test also shows that inner walls are removed.
    for (int c = 1; c <= 16; ++c)
        b.cells[c].walls = 0x0F;
    setOuterWalls(b);
    // Left is 1, top 2, right 4 and bottom 8, so the top left corner is 1 + 2 = 3 and the bottom
    // right one 4 + 8 = 12.
    const byte expected[16] = {3, 2, 2, 6, 1, 0, 0, 4, 1, 0, 0, 4, 9, 8, 8, 12};
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(b.cells[c].walls, expected[c - 1]) << "cell " << c;
}

TEST_F(BoardTest, setOuterWallsOnTheLargestBoardFramesTheBottomRow) {
    b.gridWidth = b.gridHeight = 15;
    setOuterWalls(b);
    // The last row starts at 14 * 15 + 1 = 211; cell 113 is the middle of the board.
    EXPECT_EQ(b.cells[211].walls, 9);
    EXPECT_EQ(b.cells[225].walls, 12);
    for (int c = 212; c <= 224; ++c)
        EXPECT_EQ(b.cells[c].walls, wallBottom) << "cell " << c;
    EXPECT_EQ(b.cells[113].walls, 0);
}

TEST_F(BoardTest, setOuterWallsTouchesNoOtherFieldAndNoSlotAboveTheBoard) {
    b.gridWidth = 5;
    b.gridHeight = 4;
    // With five columns cell 7 is an inner cell, and 21 is the first slot after 5 * 4 = 20.
    b.cells[7] = {2, 3, bits({3}), 4, 0x0F};
    b.cells[21] = {1, 1, 1, 1, 0x0F};
    setOuterWalls(b);
    EXPECT_EQ(b.cells[7].walls, 0);
    EXPECT_EQ(b.cells[7].origin, 2);
    EXPECT_EQ(b.cells[7].digit, 3);
    EXPECT_EQ(b.cells[7].options, bits({3}));
    EXPECT_EQ(b.cells[7].group, 4);
    EXPECT_EQ(b.cells[21].walls, 0x0F);
}

TEST_F(BoardTest, clearCellsEmptiesCellsButKeepsWallsAndLeavesTheRestAlone) {
    b.gridWidth = b.gridHeight = 4;
    // The remainder gives the cells different walls within 0 to 15, so a wall value copied from
    // another cell would show.
    for (int c = 1; c <= 17; ++c)
        b.cells[c] = {2, 4, bits({4}), 3, static_cast<byte>(c % 16)};
    b.groupCount = 7;
    b.groupSize[3] = 4;
    clearCells(b);
    for (int c = 1; c <= 16; ++c) {
        EXPECT_EQ(b.cells[c].walls, c % 16);
        EXPECT_EQ(b.cells[c].origin, 0);
        EXPECT_EQ(b.cells[c].digit, 0);
        EXPECT_EQ(b.cells[c].options, 0);
        EXPECT_EQ(b.cells[c].group, 0);
    }
    EXPECT_EQ(b.cells[17].digit, 4);  // above N: kept for when the board grows
    EXPECT_EQ(b.groupCount, 7);
    EXPECT_EQ(b.groupSize[3], 4);
}

TEST(SizeMask, holdsTheDigitsOneToNOfEachGroupSize) {
    // Size n has bits 1 to n, which is 2^(n+1) - 2: for 5 that is 64 - 2 = 62.
    const byte expected[6] = {0, 2, 6, 14, 30, 62};
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(sizeMask[n], expected[n]);
}

}  // namespace
}  // namespace game_unit_test
