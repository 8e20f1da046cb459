// Shared set-up for the model tests: boards drawn as rows of region letters,
// and a fixture whose board starts in the program-start state.
#pragma once

#include "game_unit/game_unit.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace game_unit_test {

using namespace game_unit;

constexpr DigitSet bits(std::initializer_list<int> digits) {
    DigitSet m = 0;
    for (int d : digits)
        m = static_cast<DigitSet>(m | (1u << d));
    return m;
}

// Rows of equal length; equal characters in neighbouring cells share a
// region. Sets size and walls, no groups.
inline void drawRegions(Board& b, const std::vector<std::string>& rows) {
    std::vector<int> regions;
    for (const std::string& row : rows)
        regions.insert(regions.end(), row.begin(), row.end());
    ASSERT_TRUE(wallsFromRegions(b, static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), regions));
}

// Draws the regions, builds the groups (of up to `largest` cells) and gives
// every cell its candidates; the grouping must succeed.
inline void startDigits(Board& b, const std::vector<std::string>& rows, int largest = smallGroups) {
    drawRegions(b, rows);
    const TGroupResult r = makeGroups(b, largest);
    ASSERT_EQ(r.kind, groupsOk);
    initOptions(b);
}

// Puts a wall (both halves) between two neighbouring cells.
inline void wallBetween(Board& b, int first, int second) {
    if (first > second)
        std::swap(first, second);
    if (second == first + 1) {
        b.cells[first].walls |= wallRight;
        b.cells[second].walls |= wallLeft;
    } else {
        b.cells[first].walls |= wallBottom;
        b.cells[second].walls |= wallTop;
    }
}

// Every inner wall of the board.
inline void wallEverywhere(Board& b) {
    const int w = b.gridWidth, n = w * b.gridHeight;
    for (int c = 1; c <= n; ++c) {
        if (c % w != 0)
            wallBetween(b, c, c + 1);
        if (c + w <= n)
            wallBetween(b, c, c + w);
    }
}

// Gives every cell 1..N the single candidate 1, so it takes no part in
// the rules; tests then set the candidates they reason about.
inline void decideAll(Board& b) {
    const int n = b.gridWidth * b.gridHeight;
    for (int c = 1; c <= n; ++c)
        b.cells[c].options = bits({1});
}

// Candidate sets of the members of group g, in member order.
inline void setMembers(Board& b, int g, std::initializer_list<DigitSet> masks) {
    int k = 1;
    for (DigitSet m : masks)
        b.cells[b.groupMember[k++][g]].options = m;
}

// Entries 1.. of the list are exactly `expected`; the rest are all zero.
inline void expectMarks(const THintMarks& marks, std::initializer_list<THintMark> expected) {
    int i = 1;
    for (const THintMark& e : expected) {
        EXPECT_EQ(marks[i].cell, e.cell) << "entry " << i;
        EXPECT_EQ(marks[i].keep, e.keep) << "entry " << i;
        EXPECT_EQ(marks[i].remove, e.remove) << "entry " << i;
        ++i;
    }
    for (; i <= maxMarks; ++i) {
        EXPECT_EQ(marks[i].cell, 0) << "entry " << i;
        EXPECT_EQ(marks[i].keep, 0) << "entry " << i;
        EXPECT_EQ(marks[i].remove, 0) << "entry " << i;
    }
}

// Every test starts from a board in the program-start state.
class ModelTest : public ::testing::Test {
protected:
    Board b;
};

}  // namespace game_unit_test
