#include "model_fixture.h"

namespace game_unit_test {
namespace {

using HintRulesTest = ModelTest;

const std::vector<std::string> kRowsOfFour = {"aaaa", "bbbb", "cccc", "dddd"};
const std::vector<std::string> kRowsOfFive = {"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee",
                                              "fffff", "ggggg", "hhhhh", "iiiii"};

THintMarks scribbled() {
    THintMarks marks;
    marks.fill({9, 9, 9});
    return marks;
}

// ------------------------------------------------------------ rule 1

TEST_F(HintRulesTest, singleFindsNothingWhenEveryEmptyCellHasChoices) {
    startDigits(b, kRowsOfFive);
    placeDigit(b, 7, 3, 1);  // a filled cell has one candidate but is no hint
    TDigitHint hint{77, 7};
    EXPECT_FALSE(findSingle(b, hint));
    EXPECT_EQ(hint.cell, 77);
    EXPECT_EQ(hint.digit, 7);
}

TEST_F(HintRulesTest, singleReportsTheLowestCell) {
    startDigits(b, kRowsOfFive);
    placeDigit(b, 7, 3, 1);
    b.cells[30].options = bits({4});
    b.cells[12].options = bits({2});
    TDigitHint hint{};
    ASSERT_TRUE(findSingle(b, hint));
    EXPECT_EQ(hint.cell, 12);
    EXPECT_EQ(hint.digit, 2);
}

// ------------------------------------------------------------ rule 2

TEST_F(HintRulesTest, onlyPlaceTakesTheFirstQualifyingMember) {
    startDigits(b, kRowsOfFour);
    setMembers(b, 1, {bits({1, 2}), bits({1, 2}), bits({1, 2, 3}), bits({1, 2, 4})});
    TDigitHint hint{};
    ASSERT_TRUE(findOnlyPlace(b, hint));
    EXPECT_EQ(hint.cell, 3);  // member 4 would qualify too, with digit 4
    EXPECT_EQ(hint.digit, 3);
}

TEST_F(HintRulesTest, onlyPlaceScansGroupsInOrder) {
    startDigits(b, kRowsOfFour);
    setMembers(b, 3, {bits({1, 2}), bits({1, 2}), bits({1, 2, 3}), bits({1, 2, 4})});
    setMembers(b, 2, {bits({1, 2, 3}), bits({1, 2, 3}), bits({1, 2, 3}), bits({1, 2, 3, 4})});
    TDigitHint hint{};
    ASSERT_TRUE(findOnlyPlace(b, hint));
    EXPECT_EQ(hint.cell, 8);
    EXPECT_EQ(hint.digit, 4);
}

// The filled member is passed over as a place but its digit counts for the
// others: without it member 4 would see only {1, 2}.
TEST_F(HintRulesTest, onlyPlaceCountsFilledMembersWithTheirDigit) {
    startDigits(b, kRowsOfFour);
    setMembers(b, 1, {bits({4}), bits({1, 2}), bits({1, 2}), bits({1, 2, 3})});
    b.cells[1].digit = 4;
    b.cells[1].origin = 1;
    TDigitHint hint{};
    ASSERT_TRUE(findOnlyPlace(b, hint));
    EXPECT_EQ(hint.cell, 4);
    EXPECT_EQ(hint.digit, 3);
}

TEST_F(HintRulesTest, onlyPlaceWorksInFiveCellGroups) {
    startDigits(b, kRowsOfFive);
    setMembers(b, 4, {bits({1, 2, 3, 4}), bits({1, 2, 3, 4}), bits({1, 2, 3, 4}), bits({1, 2, 3, 4}), 62});
    TDigitHint hint{};
    ASSERT_TRUE(findOnlyPlace(b, hint));
    EXPECT_EQ(hint.cell, 20);
    EXPECT_EQ(hint.digit, 5);
}

// In a group of one or two cells every member would "qualify"; those
// groups are left to rule 1.
TEST_F(HintRulesTest, onlyPlaceNeverReportsOneOrTwoCellGroups) {
    startDigits(b, {"abbc", "dddc", "eeee", "ffgg"});
    setMembers(b, 2, {bits({1, 2}), bits({2})});
    setMembers(b, 3, {bits({1}), bits({1, 2})});
    TDigitHint hint{77, 7};
    EXPECT_FALSE(findOnlyPlace(b, hint));
    EXPECT_EQ(hint.cell, 77);
}

// ------------------------------------------------------------ rule 3

//   a b b c      group 1 = {1, 5}, 2 = {2, 3, 6}, 3 = {4, 7, 8},
//   a b c c      4 = {9, 10, 11}, 5 = {12, 15, 16}, 6 = {13, 14}
//   d d d e
//   f f e e
const std::vector<std::string> kTouchLayout = {"abbc", "abcc", "ddde", "ffee"};

void setTouchExample(Board& b) {
    decideAll(b);
    b.cells[1].options = bits({1, 2});
    b.cells[2].options = bits({1, 3});     // touches cell 1
    b.cells[3].options = bits({2, 3});     // does not
    b.cells[6].options = bits({1, 2, 3});  // touches cell 1
}

// Cell 2 against group 1 is a finding too, but cells are scanned first.
TEST_F(HintRulesTest, touchBlockStrikesWhatTheOtherGroupCanOnlyPlaceNearby) {
    startDigits(b, kTouchLayout);
    setTouchExample(b);
    THintMarks marks = scribbled();
    ASSERT_TRUE(findTouchBlock(b, marks));
    expectMarks(marks, {{1, 0, bits({1})}, {2, bits({1}), 0}, {3, 0, 0}, {6, bits({1}), 0}});
    EXPECT_EQ(marks[0].cell, 9);  // entry 0 is not the rule's
}

TEST_F(HintRulesTest, touchBlockWithFiveCellGroupFillsSixEntriesAndALaterSmallerOneClearsThem) {
    startDigits(b, {"aaab", "cccc", "ddec", "ddef"});
    decideAll(b);
    b.cells[1].options = bits({1, 2});
    setMembers(b, 3, {bits({1, 2}), bits({1, 3}), bits({2, 3, 4, 5}), bits({2, 3, 4, 5}), bits({2, 3, 4, 5})});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findTouchBlock(b, marks));
    expectMarks(marks, {{1, 0, bits({1})}, {5, bits({1}), 0}, {6, bits({1}), 0}, {7, 0, 0}, {8, 0, 0}, {12, 0, 0}});

