// The closed set and contradiction rules on positions built for them, the
// order in which the ladder tries the rules, and the one function that
// carries out every kind of hint.
#include "model_fixture.h"
#include "support/puzzle_text.h"
#include "support/technique_puzzles.h"
#include "text_format.h"

namespace game_unit_test {
namespace {

using LaterRulesTest = ModelTest;

//   a b b c    groups: a {1,5,6}, b {2,3,7}, c {4,8,12}, d {9,10,13,14},
//   a a b c            e {11,15,16}
//   d d e c
//   d d e e
const std::vector<std::string> kClosedLayout = {"abbc", "aabc", "ddec", "ddee"};

void emptyWith(Board& b, int cell, byte mask) {
    b.cells[cell].digit = 0;
    b.cells[cell].origin = 0;
    b.cells[cell].options = mask;
}

// Every cell holds a 1, so that only the cells a test empties take part
// (the closed set rule never looks at filled cells or checks their digits).
void fillEverything(Board& b) {
    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c) {
        b.cells[c].digit = 1;
        b.cells[c].origin = 1;
        b.cells[c].options = bits({1});
    }
}

struct ClosedCase {
    const char* name;
    std::vector<std::pair<int, byte>> empty;  // cell, candidates
    std::vector<THintMark> expected;          // empty: no finding
};

// Cells 1, 2, 5 touch one another; 1 and 5 share group a, 2 is in b.
TEST_F(LaterRulesTest, closedSetStrikesFromTheLowestCellBoundToEveryHolder) {
    const ClosedCase cases[] = {
        {"pair in two groups; cell 3 sees only cell 2, cell 5 sees both",
         {{1, bits({1, 2})}, {2, bits({1, 2})}, {3, bits({1, 3})}, {5, bits({1, 2, 3})}},
         {{5, 0, bits({1, 2})}, {1, bits({1, 2}), 0}, {2, bits({1, 2}), 0}}},
        {"a pair inside one group is left to rule 4",
         {{1, bits({1, 2})}, {5, bits({1, 2})}, {6, bits({1, 2, 3})}},
         {}},
        {"triple over two groups; cell 3 is not bound to cells 1 and 5",
         {{1, bits({1, 2})}, {2, bits({2, 3})}, {5, bits({1, 3})}, {3, bits({2, 3, 4})}, {6, bits({1, 3, 4})}},
         {{6, 0, bits({1, 3})}, {1, bits({1, 2}), 0}, {2, bits({2, 3}), 0}, {5, bits({1, 3}), 0}}},
        {"a set that strikes nothing is passed over",
         {{1, bits({1, 2})}, {2, bits({1, 2})}, {5, bits({3, 4})}},
         {}},
    };
    for (const ClosedCase& c : cases) {
        SCOPED_TRACE(c.name);
        b = Board{};
        startDigits(b, kClosedLayout);
        fillEverything(b);
        for (auto [cell, mask] : c.empty)
            emptyWith(b, cell, mask);
        THintMarks marks;
        marks.fill({9, 9, 9});
        EXPECT_EQ(findClosedSet(b, marks), !c.expected.empty());
        for (std::size_t i = 0; i < 6; ++i) {
            const THintMark e = i < c.expected.size() ? c.expected[i] : THintMark{0, 0, 0};
            EXPECT_EQ(marks[i + 1].cell, e.cell) << "entry " << i + 1;
            EXPECT_EQ(marks[i + 1].keep, e.keep) << "entry " << i + 1;
            EXPECT_EQ(marks[i + 1].remove, e.remove) << "entry " << i + 1;
        }
    }
}

// Two-cell groups, every cell {1, 2}: placing 1 in cell 1 takes 1 from both
// cells of the group below it at once.
TEST_F(LaterRulesTest, contradictionNamesTheGroupThatLostADigit) {
    startDigits(b, {"aabb", "ccdd", "eeff", "gghh"});
    THintMarks marks;
    byte steps = 0;
    ASSERT_TRUE(findContradiction(b, marks, steps));
    EXPECT_EQ(steps, 1);
    expectMarks(marks, {{1, 0, bits({1})}, {5, bits({1}), 0}, {6, bits({1}), 0}});
}

// Four 2 x 2 groups without givens: every trial can go on, nothing breaks.
TEST_F(LaterRulesTest, contradictionFindsNothingWhereEveryTrialHolds) {
    startDigits(b, {"aabb", "aabb", "ccdd", "ccdd"});
    THintMarks marks;
    marks.fill({9, 9, 9});
    byte steps = 77;
    EXPECT_FALSE(findContradiction(b, marks, steps));
    EXPECT_EQ(steps, 77);
    expectMarks(marks, {});
}

// What rule k alone finds on the current position.
bool ruleFinds(const Board& b, int k, TDigitHint& place, THintMarks& marks) {
    byte steps = 0;
    switch (k) {
    case 1: return findSingle(b, place);
    case 2: return findOnlyPlace(b, place);
    case 3: return findTouchBlock(b, marks);
    case 4: return findSubset(b, marks);
    case 5: return findClosedSet(b, marks);
    default: return findContradiction(b, marks, steps);
    }
}

// A contradiction's reason is one cell with all its candidates green, or
// members of one group, each with the same one digit green.
void expectCoherentReason(const Board& b, const THintMarks& marks) {
    ASSERT_NE(marks[2].cell, 0);
    if (marks[3].cell == 0 && marks[2].keep == b.cells[marks[2].cell].options && marks[1].keep == 0)
        return;
    const DigitSet digit = marks[2].keep;
    EXPECT_EQ(optionCount(digit), 1);
    for (int i = 2; i <= maxMarks && marks[i].cell != 0; ++i) {
        EXPECT_EQ(marks[i].keep, digit) << "entry " << i;
        EXPECT_EQ(b.cells[marks[i].cell].group, b.cells[marks[2].cell].group) << "entry " << i;
    }
}

// At every position on the way to the solution, and for every last rule
// allowed, the ladder reports what the lowest rule that finds something
// finds; a rule past the last allowed is never used.
TEST_F(LaterRulesTest, ladderTakesTheLowestRuleThatFindsSomething) {
    const solver::TextReadResult text = solver::readText(test_support::contradictionPuzzle);
    ASSERT_TRUE(text.ok) << text.message();
    ASSERT_TRUE(test_support::loadPuzzle(b, text.puzzle).givensPlaced);
    int used[lastRule + 1] = {};
    for (int step = 0; step < 500; ++step) {
        for (byte last = 1; last <= lastRule; ++last) {
            TDigitHint place{}, expectedPlace{};
            THintMarks marks{}, expectedMarks{};
            byte expected = 0;
            for (int k = 1; k <= last && expected == 0; ++k)
                if (ruleFinds(b, k, expectedPlace, expectedMarks))
                    expected = static_cast<byte>(k);
            ASSERT_EQ(findHint(b, last, place, marks), expected) << "step " << step << ", last " << int(last);
            if (expected == hintSingle || expected == hintOnlyPlace) {
                EXPECT_EQ(place.cell, expectedPlace.cell);
                EXPECT_EQ(place.digit, expectedPlace.digit);
            } else if (expected != 0) {
                for (int i = 1; i <= maxMarks; ++i) {
                    EXPECT_EQ(marks[i].cell, expectedMarks[i].cell);
                    EXPECT_EQ(marks[i].remove, expectedMarks[i].remove);
                }
            }
        }
        TDigitHint place{};
        THintMarks marks{};
        const byte kind = findHint(b, lastRule, place, marks);
        if (kind == 0)
            break;
        ++used[kind];
        if (kind == hintContradiction)
            expectCoherentReason(b, marks);
        carryOutHint(b, kind, place, marks);
    }
    EXPECT_TRUE(allFilled(b));
    EXPECT_GT(used[hintContradiction], 0);
}

// Every striking kind strikes the red digits of every entry, also the
// seventh to tenth that groups of more than five cells use; the green ones
// stay.
TEST_F(LaterRulesTest, carryOutStrikesTheRedDigitsOfEveryEntry) {
    for (byte kind : {hintTouchBlock, hintSubset, hintClosedSet, hintContradiction}) {
        b = Board{};
        startDigits(b, {"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee"});
        THintMarks marks{};
        for (int i = 1; i <= maxMarks; ++i)
            marks[i] = {static_cast<byte>(i + 1), bits({5}), bits({i % 4 + 1})};
        carryOutHint(b, kind, {}, marks);
        for (int i = 1; i <= maxMarks; ++i) {
            EXPECT_EQ(b.cells[i + 1].options, sizeMask[5] & ~marks[i].remove) << "kind " << int(kind) << " entry " << i;
        }
        EXPECT_EQ(b.cells[1].options, sizeMask[5]);
    }
}

// Placing kinds play the digit (origin 2) only while it is a candidate;
// kind 0 and unknown kinds change nothing.
TEST_F(LaterRulesTest, carryOutPlacesOnlyACandidateDigit) {
    for (byte kind : {hintSingle, hintOnlyPlace, hintSolution}) {
        b = Board{};
        startDigits(b, {"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee"});
        carryOutHint(b, kind, {7, 3}, {});
        EXPECT_EQ(b.cells[7].digit, 3);
        EXPECT_EQ(b.cells[7].origin, 2);
        EXPECT_EQ(b.cells[8].options & bits({3}), 0);
        b.cells[9].options = bits({1, 2});
        carryOutHint(b, kind, {9, 4}, {});
        EXPECT_EQ(b.cells[9].digit, 0);
    }
    for (byte kind : {byte{0}, byte{8}}) {
        b = Board{};
        startDigits(b, {"aaaaa", "bbbbb", "ccccc", "ddddd", "eeeee"});
        THintMarks marks{};
        marks[1] = {1, 0, bits({1})};
        carryOutHint(b, kind, {2, 1}, marks);
        EXPECT_EQ(b.cells[1].options, sizeMask[5]);
        EXPECT_EQ(b.cells[2].digit, 0);
    }
}

}  // namespace
}  // namespace game_unit_test
