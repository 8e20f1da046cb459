#include "model_fixture.h"

#include <map>

namespace game_unit_test {
namespace {

using GroupsTest = ModelTest;

// Each region of the drawing must come out as one group, numbered in the
// order of its lowest cell, with its members stored in cell order.
void expectGroupsMatchRegions(const Board& b, const std::vector<std::string>& rows) {
    std::map<char, int> numberOf;
    int c = 0;
    for (const std::string& row : rows)
        for (char ch : row) {
            ++c;
            numberOf.emplace(ch, static_cast<int>(numberOf.size()) + 1);
            EXPECT_EQ(b.cells[c].group, numberOf.at(ch)) << "cell " << c;
        }
    ASSERT_EQ(b.groupCount, numberOf.size());
    for (int g = 1; g <= b.groupCount; ++g) {
        int k = 0;
        for (int cell = 1; cell <= c; ++cell)
            if (b.cells[cell].group == g && ++k <= maxMembers) {
                EXPECT_EQ(b.groupMember[k][g], cell) << "group " << g << " member " << k;
            }
        EXPECT_EQ(b.groupSize[g], k) << "group " << g;
        for (++k; k <= maxMembers; ++k)
            EXPECT_EQ(b.groupMember[k][g], 0);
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
    drawRegions(b, shape.rows);
    makeGroups(b);
    expectGroupsMatchRegions(b, shape.rows);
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
    b.gridWidth = b.gridHeight = 4;
    setOuterWalls(b);
    wallEverywhere(b);
    b.cells[6].walls &= static_cast<byte>(~wallRight);  // 7 keeps its wallLeft

    fillGroup(b, 6, 1);
    EXPECT_EQ(b.cells[6].group, 1);
    EXPECT_EQ(b.cells[7].group, 1);

    for (int c = 1; c <= 16; ++c)
        b.cells[c].group = 0;
    fillGroup(b, 7, 2);
    EXPECT_EQ(b.cells[7].group, 2);
    EXPECT_EQ(b.cells[6].group, 0);
}

TEST_F(GroupsTest, fillEntersOnlyCellsWithoutAGroup) {
    b.gridWidth = b.gridHeight = 4;
    setOuterWalls(b);
    b.cells[3].group = 9;
    b.cells[1].group = 4;  // the start is overwritten whatever it holds
    fillGroup(b, 1, 2);
    for (int c = 1; c <= 16; ++c)
        EXPECT_EQ(b.cells[c].group, c == 3 ? 9 : 2) << "cell " << c;
}

TEST_F(GroupsTest, boardWithoutInnerWallsIsOneGroupTooLarge) {
    b.gridWidth = b.gridHeight = 4;
    setOuterWalls(b);
    const TGroupResult r = makeGroups(b);
    EXPECT_EQ(r.kind, groupTooLarge);
    EXPECT_EQ(r.badGroup, 1);
    EXPECT_EQ(b.groupCount, 1);
    EXPECT_EQ(b.groupSize[1], 16);
    for (int k = 1; k <= maxMembers; ++k)
        EXPECT_EQ(b.groupMember[k][1], k);
}

TEST_F(GroupsTest, hundredGroupsAreAccepted) {
    b.gridWidth = b.gridHeight = 10;
    setOuterWalls(b);
    wallEverywhere(b);
    const TGroupResult r = makeGroups(b);
    EXPECT_EQ(r.kind, groupsOk);
    EXPECT_EQ(r.badGroup, 0);
    ASSERT_EQ(b.groupCount, 100);
    for (int g = 1; g <= 100; ++g) {
        EXPECT_EQ(b.groupSize[g], 1);
        EXPECT_EQ(b.groupMember[1][g], g);
        EXPECT_EQ(b.groupMember[2][g], 0);
    }
}

// The count is judged before any size: groupSize keeps what it held, even
// when a group is also too large, and no member is stored.
TEST_F(GroupsTest, moreThanHundredGroupsAreRefusedBeforeSizesAreCounted) {
    const struct { const char* name; bool withLargeGroup; } cases[] = {
        {"hundredAndTenSingles", false}, {"hundredAndOneWithATenCellGroup", true}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        b = Board{};
        for (int g = 1; g <= maxGroups; ++g)
            b.groupSize[g] = static_cast<byte>(200 - g);
        b.gridWidth = 11;
        b.gridHeight = 10;
        setOuterWalls(b);
        wallEverywhere(b);
        if (tc.withLargeGroup)
            for (int c = 1; c <= 9; ++c) {
                b.cells[c].walls &= static_cast<byte>(~wallRight);
                b.cells[c + 1].walls &= static_cast<byte>(~wallLeft);
            }
        const TGroupResult r = makeGroups(b);
        EXPECT_EQ(r.kind, tooManyGroups);
        EXPECT_EQ(r.badGroup, 0);
        const int expectedCount = tc.withLargeGroup ? 101 : 110;
        EXPECT_EQ(b.groupCount, expectedCount);
        EXPECT_EQ(b.cells[110].group, expectedCount);
        for (int g = 1; g <= maxGroups; ++g) {
            EXPECT_EQ(b.groupSize[g], 200 - g);
            for (int k = 1; k <= maxMembers; ++k)
                EXPECT_EQ(b.groupMember[k][g], 0);
        }
    }
}

// Cells 1..g-1 stand alone, the rest of a 15 x 15 board is one group: group
// g is the only one too large, for every g the tables can hold.
TEST_F(GroupsTest, tooLargeGroupIsReportedWhateverItsNumber) {
    for (int g = 1; g <= maxGroups; ++g) {
        b = Board{};
        b.gridWidth = b.gridHeight = 15;
        setOuterWalls(b);
        for (int c = 1; c < g; ++c) {
            if (c % 15 != 0)
                wallBetween(b, c, c + 1);
            wallBetween(b, c, c + 15);
        }
        const TGroupResult r = makeGroups(b);
        EXPECT_EQ(r.kind, groupTooLarge) << "group " << g;
        EXPECT_EQ(r.badGroup, g);
        EXPECT_EQ(b.groupCount, g);
        EXPECT_EQ(b.groupSize[g], 226 - g);
    }
}

TEST_F(GroupsTest, lowerOfTwoTooLargeGroupsIsReported) {
    drawRegions(b, {"aabbbb", "aaaabb", "cccddd", "eeefff"});
    const TGroupResult r = makeGroups(b);
    EXPECT_EQ(r.kind, groupTooLarge);
    EXPECT_EQ(r.badGroup, 1);
    EXPECT_EQ(b.groupSize[1], 6);
    EXPECT_EQ(b.groupSize[2], 6);
}

TEST_F(GroupsTest, fiveCellGroupsAreAccepted) {
    drawRegions(b, {"aaabbb", "aabbcc", "ddddcc", "deeeec"});
    const TGroupResult r = makeGroups(b);
    EXPECT_EQ(r.kind, groupsOk);
    expectGroupsMatchRegions(b, {"aaabbb", "aabbcc", "ddddcc", "deeeec"});
}

// Five cells unless the caller asks for more; a limit outside 1..9 counts
// as the nearest of them. Group 1 has nine cells, group 2 three.
TEST_F(GroupsTest, largeGroupsAreAcceptedUpToTheLimitAskedFor) {
    const struct { int limit; byte kind, bad; } cases[] = {
        {smallGroups, groupTooLarge, 1}, {8, groupTooLarge, 1}, {largeGroups, groupsOk, 0},
        {12, groupsOk, 0}, {3, groupTooLarge, 1}, {0, groupTooLarge, 1},
    };
    for (const auto& c : cases) {
        b = Board{};
        drawRegions(b, {"aaab", "aaab", "aaab", "cccc"});
        const TGroupResult r = makeGroups(b, c.limit);
        EXPECT_EQ(r.kind, c.kind) << "limit " << c.limit;
        EXPECT_EQ(r.badGroup, c.bad) << "limit " << c.limit;
        EXPECT_EQ(b.groupSize[1], 9);
    }
    expectGroupsMatchRegions(b, {"aaab", "aaab", "aaab", "cccc"});
    EXPECT_EQ(b.groupMember[9][1], 11);
}

TEST_F(GroupsTest, groupOfTenIsTooLargeForEveryLimit) {
    drawRegions(b, {"aaaa", "aaab", "aaab", "cccc"});
    const TGroupResult r = makeGroups(b, largeGroups);
    EXPECT_EQ(r.kind, groupTooLarge);
    EXPECT_EQ(r.badGroup, 1);
    EXPECT_EQ(b.groupSize[1], 10);
}

TEST_F(GroupsTest, makeGroupsRenumbersFromTheWallsWhateverTheCellsHeld) {
    drawRegions(b, {"aabb", "aabb", "ccdd", "ccdd"});
    for (int c = 1; c <= 16; ++c)
        b.cells[c].group = static_cast<byte>(17 - c);
    b.groupMember[5][100] = 99;
    EXPECT_EQ(makeGroups(b).kind, groupsOk);
    expectGroupsMatchRegions(b, {"aabb", "aabb", "ccdd", "ccdd"});
    EXPECT_EQ(b.groupMember[5][100], 0);
}

TEST_F(GroupsTest, buildGroupTableLeavesUnusedNumbersAsEmptyGroups) {
    b.gridWidth = b.gridHeight = 4;
    const byte stored[16] = {1, 1, 2, 2, 1, 1, 2, 2, 5, 5, 5, 5, 1, 2, 2, 1};
    for (int c = 1; c <= 16; ++c)
        b.cells[c].group = stored[c - 1];
    b.groupSize[3] = 7;
    b.groupMember[1][4] = 12;
    buildGroupTable(b);
    EXPECT_EQ(b.groupCount, 5);
    EXPECT_EQ(b.groupSize[1], 6);
    EXPECT_EQ(b.groupSize[2], 6);
    EXPECT_EQ(b.groupSize[3], 0);
    EXPECT_EQ(b.groupSize[4], 0);
    EXPECT_EQ(b.groupSize[5], 4);
    const byte firstFive[5] = {1, 2, 5, 6, 13};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(b.groupMember[k][1], firstFive[k - 1]);
        EXPECT_EQ(b.groupMember[k][3], 0);
        EXPECT_EQ(b.groupMember[k][4], 0);
    }
    EXPECT_EQ(b.groupMember[5][5], 0);
}

// A stored number without a slot in the tables cannot come from a file the
// program wrote; such a cell is left out rather than written anywhere.
TEST_F(GroupsTest, buildGroupTableSkipsCellsWithANumberOutsideTheTables) {
    for (byte bad : {byte{0}, byte{101}, byte{200}, byte{255}}) {
        SCOPED_TRACE(int(bad));
        b = Board{};
        b.gridWidth = b.gridHeight = 4;
        for (int c = 1; c <= 16; ++c)
            b.cells[c].group = c <= 8 ? 1 : 2;
        b.cells[16].group = bad;
        b.cells[1].group = bad;
        buildGroupTable(b);
        EXPECT_EQ(b.groupCount, 2);
        EXPECT_EQ(b.groupSize[1], 7);
        EXPECT_EQ(b.groupSize[2], 7);
        EXPECT_EQ(b.groupMember[1][1], 2);
        EXPECT_EQ(b.groupMember[0][0], 0);
    }
}

TEST_F(GroupsTest, buildGroupTableReadsNoCellBeyondTheBoard) {
    b.gridWidth = b.gridHeight = 4;
    for (int c = 1; c <= 16; ++c)
        b.cells[c].group = 1 + (c - 1) / 4;
    b.cells[17].group = 9;
    buildGroupTable(b);
    EXPECT_EQ(b.groupCount, 4);
    EXPECT_EQ(b.groupSize[9], 0);
}

}  // namespace
}  // namespace game_unit_test
