// The setter's analysis against plain enumeration on small boards and
// against one solve a cell and digit on generated and published puzzles
// with givens taken away: the count, the agreed digits, the proposed extra
// given, the givens that could go, minimal sets of givens, and one budget
// for all the solves of an answer; minimal sets that keep the hint ladder's
// finish and symmetric ones completed from the solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "generate.h"
#include "setter.h"
#include "support/hidden_contradiction.h"
#include "test_support.h"
#include "text_format.h"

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

Puzzle hiddenContradiction() {
    const TextReadResult read = readText(test_support::hiddenContradiction);
    EXPECT_TRUE(read.ok);
    return read.puzzle;
}

int regionSize(const Puzzle& p, int cell) {
    return static_cast<int>(std::count(p.regions.begin(), p.regions.end(), p.regions[cell]));
}

// The analysis of a puzzle with several solutions checked one solve at a
// time: a cell is agreed exactly when no solution has another digit there,
// and the proposal leaves one solution exactly when some cell and digit
// would.
void expectMatchesSolves(const Puzzle& p, const SetterAnalysis& a) {
    ASSERT_EQ(a.count, SolutionCount::several);
    EXPECT_TRUE(solver_test::validSolution(p, a.first));
    EXPECT_TRUE(solver_test::validSolution(p, a.second));
    EXPECT_NE(a.first, a.second);
    Solver s(p);
    SolveOptions one;
    one.cap = 1;
    std::vector<std::uint8_t> givens = p.givens;
    bool anySettles = false;
    for (int c = 0; c < p.cellCount(); ++c) {
        if (p.givens[c]) continue;
        const bool differs = s.solve(givens, one, c, a.first[c]).count > 0;
        EXPECT_EQ(a.agreed[c], differs ? 0 : a.first[c]) << "cell " << c;
        for (int d = 1; differs && d <= regionSize(p, c); ++d) {
            givens[c] = static_cast<std::uint8_t>(d);
            anySettles = anySettles || s.solve(givens).count == 1;
            givens[c] = 0;
        }
    }
    ASSERT_GE(a.proposal.cell, 0);
    EXPECT_EQ(a.agreed[a.proposal.cell], 0);
    givens[a.proposal.cell] = a.proposal.digit;
    const int left = s.solve(givens).count;
    EXPECT_EQ(a.proposal.settles, left == 1);
    EXPECT_GE(left, 1);
    EXPECT_EQ(a.proposal.settles, anySettles);
}

// `p` with `away` of its givens taken away, the last ones in reading order.
Puzzle withoutLastGivens(Puzzle p, int away) {
    for (int c = p.cellCount() - 1; c >= 0 && away > 0; --c)
        if (p.givens[c]) {
            p.givens[c] = 0;
            --away;
        }
    return p;
}

TEST(Setter, countsNoneOneAndSeveral) {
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

// The search alone would spend its whole budget on this board; the hint
// rules see that it has no solution.
TEST(Setter, aContradictionTheSearchMissesIsSeenByTheRules) {
    Puzzle p = hiddenContradiction();
    SolveOptions budget;
    budget.nodeLimit = 50000;
    EXPECT_EQ(countSolutions(p, budget), SolutionCount::none);
    EXPECT_EQ(analyse(p, budget).count, SolutionCount::none);
    EXPECT_EQ(minimizeGivens(p, false, budget).count, SolutionCount::none);
}

// The agreed digits are exactly those every solution shares; the two
// solutions shown differ; the proposal leaves the fewest solutions it can
// name and settles whenever a digit of any solution in one cell can.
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
        bool anySettles = false;
        for (int c = 0; c < n; ++c) {
            bool same = true;
            for (const auto& s : solutions) same = same && s[c] == solutions.front()[c];
            EXPECT_EQ(a.agreed[c], same ? solutions.front()[c] : 0) << "cell " << c;
            for (const auto& s : solutions) {
                const auto holders = std::count_if(solutions.begin(), solutions.end(),
                                                   [&](const auto& t) { return t[c] == s[c]; });
                anySettles = anySettles || holders == 1;
            }
        }
        ASSERT_GE(a.proposal.cell, 0);
        Puzzle more = p;
        more.givens[a.proposal.cell] = a.proposal.digit;
        const std::size_t left = allSolutions(more).size();
        EXPECT_GE(left, 1u);
        EXPECT_LT(left, solutions.size());
        EXPECT_EQ(a.proposal.settles, left == 1);
        EXPECT_EQ(a.proposal.settles, anySettles);
    }
}

