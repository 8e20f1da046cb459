// Shared set-up for the model tests: boards drawn as rows of region letters,
// and a fixture that starts every test from the program-start state.
#pragma once

#include "game_unit/game_unit.h"
#include "support/puzzle_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace game_unit_test {

using namespace game_unit;

constexpr byte bits(std::initializer_list<int> digits) {
    byte m = 0;
    for (int d : digits)
        m = static_cast<byte>(m | (1u << d));
    return m;
}

// Rows of equal length; equal characters in neighbouring cells share a
// region. Sets size and walls, no groups.
inline void drawRegions(const std::vector<std::string>& rows) {
    test_support::PuzzleText p;
    p.rows = static_cast<int>(rows.size());
    p.cols = static_cast<int>(rows.front().size());
    for (const std::string& row : rows)
        for (char ch : row) {
            p.regions.push_back(ch);
            p.givens.push_back(0);
        }
    test_support::setWallsFromRegions(p);
}

// Draws the regions, builds the groups and gives every cell its
// candidates; the grouping must succeed.
inline void startDigits(const std::vector<std::string>& rows) {
    drawRegions(rows);
    const TGroupResult r = makeGroups();
    ASSERT_EQ(r.kind, groupsOk);
    initOptions();
}

// Puts a wall (both halves) between two neighbouring cells.
inline void wallBetween(int a, int b) {
    if (a > b)
        std::swap(a, b);
    if (b == a + 1) {
        cells[a].walls |= wallRight;
        cells[b].walls |= wallLeft;
    } else {
        cells[a].walls |= wallBottom;
        cells[b].walls |= wallTop;
    }
}

// Every inner wall of the current board.
inline void wallEverywhere() {
    const int w = gridWidth, n = w * gridHeight;
    for (int c = 1; c <= n; ++c) {
        if (c % w != 0)
            wallBetween(c, c + 1);
        if (c + w <= n)
            wallBetween(c, c + w);
    }
}

// Gives every cell 1..N the single candidate 1, so it takes no part in
// the rules; tests then set the candidates they reason about.
inline void decideAll() {
    const int n = gridWidth * gridHeight;
    for (int c = 1; c <= n; ++c)
        cells[c].options = bits({1});
}

// Candidate sets of the members of group g, in member order.
inline void setMembers(int g, std::initializer_list<byte> masks) {
    int k = 1;
    for (byte m : masks)
        cells[groupMember[k++][g]].options = m;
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
    for (; i <= 6; ++i) {
        EXPECT_EQ(marks[i].cell, 0) << "entry " << i;
        EXPECT_EQ(marks[i].keep, 0) << "entry " << i;
        EXPECT_EQ(marks[i].remove, 0) << "entry " << i;
    }
}

// Every test starts from the program-start state and leaves it behind.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override { resetModel(); }
    void TearDown() override { resetModel(); }
};

}  // namespace game_unit_test
