// The suspect givens of a puzzle without a solution, checked against the
// brute-force counter on small generated puzzles with one or two givens
// altered.
#include <gtest/gtest.h>

#include <algorithm>

#include "generate.h"
#include "random.h"
#include "solver.h"
#include "mistyped_givens.h"
#include "test_support.h"

using namespace solver;
using solver_test::bruteCount;
using solver_test::makePuzzle;

namespace {

int regionSize(const Puzzle& p, int cell) {
    return static_cast<int>(std::count(p.regions.begin(), p.regions.end(), p.regions[cell]));
}

bool solvableWithout(Puzzle p, const std::vector<int>& cells) {
    for (int c : cells) p.givens[c] = 0;
    return bruteCount(p, 1) > 0;
}

// Every set of `size` givens whose removal gives a solution, in the order
// findSuspects reports them.
std::vector<std::vector<int>> explanations(const Puzzle& p, int size) {
    std::vector<int> given;
    for (int c = 0; c < p.cellCount(); ++c)
        if (p.givens[c]) given.push_back(c);
    std::vector<std::vector<int>> sets;
    const auto add = [&](std::vector<int> set) {
        if (solvableWithout(p, set)) sets.push_back(set);
    };
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (size == 1) add({given[i]});
        else
            for (std::size_t j = i + 1; j < given.size(); ++j) add({given[i], given[j]});
    }
    return sets;
}

struct AlterCase {
    int rows, cols;
    int altered;  // givens changed to another digit of their region
    int wanted;   // unsolvable puzzles to check
};

TEST(Suspects, theSmallestExplainingSetsAreNamedAndIncludeTheAlteredGivens) {
    const AlterCase cases[] = {{5, 5, 1, 12}, {6, 5, 1, 12}, {5, 6, 2, 6}, {6, 6, 2, 6}};
    for (const AlterCase& k : cases) {
        int checked = 0, pairsSeen = 0;
        // With two givens altered, seeds go on until one case needs a pair.
        const auto enough = [&] { return checked >= k.wanted && (k.altered == 1 || pairsSeen > 0); };
        for (std::uint64_t seed = 1; !enough() && seed < 400; ++seed) {
            GenerateOptions g;
            g.rows = k.rows;
            g.cols = k.cols;
            g.seed = seed;
            Puzzle p = generate(g).puzzle;
            Random rng(seed * 7 + 3);
            std::vector<int> altered;
            for (int a = 0; a < k.altered; ++a) {
                int c;
                do c = static_cast<int>(rng.below(static_cast<std::uint32_t>(p.cellCount())));
                while (!p.givens[c] || regionSize(p, c) < 2 || std::count(altered.begin(), altered.end(), c));
                const int was = p.givens[c];
                p.givens[c] = static_cast<std::uint8_t>(1 + (was + rng.below(regionSize(p, c) - 1)) % regionSize(p, c));
                altered.push_back(c);
            }
            if (bruteCount(p, 1) != 0) continue;
            ++checked;
            SCOPED_TRACE(testing::Message() << k.rows << "x" << k.cols << " seed " << seed);
            const SuspectResult r = findSuspects(p);
            ASSERT_EQ(r.verdict, SuspectVerdict::found);
            EXPECT_FALSE(r.budgetSpent);
            auto expected = explanations(p, 1);
            if (expected.empty()) {
                expected = explanations(p, 2);
                ++pairsSeen;
            }
            EXPECT_EQ(r.sets, expected);
            // The altered givens removed give the generated puzzle's solution
            // back, so they are among the sets named.
            std::sort(altered.begin(), altered.end());
            if (k.altered == 1 || expected[0].size() == 2) {
                const std::vector<std::vector<int>> alteredSet{altered};
                EXPECT_TRUE(std::search(r.sets.begin(), r.sets.end(), alteredSet.begin(), alteredSet.end()) !=
                            r.sets.end());
            }
        }
        EXPECT_GE(checked, k.wanted) << k.rows << "x" << k.cols;
        if (k.altered == 2) {
            EXPECT_GT(pairsSeen, 0) << "no case needed a pair";
        }
    }
}

TEST(Suspects, groupsThatCannotBeFilledAreBlamedInsteadOfGivens) {
    // Two-cell groups in a 4 x 4: cells 5 and 6 hold 1 and 2 and both touch
    // cell 1, so cell 1 can hold neither, whatever is given.
    const Puzzle p = makePuzzle({"1...", "....", "....", "...2"}, {"aabb", "ccdd", "eeff", "gghh"});
    const SuspectResult r = findSuspects(p);
    EXPECT_EQ(r.verdict, SuspectVerdict::regionsBlocked);
    EXPECT_TRUE(r.sets.empty());
    EXPECT_TRUE(r.cells.empty());
}

TEST(Suspects, aSpentBudgetNamesNothingAndSaysSo) {
    // Two givens 1 side by side in one region.
    const Puzzle p = makePuzzle({"11..", "....", "....", "...."}, {"aabb", "aabb", "ccdd", "ccdd"});
    SuspectOptions opt;
    opt.budget = std::chrono::microseconds(0);
    const SuspectResult spent = findSuspects(p, opt);
    EXPECT_EQ(spent.verdict, SuspectVerdict::notFound);
    EXPECT_TRUE(spent.budgetSpent);
    // With time, either of the two explains it alone.
    const SuspectResult r = findSuspects(p);
    EXPECT_EQ(r.verdict, SuspectVerdict::found);
    EXPECT_EQ(r.sets, (std::vector<std::vector<int>>{{0}, {1}}));
    EXPECT_EQ(r.cells, (std::vector<int>{0, 1}));
}

}  // namespace