// Generated puzzles are minimal, so every given taken away leaves several
// solutions; the analysis must agree with a solve a cell and digit.
TEST(Setter, analysisOfGeneratedPuzzlesWithGivensTakenAwayMatchesSolves) {
    for (const auto& [size, seeds] : {std::pair{7, 6}, std::pair{11, 3}, std::pair{15, 2}}) {
        for (int seed = 1; seed <= seeds; ++seed) {
            GenerateOptions opt;
            opt.rows = opt.cols = size;
            opt.seed = static_cast<std::uint64_t>(seed);
            const GenerateResult made = generate(opt);
            ASSERT_TRUE(made.ok) << made.why();
            Puzzle p = made.puzzle;
            p.solution.clear();
            Random rng(static_cast<std::uint64_t>(seed));
            std::vector<int> given;
            for (int c = 0; c < p.cellCount(); ++c)
                if (p.givens[c]) given.push_back(c);
            for (int away = 1; away <= 5 && away <= static_cast<int>(given.size()); ++away) {
                Puzzle fewer = p;
                rng.shuffle(given.begin(), given.end());
                for (int k = 0; k < away; ++k) fewer.givens[given[k]] = 0;
                SCOPED_TRACE(testing::Message() << size << " x " << size << " seed " << seed << ", " << away
                                                << " away:\n" << writeText(fewer));
                expectMatchesSolves(fewer, analyse(fewer));
            }
        }
    }
}

TEST(Setter, analysisOfPublishedPuzzlesWithGivensTakenAwayMatchesSolves) {
    const auto files = solver_test::corpusFiles();
    if (files.empty())
        GTEST_SKIP() << "BROKKEL_CORPUS not set: the analysis of published puzzles with givens taken away is not "
                        "checked";
    for (const auto& f : files) {
        const TextReadResult read = solver_test::readCorpusFile(f);
        ASSERT_TRUE(read.ok) << f;
        for (int away = 1; away <= 3; ++away) {
            const Puzzle fewer = withoutLastGivens(read.puzzle, away);
            const SetterAnalysis a = analyse(fewer);
            SCOPED_TRACE(testing::Message() << f << ", " << away << " away");
            if (a.count == SolutionCount::several) expectMatchesSolves(fewer, a);
            else EXPECT_EQ(a.count, SolutionCount::one);
        }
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
            ASSERT_EQ(minimizeGivens(minimal, symmetric).count, SolutionCount::one);
            ASSERT_EQ(bruteCount(minimal, 2), 1);
            const int n = minimal.cellCount();
            for (int c = 0; c < n; ++c) {
                if (symmetric) {
                    EXPECT_EQ(minimal.givens[c] != 0, minimal.givens[n - 1 - c] != 0) << c;
                }
                if (!minimal.givens[c]) continue;
                EXPECT_EQ(minimal.givens[c], p.givens[c]);
                if (symmetric) continue;
                Puzzle fewer = minimal;
                fewer.givens[c] = 0;
                EXPECT_GT(bruteCount(fewer, 2), 1) << "given " << c << " could go";
            }
        }
    }
    for (const Puzzle& p : severalPuzzles()) {
        Puzzle kept = p;
        EXPECT_EQ(minimizeGivens(kept, false).count, SolutionCount::several);
        EXPECT_EQ(kept.givens, p.givens);
    }
}

// Generated boards with every cell given, on which taking givens away in
// reading order with no regard for the hints leaves a puzzle the hint
// ladder cannot finish.
Puzzle fullBoard(int size, std::uint64_t seed, int largestGroup = game_unit::smallGroups) {
    GenerateOptions opt;
    opt.rows = opt.cols = size;
    opt.seed = seed;
    opt.largestGroup = largestGroup;
    Puzzle p = generate(opt).puzzle;
    p.givens = p.solution;
    return p;
}

bool ladderFinishes(const Puzzle& p) { return grade(p, game_unit::largeGroups).outcome == GradeOutcome::solved; }

// True when the givens stand symmetric: a cell given exactly when the one
// opposite (180 degrees about the centre) is.
bool symmetricGivens(const Puzzle& p) {
    const int n = p.cellCount();
    for (int c = 0; c < n; ++c)
        if ((p.givens[c] != 0) != (p.givens[n - 1 - c] != 0)) return false;
    return true;
}

