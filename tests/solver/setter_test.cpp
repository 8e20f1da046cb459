// The setter's analysis against plain enumeration on small boards: the
// count, the agreed digits, the proposed extra given, the givens that could
// go, and minimal sets of givens.
#include <gtest/gtest.h>

#include "setter.h"
#include "test_support.h"

using namespace solver;
using solver_test::bruteCount;
using solver_test::makePuzzle;

namespace {

// Every solution, by plain backtracking.
std::vector<std::vector<std::uint8_t>> allSolutions(const Puzzle& p) {
    std::vector<std::vector<std::uint8_t>> out;
    solver_test::bruteSolve(p, [&](const std::vector<std::uint8_t>& s) {
        out.push_back(s);
        return true;
    });
    return out;
}

// Small boards with several solutions: four 2 x 2 groups with a given or
// two, and a 5 x 6 of mixed groups with some of its givens.
std::vector<Puzzle> severalPuzzles() {
    const std::vector<std::string> blocks = {"aabb", "aabb", "ccdd", "ccdd"};
    const std::vector<std::string> mixed = {"aabbcc", "aadccc", "eddffg", "eedfgg", "eehhgg"};
    return {makePuzzle({"1...", "....", "....", "...."}, blocks),
            makePuzzle({"1...", "....", "..2.", "...."}, blocks),
            makePuzzle({"....", "....", "....", "...."}, blocks),
            makePuzzle({"2...3.", "...4..", "......", "....41", "......"}, mixed),
            makePuzzle({"2...3.", "...4..", "......", "......", "......"}, mixed)};
}

TEST(Setter, countsNoneOneAndSeveral) {
    const std::vector<std::string> blocks = {"aabb", "aabb", "ccdd", "ccdd"};
    const Puzzle none = makePuzzle({"11..", "....", "....", "...."}, {"abcd", "abcd", "abcd", "abcd"});
    EXPECT_EQ(countSolutions(none), SolutionCount::none);
    EXPECT_EQ(analyse(none).count, SolutionCount::none);
    for (const Puzzle& p : severalPuzzles()) EXPECT_EQ(countSolutions(p), SolutionCount::several);
    // One solution: every cell given but one.
    Puzzle one = severalPuzzles()[1];
    one.givens = allSolutions(one).front();
    one.givens[5] = 0;
    EXPECT_EQ(countSolutions(one), SolutionCount::one);
}

// The agreed digits are exactly those every solution shares; the two
// solutions shown differ; the proposal settles whenever one given can.
TEST(Setter, agreedCellsAndProposalMatchEnumeration) {
    for (const Puzzle& p : severalPuzzles()) {
        const auto solutions = allSolutions(p);
        ASSERT_GE(solutions.size(), 2u);
        const SetterAnalysis a = analyse(p);
        ASSERT_EQ(a.count, SolutionCount::several);
        EXPECT_NE(a.first, a.second);
        EXPECT_TRUE(solver_test::validSolution(p, a.first));
        EXPECT_TRUE(solver_test::validSolution(p, a.second));
        const int n = p.cellCount();
        for (int c = 0; c < n; ++c) {
            bool same = true;
            for (const auto& s : solutions) same = same && s[c] == solutions.front()[c];
            EXPECT_EQ(a.agreed[c], same ? solutions.front()[c] : 0) << "cell " << c;
        }
        // Fewer solutions with the proposal; exactly one when any single
        // given from the first solution could do that.
        ASSERT_GE(a.proposal.cell, 0);
        Puzzle more = p;
        more.givens[a.proposal.cell] = a.proposal.digit;
        const std::size_t left = allSolutions(more).size();
        EXPECT_LT(left, solutions.size());
        EXPECT_EQ(a.proposal.settles, left == 1);
        bool anySettles = false;
        for (int c = 0; c < n; ++c) {
            if (p.givens[c]) continue;
            Puzzle trial = p;
            trial.givens[c] = a.first[c];
            anySettles = anySettles || bruteCount(trial, 2) == 1;
        }
        EXPECT_EQ(a.proposal.settles, anySettles);
    }
}

// With one solution, exactly the givens whose removal keeps it unique are
// named; a minimal set keeps the solution and no given can go; asked for,
// symmetric givens stay symmetric.
TEST(Setter, redundantGivensAndMinimalSets) {
    for (Puzzle p : severalPuzzles()) {
        p.givens = allSolutions(p).front();  // every cell given: one solution
        const SetterAnalysis a = analyse(p);
        ASSERT_EQ(a.count, SolutionCount::one);
        std::vector<int> expected;
        for (int c = 0; c < p.cellCount(); ++c) {
            Puzzle fewer = p;
            fewer.givens[c] = 0;
            if (bruteCount(fewer, 2) == 1) expected.push_back(c);
        }
        EXPECT_EQ(a.redundant, expected);

        for (bool symmetric : {false, true}) {
            Puzzle minimal = p;
            minimizeGivens(minimal, symmetric);
            ASSERT_EQ(bruteCount(minimal, 2), 1);
            const int n = minimal.cellCount();
            for (int c = 0; c < n; ++c) {
                if (symmetric) {
                    EXPECT_EQ(minimal.givens[c] != 0, minimal.givens[n - 1 - c] != 0) << c;
                }
                if (!minimal.givens[c]) {
                    EXPECT_EQ(minimal.givens[c], 0);
                    continue;
                }
                EXPECT_EQ(minimal.givens[c], p.givens[c]);
                if (symmetric) continue;
                Puzzle fewer = minimal;
                fewer.givens[c] = 0;
                EXPECT_GT(bruteCount(fewer, 2), 1) << "given " << c << " could still go";
            }
        }
    }
}

// A budget that runs out gives undecided, never a wrong count.
TEST(Setter, budgetRunOutIsUndecided) {
    Puzzle p = makePuzzle(std::vector<std::string>(12, "............"), [] {
        std::vector<std::string> rows;
        for (int r = 0; r < 12; ++r) {
            std::string row;
            for (int c = 0; c < 12; ++c) row += static_cast<char>('A' + (r / 2) * 6 + c / 2);
            rows.push_back(row);
        }
        return rows;
    }());
    SolveOptions budget;
    budget.nodeLimit = 1;
    const SetterAnalysis a = analyse(p, budget);
    EXPECT_EQ(a.count, SolutionCount::undecided);
}

}  // namespace
