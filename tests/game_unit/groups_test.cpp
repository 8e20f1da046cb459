#include "model_fixture.h"

#include <map>

namespace game_unit_test {
namespace {

using GroupsTest = ModelTest;

// Each region of the drawing must come out as one group, numbered in the
// order of its lowest cell, with its members stored in cell order.
void expectGroupsMatchRegions(const std::vector<std::string>& rows) {
    std::map<char, int> numberOf;
    int c = 0;
    for (const std::string& row : rows)
        for (char ch : row) {
            ++c;
            numberOf.emplace(ch, static_cast<int>(numberOf.size()) + 1);
            EXPECT_EQ(cells[c].group, numberOf.at(ch)) << "cell " << c;
        }
    ASSERT_EQ(groupCount, numberOf.size());
    for (int g = 1; g <= groupCount; ++g) {
        int k = 0;
        for (int cell = 1; cell <= c; ++cell)
            if (cells[cell].group == g && ++k <= maxMembers) {
                EXPECT_EQ(groupMember[k][g], cell) << "group " << g << " member " << k;
            }
        EXPECT_EQ(groupSize[g], k) << "group " << g;
        for (++k; k <= maxMembers; ++k)
            EXPECT_EQ(groupMember[k][g], 0);
    }
}

struct Shape {
    const char* name;
    std::vector<std::string> rows;
};

class GroupShapes : public ModelTest, public ::testing::WithParamInterface<Shape> {};

// Groups of at most five cells whose cells are reached only by moves left
// or up from the lowest one, plus a large U and spiral checked without the
// size limit.
TEST_P(GroupShapes, everyRegionBecomesOneGroupNumberedByItsLowestCell) {
    const Shape& shape = GetParam();
    drawRegions(shape.rows);
    makeGroups();
    expectGroupsMatchRegions(shape.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, GroupShapes,
    ::testing::Values(
        Shape{"UOpenAtTheTop", {"aBaC", "aaaC", "DDEE", "FFGG"}},
        Shape{"ReachedOnlyByMovingLeft", {"abbC", "bbdC", "eeDC", "FFGG"}},
        Shape{"ReachedOnlyByMovingUp", {"aBaD", "aBaD", "aaaD", "EEFF"}},
        Shape{"HookUpAndLeft", {"aaBB", "CaDB", "aaDE", "FFDE"}},
        Shape{"LargeU", {"aBBBBa", "aBBBBa", "aCCCCa", "aaaaaa"}},
        Shape{"Spiral", {"aaaaaaa", "bbbbbba", "aaaaaba", "abbbaba", "abaaaba", "abbbbba", "aaaaaaa"}},
        Shape{"Comb", {"abacada", "abacada", "abacada", "aaaaaaa"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The wall editor always sets both halves; the fill only trusts the half on
// the cell it leaves, so a one-sided wall is a wall in one direction only.
TEST_F(GroupsTest, fillCrossesAOneSidedWallOnlyFromTheOpenSide) {
    gridWidth = gridHeight = 4;
    setOuterWalls();
    wallEverywhere();
    cells[6].walls &= static_cast<byte>(~wallRight);  // 7 keeps its wallLeft

    fillGroup(6, 1);
    EXPECT_EQ(cells[6].group, 1);
    EXPECT_EQ(cells[7].group, 1);

    for (int c = 1; c <= 16; ++c)
        cells[c].group = 0;
    fillGroup(7, 2);
    EXPECT_EQ(cells[7].group, 2);
    EXPECT_EQ(cells[6].group, 0);
}

TEST_F(GroupsTest, fillEntersOnlyCellsWithoutAGroup) {
    gridWidth = gridHeight = 4;
    setOuterWalls();
    cells[3].group = 9;
    cells[1].group = 4;  // the start is overwritten whatever it holds
    fillGroup(1, 2);
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(cells[c].group, c == 3 ? 9 : 2) << "cell " << c;
}

TEST_F(GroupsTest, boardWithoutInnerWallsIsOneGroupTooLarge) {
    gridWidth = gridHeight = 4;
    setOuterWalls();
    const TGroupResult r = makeGroups();
    EXPECT_EQ(r.kind, groupTooLarge);
    EXPECT_EQ(r.badGroup, 1);
    EXPECT_EQ(groupCount, 1);
    EXPECT_EQ(groupSize[1], 16);
    for (int k = 1; k <= maxMembers; ++k)
        EXPECT_EQ(groupMember[k][1], k);
}

TEST_F(GroupsTest, hundredGroupsAreAccepted) {
    gridWidth = gridHeight = 10;
    setOuterWalls();
    wallEverywhere();
    const TGroupResult r = makeGroups();
    EXPECT_EQ(r.kind, groupsOk);
    EXPECT_EQ(r.badGroup, 0);
    ASSERT_EQ(groupCount, 100);
    for (int g = 1; g <= 100; ++g) {
        EXPECT_EQ(groupSize[g], 1);
        EXPECT_EQ(groupMember[1][g], g);
        EXPECT_EQ(groupMember[2][g], 0);
    }
}

// The count is judged before any size: groupSize keeps what it held, even
// when a group is also too large, and no member is stored.
TEST_F(GroupsTest, moreThanHundredGroupsAreRefusedBeforeSizesAreCounted) {
    const struct { const char* name; bool withLargeGroup; } cases[] = {
        {"hundredAndTenSingles", false}, {"hundredAndOneWithATenCellGroup", true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        resetModel();
        for (int g = 1; g <= maxGroups; ++g)
            groupSize[g] = static_cast<byte>(200 - g);
        gridWidth = 11;
        gridHeight = 10;
        setOuterWalls();
        wallEverywhere();
        if (tc.withLargeGroup)
            for (int c = 1; c <= 9; ++c) {
                cells[c].walls &= static_cast<byte>(~wallRight);
                cells[c + 1].walls &= static_cast<byte>(~wallLeft);
            }
        const TGroupResult r = makeGroups();
        EXPECT_EQ(r.kind, tooManyGroups);
        EXPECT_EQ(r.badGroup, 0);
        const int expectedCount = tc.withLargeGroup ? 101 : 110;
        EXPECT_EQ(groupCount, expectedCount);
        EXPECT_EQ(cells[110].group, expectedCount);
        for (int g = 1; g <= maxGroups; ++g) {
            EXPECT_EQ(groupSize[g], 200 - g);
            for (int k = 1; k <= maxMembers; ++k)
                EXPECT_EQ(groupMember[k][g], 0);
        }
    }
}

// Cells 1..g-1 stand alone, the rest of a 15 x 15 board is one group: group
// g is the only one too large, for every g the tables can hold.
TEST_F(GroupsTest, tooLargeGroupIsReportedWhateverItsNumber) {
    for (int g = 1; g <= maxGroups; ++g) {
        resetModel();
        gridWidth = gridHeight = 15;
        setOuterWalls();
        for (int c = 1; c < g; ++c) {
            if (c % 15 != 0)
                wallBetween(c, c + 1);
            wallBetween(c, c + 15);
        }
        const TGroupResult r = makeGroups();
        EXPECT_EQ(r.kind, groupTooLarge) << "group " << g;
        EXPECT_EQ(r.badGroup, g);
        EXPECT_EQ(groupCount, g);
        EXPECT_EQ(groupSize[g], 226 - g);
    }
}

TEST_F(GroupsTest, lowerOfTwoTooLargeGroupsIsReported) {
    drawRegions({"aabbbb", "aaaabb", "cccddd", "eeefff"});
    const TGroupResult r = makeGroups();
    EXPECT_EQ(r.kind, groupTooLarge);
    EXPECT_EQ(r.badGroup, 1);
    EXPECT_EQ(groupSize[1], 6);
    EXPECT_EQ(groupSize[2], 6);
}

TEST_F(GroupsTest, fiveCellGroupsAreAccepted) {
    drawRegions({"aaabbb", "aabbcc", "ddddcc", "deeeec"});
    const TGroupResult r = makeGroups();
    EXPECT_EQ(r.kind, groupsOk);
    expectGroupsMatchRegions({"aaabbb", "aabbcc", "ddddcc", "deeeec"});
}

TEST_F(GroupsTest, makeGroupsRenumbersFromTheWallsWhateverTheCellsHeld) {
    drawRegions({"aabb", "aabb", "ccdd", "ccdd"});
    for (int c = 1; c <= 16; ++c)
        cells[c].group = static_cast<byte>(17 - c);
    groupMember[5][100] = 99;
    EXPECT_EQ(makeGroups().kind, groupsOk);
    expectGroupsMatchRegions({"aabb", "aabb", "ccdd", "ccdd"});
    EXPECT_EQ(groupMember[5][100], 0);
}

TEST_F(GroupsTest, buildGroupTableLeavesUnusedNumbersAsEmptyGroups) {
    gridWidth = gridHeight = 4;
    const byte stored[16] = {1, 1, 2, 2, 1, 1, 2, 2, 5, 5, 5, 5, 1, 2, 2, 1};
    for (int c = 1; c <= 16; ++c)
        cells[c].group = stored[c - 1];
    groupSize[3] = 7;
    groupMember[1][4] = 12;
    buildGroupTable();
    EXPECT_EQ(groupCount, 5);
    EXPECT_EQ(groupSize[1], 6);
    EXPECT_EQ(groupSize[2], 6);
    EXPECT_EQ(groupSize[3], 0);
    EXPECT_EQ(groupSize[4], 0);
    EXPECT_EQ(groupSize[5], 4);
    const byte firstFive[5] = {1, 2, 5, 6, 13};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(groupMember[k][1], firstFive[k - 1]);
        EXPECT_EQ(groupMember[k][3], 0);
        EXPECT_EQ(groupMember[k][4], 0);
    }
    EXPECT_EQ(groupMember[5][5], 0);
}

// A stored number without a slot in the tables cannot come from a file the
// program wrote; such a cell is left out rather than written anywhere.
TEST_F(GroupsTest, buildGroupTableSkipsCellsWithANumberOutsideTheTables) {
    for (byte bad : {byte{0}, byte{101}, byte{200}, byte{255}}) {
        SCOPED_TRACE(int(bad));
        resetModel();
        gridWidth = gridHeight = 4;
        for (int c = 1; c <= 16; ++c)
            cells[c].group = c <= 8 ? 1 : 2;
        cells[16].group = bad;
        cells[1].group = bad;
        buildGroupTable();
        EXPECT_EQ(groupCount, 2);
        EXPECT_EQ(groupSize[1], 7);
        EXPECT_EQ(groupSize[2], 7);
        EXPECT_EQ(groupMember[1][1], 2);
        EXPECT_EQ(groupMember[0][0], 0);
    }
}

TEST_F(GroupsTest, buildGroupTableReadsNoCellBeyondTheBoard) {
    gridWidth = gridHeight = 4;
    for (int c = 1; c <= 16; ++c)
        cells[c].group = 1 + (c - 1) / 4;
    cells[17].group = 9;
    buildGroupTable();
    EXPECT_EQ(groupCount, 4);
    EXPECT_EQ(groupSize[9], 0);
}

}  // namespace
}  // namespace game_unit_test