    b = Board{};
    startDigits(b, kTouchLayout);
    setTouchExample(b);
    ASSERT_TRUE(findTouchBlock(b, marks));
    EXPECT_EQ(marks[5].cell, 0);
    EXPECT_EQ(marks[6].cell, 0);
}

TEST_F(HintRulesTest, touchBlockIgnoresTheCellsOwnGroupAndDecidedMembers) {
    startDigits(b, kTouchLayout);
    decideAll(b);
    b.cells[1].options = bits({1, 2});
    b.cells[5].options = bits({1, 2});  // own group, touching
    b.cells[2].options = bits({1});     // decided: takes no part
    THintMarks marks = scribbled();
    EXPECT_FALSE(findTouchBlock(b, marks));
    expectMarks(marks, {});
}

// ------------------------------------------------------------ rule 4

TEST_F(HintRulesTest, subsetPairInAFiveCellGroup) {
    startDigits(b, kRowsOfFive);
    decideAll(b);
    setMembers(b, 1, {bits({2, 4}), bits({1, 2, 4}), bits({2, 4}), bits({3, 5}), bits({1, 3, 5})});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findSubset(b, marks));
    expectMarks(marks, {{1, bits({2, 4}), 0}, {2, 0, bits({2, 4})}, {3, bits({2, 4}), 0}, {4, 0, 0}, {5, 0, 0}});
}