// Every given left is the solution's digit, the solution stays unique, the
// ladder finishes the puzzle, and no given (pair, when symmetric) can go
// without losing one of those.
void expectMinimalForTheLadder(const Puzzle& minimal, const std::vector<std::uint8_t>& solution, bool symmetric) {
    EXPECT_EQ(countSolutions(minimal), SolutionCount::one);
    EXPECT_TRUE(ladderFinishes(minimal));
    EXPECT_TRUE(!symmetric || symmetricGivens(minimal));
    const int n = minimal.cellCount();
    for (int c = 0; c < n; ++c) {
        if (!minimal.givens[c]) continue;
        EXPECT_EQ(minimal.givens[c], solution[c]) << c;
        Puzzle fewer = minimal;
        fewer.givens[c] = fewer.givens[symmetric ? n - 1 - c : c] = 0;
        EXPECT_FALSE(countSolutions(fewer) == SolutionCount::one && ladderFinishes(fewer))
            << "given " << c << " could go";
    }
}

// Groups of up to nine cells too: the ladder grades them as it does
// groups of five.
TEST(Setter, minimalGivensKeepTheLaddersFinishWhenTheInputHadIt) {
    const struct {
        int size, seed, largestGroup;
        bool stuckWhenFree;  // the hints get stuck once the ladder is not kept
    } boards[] = {{11, 2, game_unit::smallGroups, true},
                  {15, 4, game_unit::smallGroups, true},
                  {9, 7, game_unit::largeGroups, false}};
    for (const auto& [size, seed, largestGroup, stuckWhenFree] : boards) {
        const Puzzle full = fullBoard(size, static_cast<std::uint64_t>(seed), largestGroup);
        for (bool symmetric : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << " x " << size << " seed " << seed << " groups up to "
                                            << largestGroup << (symmetric ? " symmetric" : ""));
            Puzzle kept = full;
            const MinimizeResult k = minimizeGivens(kept, MinimizeOptions{symmetric, true});
            ASSERT_EQ(k.count, SolutionCount::one);
            EXPECT_EQ(k.ladderBefore, GradeOutcome::solved);
            EXPECT_EQ(k.ladderAfter, GradeOutcome::solved);
            EXPECT_EQ(k.mirrored, 0);
            expectMinimalForTheLadder(kept, full.solution, symmetric);
            // The window's call keeps it too.
            Puzzle window = full;
            minimizeGivens(window, symmetric);
            EXPECT_EQ(window.givens, kept.givens);
            if (symmetric || !stuckWhenFree) continue;
            // Without the ladder kept the same board ends where the hints
            // get stuck, and the result says so.
            Puzzle free = full;
            const MinimizeResult f = minimizeGivens(free, MinimizeOptions{false, false});
            ASSERT_EQ(f.count, SolutionCount::one);
            EXPECT_EQ(f.ladderBefore, GradeOutcome::solved);
            EXPECT_EQ(f.ladderAfter, GradeOutcome::stuck);
            EXPECT_EQ(countSolutions(free), SolutionCount::one);
            EXPECT_FALSE(ladderFinishes(free));
        }
    }
}

// Givens whose twin is not given get the twin's digit from the solution
// first, and the result is symmetric and counts them; the window's call
// adds none and only takes givens away.
TEST(Setter, symmetricMinimizingCompletesTheGivensFromTheSolution) {
    for (const auto& [size, seed] : {std::pair{9, 1}, std::pair{15, 1}}) {
        GenerateOptions opt;
        opt.rows = opt.cols = size;
        opt.seed = static_cast<std::uint64_t>(seed);
        const Puzzle made = generate(opt).puzzle;
        Puzzle p = made;
        p.solution.clear();
        const int n = p.cellCount();
        int halves = 0;
        for (int c = 0; c < n; ++c) halves += p.givens[c] && !p.givens[n - 1 - c];
        ASSERT_GT(halves, 0) << "the generated givens are symmetric already";
        SCOPED_TRACE(testing::Message() << size << " x " << size << " seed " << seed);

        Puzzle sym = p;
        const MinimizeResult m = minimizeGivens(sym, MinimizeOptions{true, true});
        ASSERT_EQ(m.count, SolutionCount::one);
        EXPECT_EQ(m.mirrored, halves);
        EXPECT_TRUE(symmetricGivens(sym));
        EXPECT_EQ(countSolutions(sym), SolutionCount::one);
        for (int c = 0; c < n; ++c) EXPECT_TRUE(!sym.givens[c] || sym.givens[c] == made.solution[c]) << c;
        ASSERT_EQ(m.ladderBefore, GradeOutcome::solved);
        expectMinimalForTheLadder(sym, made.solution, true);

        Puzzle window = p;
        EXPECT_EQ(minimizeGivens(window, true).mirrored, 0);
        EXPECT_EQ(countSolutions(window), SolutionCount::one);
        for (int c = 0; c < n; ++c) EXPECT_TRUE(!window.givens[c] || window.givens[c] == p.givens[c]) << c;
    }
}

