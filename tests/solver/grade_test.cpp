/*
 * Checks the grading of puzzles by the hint rules: which rule is the hardest needed, how often
 * each is used, and which level follows. Small puzzles in text form are read with readText,
 * graded, and compared with the expected outcome. The later tests take the first two fixtures and
 * change their givens or regions to reach the outcomes an ordinary puzzle does not give. These are
 * nothing left to fill, a board that cannot be loaded, and a digit that proves wrong only during
 * solving.
 */
#include <gtest/gtest.h>

#include "grade.h"
#include "support/technique_puzzles.h"
#include "text_format.h"

using namespace solver;

namespace {

// 5 x 5 puzzles whose hardest hint rule is 1, 2, 3, 4 and 6 in turn. Givens, then regions.
struct Fixture {
    const char* name;
    // A line with rows and columns, then the givens row by row with 0 for an empty cell, then the
    // region ids in the same layout.
    const char* text;
    int hardest;
    GradeOutcome outcome;
};

// The tests below pick entries 0 and 1 by position and rely on their digits, so new fixtures
// belong at the end.
const Fixture fixtures[] = {
    {"singles only",
     "5 5\n4 0 0 2 0\n0 0 0 0 0\n0 2 1 0 0\n4 0 0 3 0\n0 0 0 0 0\n"
     "1 1 1 2 2\n1 1 3 3 2\n4 3 3 3 2\n5 5 5 6 6\n5 5 6 6 7\n",
     1, GradeOutcome::solved},
    {"needs an only place",
     "5 5\n5 0 0 0 2\n0 4 0 0 5\n2 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n"
     "1 2 2 2 3\n1 1 4 3 3\n1 1 4 3 3\n5 4 4 4 6\n7 7 7 7 6\n",
     2, GradeOutcome::solved},
    {"needs a touching block",
     "5 5\n0 0 5 3 0\n0 0 0 0 0\n0 0 0 3 0\n0 0 0 4 0\n0 2 0 0 0\n"
     "1 1 2 2 2\n1 3 2 2 4\n3 3 3 4 4\n5 3 6 4 4\n5 5 5 7 7\n",
     3, GradeOutcome::solved},
    {"needs a pair",
     "5 5\n0 0 0 3 0\n0 0 0 0 0\n0 0 1 0 0\n0 0 0 0 3\n1 0 0 0 5\n"
     "1 2 2 3 3\n1 2 2 3 3\n4 4 4 3 5\n6 6 4 5 5\n6 6 6 5 5\n",
     4, GradeOutcome::solved},
    {"needs a contradiction",
     "5 5\n1 0 5 0 3\n0 0 0 0 0\n0 0 0 3 0\n0 0 0 0 2\n0 0 0 0 0\n"
     "1 1 2 2 2\n3 1 1 2 2\n3 3 4 4 4\n3 5 4 4 6\n5 5 5 6 6\n",
     6, GradeOutcome::solved},
};

TEST(Grade, reportsTheHardestRuleNeeded) {
    for (const Fixture& f : fixtures) {
        const TextReadResult t = readText(f.text);
        ASSERT_TRUE(t.ok) << f.name << ": " << t.message();
        const GradeResult g = grade(t.puzzle);
        EXPECT_EQ(g.outcome, f.outcome) << f.name;
        EXPECT_EQ(g.hardestRule, f.hardest) << f.name;
        int steps = 0;
        // Rules count from 1, so entry 0 of perRule stays out of the sum.
        for (int rule = 1; rule <= ruleCount; ++rule) steps += g.perRule[rule];
        EXPECT_EQ(g.steps, steps) << f.name;
        EXPECT_GT(g.perRule[f.hardest], 0) << f.name;
        if (f.outcome == GradeOutcome::solved) {
            // Each placing hint fills one cell; the striking ones fill none.
            int empty = 0;
            for (auto d : t.puzzle.givens) empty += d == 0;
            // The first fixture has 6 givens, which leaves 19 cells; as its hardest rule is 1, all
            // 19 must come from that rule.
            EXPECT_EQ(g.perRule[1] + g.perRule[2], empty) << f.name;
            const Level expected = f.hardest <= 2   ? Level::rules12
                                   : f.hardest <= 4 ? Level::rules34
                                   : f.hardest == 5 ? Level::closedSets
                                                    : Level::contradiction;
            EXPECT_EQ(levelOf(g), expected) << f.name;
        } else {
            EXPECT_EQ(levelOf(g), Level::beyond) << f.name;
        }
    }
}

// A puzzle with one solution that the whole ladder cannot finish.
TEST(Grade, stuckWhenNoTechniqueApplies) {
    const TextReadResult t = readText(std::string(test_support::stuckPuzzle));
    ASSERT_TRUE(t.ok) << t.message();
    const GradeResult g = grade(t.puzzle);
    EXPECT_EQ(g.outcome, GradeOutcome::stuck);
    // The last rule of the ladder was used as well, so the grading did not give up before trying
    // everything it has.
    EXPECT_GT(g.perRule[ruleCount], 0);
    EXPECT_EQ(levelOf(g), Level::beyond);
    EXPECT_TRUE(fitsLevel(g, Level::beyond));
    EXPECT_FALSE(fitsLevel(g, Level::contradiction));
}

TEST(Grade, filledPuzzleNeedsNoRule) {
    TextReadResult t = readText(fixtures[0].text);
    ASSERT_TRUE(t.ok);
    // The givens of the first fixture completed to its solution.
    const std::vector<std::uint8_t> solution = {4, 2, 1, 2, 4, 3, 5, 3, 5, 3, 1, 2, 1, 4,
                                                1, 4, 3, 5, 3, 2, 1, 2, 1, 4, 1};
    // Only the givens are replaced; the regions of the fixture stay.
    t.puzzle.givens = solution;
    const GradeResult g = grade(t.puzzle);
    EXPECT_EQ(g.outcome, GradeOutcome::solved);
    // 0 stands for no rule used, as the rules themselves start at 1.
    EXPECT_EQ(g.hardestRule, 0);
    EXPECT_EQ(g.steps, 0);
}

TEST(Grade, contradictionsAndPuzzlesTheWindowCannotHold) {
    TextReadResult t = readText(fixtures[1].text);
    ASSERT_TRUE(t.ok);
    Puzzle clash = t.puzzle;
    clash.givens[1] = 4;  // touches the given 4 below it
    EXPECT_EQ(grade(clash).outcome, GradeOutcome::doesNotFit);

    Puzzle wrong = t.puzzle;
    // Cell 24 lies in a region of two cells and touches no given, so a 2 is allowed there and the
    // board still loads. The mistake shows only once the rules are at work, hence checkFailed and
    // not doesNotFit.
    wrong.givens[24] = 2;  // not the solution's digit: the rules run into the check
    EXPECT_EQ(grade(wrong).outcome, GradeOutcome::checkFailed);

    const char* const outside[] = {
        "3 4\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 2 2\n1 1 2 2\n3 3 4 4\n",  // too few rows
        "4 4\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 1 1\n1 1 2 2\n3 3 2 2\n3 3 4 4\n",  // six cells
    };
    for (const char* text : outside) {
        t = readText(text);
        // The text reader accepts both puzzles, so the refusal has to come from the grading.
        ASSERT_TRUE(t.ok) << t.message();
        const GradeResult g = grade(t.puzzle);
        EXPECT_EQ(g.outcome, GradeOutcome::doesNotFit) << text;
        EXPECT_FALSE(g.why().empty());
    }
    // A split region: the text reader refuses it, so it is built here.
    Puzzle split = t.puzzle;
    // Region 1 holds cells 0 and 2 with region 2 between them. No region has more than four cells,
    // so the split is the only reason to refuse. The 16 ids fit the 4 x 4 puzzle that the loop
    // above read last, so the order of that list matters.
    split.regions = {1, 2, 1, 3, 4, 2, 3, 3, 4, 4, 5, 5, 6, 6, 5, 5};
    EXPECT_EQ(grade(split).outcome, GradeOutcome::doesNotFit);
}

}  // namespace