// Members 1 and 2 hold {1, 2} but nobody else can take either: nothing to
// strike, so the search goes on to the pair of members 3 and 4.
TEST_F(HintRulesTest, subsetPairWithNothingToStrikeIsSkipped) {
    startDigits(b, kRowsOfFive);
    decideAll(b);
    setMembers(b, 1, {bits({1, 2}), bits({1, 2}), bits({3, 4}), bits({3, 4}), bits({3, 4, 5})});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findSubset(b, marks));
    expectMarks(marks, {{1, 0, 0}, {2, 0, 0}, {3, bits({3, 4}), 0}, {4, bits({3, 4}), 0}, {5, 0, bits({3, 4})}});
}

TEST_F(HintRulesTest, subsetInAFourCellGroupFillsFourEntries) {
    startDigits(b, kRowsOfFour);
    decideAll(b);
    setMembers(b, 2, {bits({1, 3}), bits({1, 2, 3, 4}), bits({1, 3}), bits({1, 2, 3, 4})});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findSubset(b, marks));
    expectMarks(marks, {{5, bits({1, 3}), 0}, {6, 0, bits({1, 3})}, {7, bits({1, 3}), 0}, {8, 0, bits({1, 3})}});
}

const std::initializer_list<DigitSet> kTriple = {bits({1, 2}), bits({1, 3}), bits({2, 3}), 62, 62};

TEST_F(HintRulesTest, subsetTripleKeepsAllThreeDigitsOnEachOfItsMembers) {
    startDigits(b, kRowsOfFive);
    decideAll(b);
    setMembers(b, 2, kTriple);
    THintMarks marks = scribbled();
    ASSERT_TRUE(findSubset(b, marks));
    const DigitSet t = bits({1, 2, 3});
    expectMarks(marks, {{6, t, 0}, {7, t, 0}, {8, t, 0}, {9, 0, t}, {10, 0, t}});
}

TEST_F(HintRulesTest, subsetPairInALaterGroupOutranksATriple) {
    startDigits(b, kRowsOfFive);
    decideAll(b);
    setMembers(b, 2, kTriple);
    setMembers(b, 9, {bits({2, 4}), bits({1, 2, 4}), bits({2, 4}), bits({3, 5}), bits({1, 3, 5})});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findSubset(b, marks));
    EXPECT_EQ(marks[1].cell, 41);
    EXPECT_EQ(marks[1].keep, bits({2, 4}));
}

// Members 3, 4, 5 and members 1, 2, 3 both hold three digits; the first
// comes first in search order.
TEST_F(HintRulesTest, subsetTriplesAreSearchedInTableOrder) {
    startDigits(b, kRowsOfFive);
    decideAll(b);
    setMembers(b, 1, {bits({1, 2}), bits({1, 2, 3}), bits({3}), bits({4, 5}), bits({3, 4, 5})});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findSubset(b, marks));
    const DigitSet t = bits({3, 4, 5});
    expectMarks(marks, {{1, 0, 0}, {2, 0, bits({3})}, {3, t, 0}, {4, t, 0}, {5, t, 0}});
}

TEST_F(HintRulesTest, subsetSeeksNoTriplesInFourCellGroups) {
    startDigits(b, kRowsOfFour);
    decideAll(b);
    setMembers(b, 1, {bits({1, 2}), bits({1, 3}), bits({2, 3}), bits({1, 2, 3, 4})});
    THintMarks marks = scribbled();
    EXPECT_FALSE(findSubset(b, marks));
    expectMarks(marks, {});
}

// Pairs (2,3) and (1,4) both qualify; pairs come as (1,2) (1,3) (2,3) (1,4)
// ..., so (2,3) is the finding.
TEST_F(HintRulesTest, subsetPairsAreSearchedInTableOrder) {
    startDigits(b, kRowsOfFive);
    decideAll(b);
    setMembers(b, 1, {bits({1, 2}), bits({3, 4}), bits({3, 4}), bits({1, 2}), bits({1, 2, 3, 4, 5})});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findSubset(b, marks));
    const DigitSet p = bits({3, 4});
    expectMarks(marks, {{1, 0, 0}, {2, p, 0}, {3, p, 0}, {4, 0, 0}, {5, 0, p}});
}

