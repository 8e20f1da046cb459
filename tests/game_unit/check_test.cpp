#include "model_fixture.h"

namespace game_unit_test {
namespace {

// Nine rows of five: group g is row g, cells 5g-4 .. 5g.
const std::vector<std::string> kBands = {"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee",
                                         "fffff", "ggggg", "hhhhh", "iiiii"};

class CheckTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        startDigits(b, kBands);
    }
};

TEST_F(CheckTest, openPositionPasses) {
    EXPECT_EQ(checkPuzzle(b), 0);
}

// Each row is the one above shifted by two, so no digit meets itself
// across a side or a corner.
TEST_F(CheckTest, completeCorrectBoardPasses) {
    const int first[5] = {1, 2, 3, 4, 5};
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 5; ++col) {
            const int c = row * 5 + col + 1;
            const int d = first[(col + 2 * row) % 5];
            placeDigit(b, static_cast<byte>(c), static_cast<byte>(d), 2);
            ASSERT_EQ(b.cells[c].digit, d) << "cell " << c;
        }
    ASSERT_TRUE(allFilled(b));
    EXPECT_EQ(checkPuzzle(b), 0);
}

TEST_F(CheckTest, lowestEmptyCellIsReported) {
    b.cells[30].options = 0;
    b.cells[12].options = 0;
    EXPECT_EQ(checkPuzzle(b), checkEmptyCell + 12);
}

TEST_F(CheckTest, emptyCellOutranksAGroupThatMissesADigit) {
    for (int c = 11; c <= 15; ++c)
        b.cells[c].options &= static_cast<byte>(~bits({4}));
    b.cells[40].options = 0;
    EXPECT_EQ(checkPuzzle(b), checkEmptyCell + 40);
}

// Group 5 misses a digit too, but group 3 comes first and carries both of
// its missing digits.
TEST_F(CheckTest, lowestGroupIsReportedWithAllItsMissingDigits) {
    for (int c = 11; c <= 15; ++c)
        b.cells[c].options = bits({1, 2, 4});
    for (int c = 21; c <= 25; ++c)
        b.cells[c].options = bits({1, 2, 3, 4});
    EXPECT_EQ(checkPuzzle(b), checkGroupMiss + (0x28 << 8) + 3);
}

TEST_F(CheckTest, placedDigitCountsForItsGroup) {
    placeDigit(b, 13, 5, 2);
    ASSERT_EQ(b.cells[13].digit, 5);
    EXPECT_EQ(checkPuzzle(b), 0);
    b.cells[13].options = bits({1});  // the 5 is gone from the whole row
    EXPECT_EQ(checkPuzzle(b), checkGroupMiss + (bits({5}) << 8) + 3);
}

TEST_F(CheckTest, placedDigitsAreNotComparedWithEachOther) {
    for (int c : {1, 6}) {
        b.cells[c].digit = 1;
        b.cells[c].options = bits({1});
    }
    EXPECT_EQ(checkPuzzle(b), 0);
}

TEST_F(CheckTest, checkChangesNothing) {
    b.cells[17].options = 0;
    const Board before = b;
    checkPuzzle(b);
    EXPECT_TRUE(b == before);
}

// Digits 1..5 sit where the design's 16-bit code has them, digits 6..9
// above it, so no digit can pass for the flag of an empty cell.
TEST(CheckCode, missingDigitsKeepTheDesignsCodeAndFitAboveIt) {
    for (DigitSet m = 0; m <= sizeMask[smallGroups]; m += 2)
        EXPECT_EQ(missingCode(m), static_cast<std::uint32_t>(m) << 8) << m;
    for (DigitSet m = 0; m <= allDigits; m += 2) {
        EXPECT_EQ(missingDigits(checkGroupMiss + missingCode(m) + 100), m) << m;
        EXPECT_EQ(missingCode(m) & (checkEmptyCell | checkGroupMiss | 0xFF), 0u) << m;
    }
}

// Group 1 has nine cells and loses digits 3 and 7 everywhere.
TEST_F(ModelTest, largeGroupIsReportedWithItsDigitsAboveFive) {
    startDigits(b, {"aaab", "aaab", "aaab", "cccc"}, largeGroups);
    EXPECT_EQ(checkPuzzle(b), 0);
    for (int k = 1; k <= 9; ++k)
        b.cells[b.groupMember[k][1]].options &= static_cast<DigitSet>(~bits({3, 7}));
    const std::uint32_t result = checkPuzzle(b);
    EXPECT_EQ(result, checkGroupMiss + missingCode(bits({3, 7})) + 1);
    EXPECT_EQ(missingDigits(result), bits({3, 7}));
}

TEST_F(ModelTest, singleCellGroupWithoutCandidateIsReportedAsEmptyCell) {
    startDigits(b, {"abbb", "cccc", "ddec", "ddef"});
    b.cells[1].options = 0;
    EXPECT_EQ(checkPuzzle(b), checkEmptyCell + 1);
}

}  // namespace
}  // namespace game_unit_test
