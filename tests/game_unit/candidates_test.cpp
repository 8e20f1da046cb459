#include "model_fixture.h"

namespace game_unit_test {
namespace {

// 6 x 4: group 1 = one cell (1), group 2 = three cells (2, 3, 4),
// group 3 = five cells (5..8, 12), and so on.
const std::vector<std::string> kMixed = {
    "abbb",
    "cccc",
    "ddec",
    "ddef",
    "gghf",
    "gghh",
};

using CandidatesTest = ModelTest;

TEST_F(CandidatesTest, withoutDigitsEveryCellGetsItsGroupMask) {
    startDigits(b, kMixed);
    for (int c = 1; c <= 24; ++c)
        b.cells[c].options = 0;
    resetOptions(b);
    EXPECT_EQ(b.cells[1].options, 2);    // one cell: digit 1 only
    EXPECT_EQ(b.cells[2].options, 14);   // three cells
    EXPECT_EQ(b.cells[5].options, 62);   // five cells
    EXPECT_EQ(b.cells[9].options, 30);   // four cells
    EXPECT_EQ(b.cells[20].options, 6);   // two cells
}

TEST_F(CandidatesTest, digitOutsideTheGroupSizeIsRefused) {
    startDigits(b, kMixed);
    const TCell before = b.cells[3];
    placeDigit(b, 3, 4, 2);
    EXPECT_EQ(b.cells[3].digit, 0);
    EXPECT_EQ(b.cells[3].origin, 0);
    EXPECT_EQ(b.cells[3].options, before.options);
    EXPECT_EQ(b.cells[7].options, 62);  // nothing struck around it
}

// Cell 10 (group of 9, 10, 13, 14) gets a 2: struck from the rest of its
// group and from every empty cell around it, whatever their group; a filled
// neighbour and cells farther away keep theirs.
TEST_F(CandidatesTest, placedDigitIsStruckFromItsGroupAndTouchingEmptyCells) {
    startDigits(b, kMixed);
    placeDigit(b, 6, 1, 1);
    placeDigit(b, 10, 2, 2);
    ASSERT_EQ(b.cells[10].digit, 2);
    EXPECT_EQ(b.cells[10].origin, 2);
    EXPECT_EQ(b.cells[10].options, bits({2}));
    const struct { int cell; byte options; } cases[] = {
        {9, bits({3, 4})},          // own group, touching; beside the 1 too
        {13, bits({1, 3, 4})},      // own group
        {14, bits({1, 3, 4})},      // own group
        {5, bits({3, 4, 5})},       // touching, other group; also beside the 1
        {7, bits({3, 4, 5})},       // touching, other group
        {11, 0},                    // group of two: both its digits gone
        {15, bits({1})},            // touching, group of two
        {6, bits({1})},             // filled: keeps its digit only
        {12, bits({2, 3, 4, 5})},   // two columns away, group of 5..8: 1 struck only
        {18, bits({1, 2, 3, 4})},   // two rows away
        {4, bits({1, 2, 3})},       // far away
    };
    for (const auto& c : cases)
        EXPECT_EQ(b.cells[c.cell].options, c.options) << "cell " << c.cell;
}

TEST_F(CandidatesTest, sameDigitAgainReplacesTheOriginAndAnotherIsRefused) {
    startDigits(b, kMixed);
    placeDigit(b, 2, 3, 1);
    placeDigit(b, 2, 3, 2);
    EXPECT_EQ(b.cells[2].digit, 3);
    EXPECT_EQ(b.cells[2].origin, 2);
    placeDigit(b, 2, 1, 1);
    EXPECT_EQ(b.cells[2].digit, 3);
    EXPECT_EQ(b.cells[2].origin, 2);
    EXPECT_EQ(b.cells[2].options, bits({3}));
}

// Even a cell whose set has every bit: digits are 1..9. A digit above the
// group's size is never a candidate, so it is refused as such.
TEST_F(CandidatesTest, digitValuesOutsideOneToNineAreRefused) {
    startDigits(b, kMixed);
    for (byte d : {byte{0}, byte{10}, byte{15}, byte{16}, byte{200}}) {
        b.cells[5].options = 0xFFFF;
        placeDigit(b, 5, d, 2);
        EXPECT_EQ(b.cells[5].digit, 0) << int(d);
    }
    resetOptions(b);
    for (byte d : {byte{6}, byte{9}}) {
        placeDigit(b, 5, d, 2);
        EXPECT_EQ(b.cells[5].digit, 0) << int(d);
    }
}

// Whatever order the digits came in, a full recount gives the same sets as
// the upkeep of each placing.
TEST_F(CandidatesTest, resetOptionsAgreesWithTheUpkeepOfPlacing) {
    startDigits(b, kMixed);
    const struct { int cell, digit; } placed[] = {{1, 1}, {7, 4}, {16, 1}, {22, 2}, {9, 1}, {24, 1}};
    for (const auto& p : placed) {
        placeDigit(b, static_cast<byte>(p.cell), static_cast<byte>(p.digit), 1);
        ASSERT_EQ(b.cells[p.cell].digit, p.digit) << "cell " << p.cell;
    }
    byte kept[25];
    for (int c = 1; c <= 24; ++c)
        kept[c] = b.cells[c].options;
    resetOptions(b);
    for (int c = 1; c <= 24; ++c)
        EXPECT_EQ(b.cells[c].options, kept[c]) << "cell " << c;
}

TEST_F(CandidatesTest, clearCellRecomputesEveryCandidateSet) {
    startDigits(b, kMixed);
    placeDigit(b, 10, 2, 2);
    b.cells[20].options = bits({1});  // struck by hand
    clearCell(b, 10);
    EXPECT_EQ(b.cells[10].digit, 0);
    EXPECT_EQ(b.cells[10].origin, 0);
    EXPECT_EQ(b.cells[10].options, 30);
    EXPECT_EQ(b.cells[9].options, 30);
    EXPECT_EQ(b.cells[20].options, bits({1, 2}));

    b.cells[20].options = bits({1});
    clearCell(b, 3);  // an empty cell: the board is recomputed all the same
    EXPECT_EQ(b.cells[20].options, bits({1, 2}));
}

TEST_F(CandidatesTest, clearDigitsRemovesOneOriginAndLeavesEmptyCellsFull) {
    startDigits(b, kMixed);
    placeDigit(b, 2, 1, 1);   // given
    placeDigit(b, 10, 2, 2);  // played
    placeDigit(b, 24, 1, 2);  // played
    clearDigits(b, 2);
    EXPECT_EQ(b.cells[2].digit, 1);
    EXPECT_EQ(b.cells[2].origin, 1);
    EXPECT_EQ(b.cells[2].options, bits({1}));
    EXPECT_EQ(b.cells[10].digit, 0);
    EXPECT_EQ(b.cells[10].origin, 0);
    EXPECT_EQ(b.cells[10].options, 30);
    EXPECT_EQ(b.cells[3].options, 14);  // beside the given 1, until resetOptions
    EXPECT_EQ(b.cells[24].options, 14);
    resetOptions(b);
    EXPECT_EQ(b.cells[3].options, bits({2, 3}));
}

TEST_F(CandidatesTest, allFilledNeedsEveryCellOfTheBoardOnly) {
    b.gridWidth = b.gridHeight = 4;
    for (int empty = 1; empty <= 16; ++empty) {
        for (int c = 1; c <= 16; ++c)
            b.cells[c].digit = c == empty ? 0 : 1;
        EXPECT_FALSE(allFilled(b)) << "cell " << empty;
    }
    b.cells[16].digit = 1;
    b.cells[17].digit = 0;
    EXPECT_TRUE(allFilled(b));
}

TEST_F(CandidatesTest, eliminateLeavesFilledCellsAndDistantCellsAlone) {
    startDigits(b, kMixed);
    b.cells[10].digit = 3;
    b.cells[10].origin = 2;
    b.cells[10].options = bits({3});
    b.cells[11].digit = 3;  // a clash the check does not look for
    b.cells[11].options = bits({3});
    eliminate(b, 10);
    EXPECT_EQ(b.cells[10].options, bits({3}));
    EXPECT_EQ(b.cells[11].options, bits({3}));
    EXPECT_EQ(b.cells[9].options, bits({1, 2, 4}));
    EXPECT_EQ(b.cells[3].options, 14);  // two rows above
}

}  // namespace
}  // namespace game_unit_test