// ------------------------------------------------------------ groups of nine

// Nine boxes of 3 x 3 cells; group 1 is cells 1, 2, 3, 10, 11, 12, 19, 20, 21.
const std::vector<std::string> kBoxes = {"aaabbbccc", "aaabbbccc", "aaabbbccc", "dddeeefff", "dddeeefff",
                                         "dddeeefff", "ggghhhiii", "ggghhhiii", "ggghhhiii"};
const DigitSet kOneToEight = bits({1, 2, 3, 4, 5, 6, 7, 8});

TEST_F(HintRulesTest, onlyPlaceFindsTheNinthDigit) {
    startDigits(b, kBoxes, largeGroups);
    decideAll(b);
    setMembers(b, 1, {kOneToEight, kOneToEight, kOneToEight, kOneToEight, kOneToEight, kOneToEight, allDigits,
                      kOneToEight, kOneToEight});
    TDigitHint hint{};
    ASSERT_TRUE(findOnlyPlace(b, hint));
    EXPECT_EQ(hint.cell, 19);
    EXPECT_EQ(hint.digit, 9);
}

// Cell 13 of group 2 touches members 3, 12 and 21 of group 1, the only
// ones that can still take 9; cell 24 keeps group 2 from striking in them.
TEST_F(HintRulesTest, touchBlockWithANineCellGroupFillsTenEntries) {
    startDigits(b, kBoxes, largeGroups);
    decideAll(b);
    setMembers(b, 1, {kOneToEight, kOneToEight, bits({8, 9}), kOneToEight, kOneToEight, bits({8, 9}), kOneToEight,
                      kOneToEight, bits({8, 9})});
    b.cells[13].options = bits({1, 9});
    b.cells[24].options = bits({1, 9});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findTouchBlock(b, marks));
    const DigitSet nine = bits({9});
    expectMarks(marks, {{13, 0, nine}, {1, 0, 0}, {2, 0, 0}, {3, nine, 0}, {10, 0, 0}, {11, 0, 0}, {12, nine, 0},
                        {19, 0, 0}, {20, 0, 0}, {21, nine, 0}});
}

TEST_F(HintRulesTest, subsetOfFourInANineCellGroup) {
    startDigits(b, kBoxes, largeGroups);
    decideAll(b);
    setMembers(b, 1, {bits({1, 2}), bits({2, 3}), bits({3, 4}), bits({1, 4}), allDigits, allDigits, allDigits,
                      allDigits, allDigits});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findSubset(b, marks));
    const DigitSet q = bits({1, 2, 3, 4});
    expectMarks(marks, {{1, q, 0}, {2, q, 0}, {3, q, 0}, {10, q, 0}, {11, 0, q}, {12, 0, q}, {19, 0, q},
                        {20, 0, q}, {21, 0, q}});
}

// Digits 8 and 9 have only members 8 and 9 left: the other seven hold the
// seven digits 1..7 between them, the largest subset a group of nine has.
TEST_F(HintRulesTest, hiddenPairInANineCellGroupIsFoundAsTheSevenOthers) {
    startDigits(b, kBoxes, largeGroups);
    decideAll(b);
    const DigitSet seven = bits({1, 2, 3, 4, 5, 6, 7});
    setMembers(b, 1, {seven, seven, seven, seven, seven, seven, seven, bits({1, 2, 8, 9}), bits({3, 8, 9})});
    THintMarks marks = scribbled();
    ASSERT_TRUE(findSubset(b, marks));
    expectMarks(marks, {{1, seven, 0}, {2, seven, 0}, {3, seven, 0}, {10, seven, 0}, {11, seven, 0}, {12, seven, 0},
                        {19, seven, 0}, {20, 0, bits({1, 2})}, {21, 0, bits({3})}});
}

}  // namespace
}  // namespace game_unit_test
