/*
 * Checks the puzzle text format from parsing to a loaded board. One small drawing feeds all the
 * tests: it is parsed as it stands, then damaged in one way per case, then loaded to compare
 * walls, groups, givens and candidates.
 */
#include "model_fixture.h"

namespace game_unit_test {
namespace {

using test_support::parsePuzzleText;

// Rows before columns, then the givens with 0 for an empty cell, then the region ids, where 0 is a
// label like the others (cells 9, 10, 14, 15).
const char* const kSmall =
    "4 5\n"
    "1 0 0 0 0\n"
    "0 0 0 0 0\n"
    "0 0 0 0 0\n"
    "0 0 0 0 2\n"
    "7 7 3 3 3\n"
    "7 7 3 0 0\n"
    "12 12 12 0 0\n"
    "5 5 12 9 9\n";

TEST(PuzzleText, readsSizeGivensAndRegionsRowByRow) {
    const auto p = parsePuzzleText(kSmall);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->rows, 4);
    EXPECT_EQ(p->cols, 5);
    EXPECT_EQ(p->given(1), 1);
    EXPECT_EQ(p->given(20), 2);
    EXPECT_EQ(p->region(6), 7);
    EXPECT_EQ(p->region(13), 12);
    EXPECT_FALSE(p->hasSolution());
}

TEST(PuzzleText, refusesDamagedText) {
    const std::string solution = "1 2 1 2 1\n3 4 3 4 3\n1 2 1 2 1\n3 4 3 4 3\n";
    // The undamaged text must parse with its solution, or the refusals below would prove nothing.
    ASSERT_TRUE(parsePuzzleText(std::string(kSmall) + solution));
    // The cut at 60 falls inside the second region row; index 4 is the first given, right after
    // the four characters of the size line.
    const struct { const char* name; std::string text; } cases[] = {
        {"empty", ""},
        {"tooSmall", "3 5\n"},
        {"tooLarge", "16 4\n"},
        {"truncatedRegions", std::string(kSmall).substr(0, 60)},
        {"partialSolution", std::string(kSmall) + "1 2 3\n"},
        {"strayWord", std::string(kSmall) + "x\n"},
        {"givenAboveFive", [] { std::string t = kSmall; t[4] = '6'; return t; }()},
        {"solutionZero", std::string(kSmall) + "0" + solution.substr(1)},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(parsePuzzleText(c.text)) << c.name;
}

// Region ids are only labels: walls go where neighbours differ, so the
// groups follow the drawing whatever the numbering.
TEST_F(ModelTest, loadingDerivesWallsGroupsAndGivens) {
    const auto p = parsePuzzleText(kSmall);
    ASSERT_TRUE(p);
    const test_support::LoadResult r = test_support::loadPuzzle(*p);
    ASSERT_EQ(r.groups.kind, groupsOk);
    EXPECT_TRUE(r.givensPlaced);
    EXPECT_EQ(gridWidth, 5);
    EXPECT_EQ(gridHeight, 4);
    EXPECT_EQ(groupCount, 6);
    EXPECT_EQ(cells[1].walls, wallLeft | wallTop);
    EXPECT_EQ(cells[2].walls, wallTop | wallRight);
    EXPECT_EQ(cells[3].walls, wallTop | wallLeft);
    // Groups are numbered by their lowest cell: region 7 becomes 1, region 3 becomes 2, region 0
    // becomes 3.
    const byte expectedGroup[20] = {1, 1, 2, 2, 2, 1, 1, 2, 3, 3, 4, 4, 4, 3, 3, 5, 5, 4, 6, 6};
    for (int c = 1; c <= 20; ++c)
        EXPECT_EQ(cells[c].group, expectedGroup[c - 1]) << "cell " << c;
    EXPECT_EQ(cells[1].digit, 1);
    EXPECT_EQ(cells[1].origin, 1);
    EXPECT_EQ(cells[20].digit, 2);
    // Cell 2 is in a group of four with cell 1, whose given 1 is struck from {1, 2, 3, 4}.
    EXPECT_EQ(cells[2].options, bits({2, 3, 4}));
}

}  // namespace
}  // namespace game_unit_test