// A 12 x 12 of 2 x 2 groups, nothing given: many solutions, found slowly
// enough that a budget of one node runs out.
Puzzle openBlocks() {
    std::vector<std::string> rows;
    for (int r = 0; r < 12; ++r) {
        std::string row;
        for (int c = 0; c < 12; ++c) row += static_cast<char>('A' + (r / 2) * 6 + c / 2);
        rows.push_back(row);
    }
    return makePuzzle(std::vector<std::string>(12, "............"), rows);
}

// A budget that runs out, or a cancel flag set, gives undecided, never a
// wrong count; a minimization stopped so keeps one solution.
TEST(Setter, budgetRunOutOrCancelIsUndecided) {
    SolveOptions oneNode;
    oneNode.nodeLimit = 1;
    const std::atomic<bool> cancelled{true};
    SolveOptions cancel;
    cancel.cancel = &cancelled;
    SolveOptions noTime;
    noTime.timeLimit = std::chrono::nanoseconds(1);
    Puzzle full = severalPuzzles()[3];
    full.givens = allSolutions(full).front();
    for (const SolveOptions& budget : {oneNode, cancel, noTime}) {
        EXPECT_EQ(analyse(openBlocks(), budget).count, SolutionCount::undecided);
        EXPECT_EQ(countSolutions(openBlocks(), budget), SolutionCount::undecided);
        Puzzle p = full;
        EXPECT_EQ(minimizeGivens(p, false, budget).count, SolutionCount::undecided);
        EXPECT_EQ(countSolutions(p), SolutionCount::one);
    }
}

// The budget bounds all the solves of an answer together, not each: a node
// short of what the whole analysis takes, it stays undecided although
// every solve alone would fit.
TEST(Setter, theBudgetBoundsAllSolvesTogether) {
    GenerateOptions opt;
    opt.rows = opt.cols = 9;
    opt.seed = 4;
    Puzzle unique = generate(opt).puzzle;
    unique.solution.clear();
    const Puzzle several = withoutLastGivens(unique, 3);
    for (const Puzzle& p : {unique, several}) {
        const SetterAnalysis whole = analyse(p);
        ASSERT_NE(whole.count, SolutionCount::undecided);
        EXPECT_GT(whole.nodes, 2u);
        for (std::uint64_t limit : {std::uint64_t{1}, whole.nodes / 2, whole.nodes - 1}) {
            SolveOptions budget;
            budget.nodeLimit = limit;
            const SetterAnalysis cut = analyse(p, budget);
            EXPECT_EQ(cut.count, SolutionCount::undecided) << limit;
            EXPECT_LE(cut.nodes, limit);
        }
        SolveOptions twice;
        twice.nodeLimit = 2 * whole.nodes;
        EXPECT_EQ(analyse(p, twice).count, whole.count);
    }
    // Every solve of a minimization of a full board takes a node or two.
    Puzzle full = unique;
    full.givens = generate(opt).puzzle.solution;
    SolveOptions budget;
    budget.nodeLimit = 10;
    const MinimizeResult m = minimizeGivens(full, false, budget);
    EXPECT_EQ(m.count, SolutionCount::undecided);
    EXPECT_LE(m.nodes, 10u);
}

// Cut short at any point while keeping the ladder, a minimization leaves
// givens with one solution that the ladder still finishes.
TEST(Setter, aMinimizationCutShortKeepsOneSolutionAndTheLaddersFinish) {
    const Puzzle full = fullBoard(15, 4);
    Puzzle whole = full;
    const std::uint64_t nodes = minimizeGivens(whole, MinimizeOptions{}).nodes;
    ASSERT_GT(nodes, 4u);
    for (std::uint64_t limit : {nodes / 4, nodes / 2, nodes - 1}) {
        SolveOptions budget;
        budget.nodeLimit = limit;
        Puzzle cut = full;
        const MinimizeResult m = minimizeGivens(cut, MinimizeOptions{}, budget);
        EXPECT_EQ(m.count, SolutionCount::undecided) << limit;
        EXPECT_LE(m.nodes, limit);
        EXPECT_EQ(countSolutions(cut), SolutionCount::one) << limit;
        EXPECT_TRUE(ladderFinishes(cut)) << limit;
    }
}

}  // namespace
