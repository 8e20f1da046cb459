#include <gtest/gtest.h>
#include <atomic>

#include "generate.h"
#include "random.h"
#include "solver.h"
#include "test_support.h"
#include "text_format.h"

using namespace solver;
using solver_test::makePuzzle;

namespace {

// Two puzzles with their one solution, in the text form.
const char* const fixture5x6 =
    "5 6\n"
    "2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n"
    "1 1 2 2 3 3\n1 1 4 3 3 3\n5 4 4 6 6 7\n5 5 4 6 7 7\n5 5 8 8 7 7\n"
    "2 1 2 1 3 2\n3 4 3 4 5 1\n5 1 2 1 2 3\n4 3 4 3 4 1\n1 2 1 2 5 2\n";

const char* const fixture9x9 =
    "9 9\n"
    "0 0 0 0 0 0 0 0 0\n0 0 3 0 3 0 0 4 3\n0 0 0 0 0 4 0 0 0\n"
    "0 0 1 0 0 0 0 0 0\n0 0 0 0 0 0 0 4 0\n0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 4 0\n0 0 4 0 0 0 0 0 0\n1 0 0 0 0 0 0 0 5\n"
    "1 1 1 2 2 2 2 3 4\n5 5 5 6 2 7 3 3 3\n8 5 9 6 6 7 7 3 10\n"
    "8 8 9 9 6 7 7 10 10\n8 11 9 9 12 13 13 10 10\n11 11 11 12 12 13 13 14 15\n"
    "16 11 17 12 18 18 13 14 14\n16 16 17 17 18 18 19 19 14\n16 16 17 17 20 20 19 19 19\n"
    "3 2 1 2 1 4 5 2 1\n1 4 3 4 3 2 1 4 3\n3 2 5 2 1 4 3 5 1\n"
    "1 4 1 4 3 5 1 2 3\n2 5 3 2 1 2 3 4 5\n3 4 1 4 3 4 1 2 1\n"
    "5 2 5 2 1 2 5 4 3\n4 3 4 3 4 3 1 2 1\n1 2 1 2 1 2 4 3 5\n";

Puzzle fixture(const char* text) {
    const TextReadResult r = readText(text);
    EXPECT_TRUE(r.ok) << r.message();
    return r.puzzle;
}

TEST(Solve, findsTheKnownSolutionOfFixtures) {
    for (const char* text : {fixture5x6, fixture9x9}) {
        const Puzzle p = fixture(text);
        ASSERT_TRUE(solver_test::validSolution(p, p.solution));
        const SolveResult r = solve(p);
        EXPECT_EQ(r.count, 1);
        EXPECT_EQ(r.solution, p.solution);
    }
    EXPECT_EQ(solver_test::bruteCount(fixture(fixture5x6), 2), 1);
}

// Each step of propagation is needed by one of these: the 9 x 9 fixture
// falls without naked singles or without confined digits (a digit struck
// from a cell that touches every place its region has left for it), the
// 5 x 5 one without hidden singles or confined digits. Losing a step sends
// them into search.
TEST(Solve, propagationAloneSolvesPuzzlesThatNeedEachOfItsSteps) {
    const char* const needsHiddenSingles =
        "5 5\n"
        "0 2 0 0 0\n0 0 0 0 4\n0 0 0 0 1\n0 0 0 0 4\n0 0 1 0 0\n"
        "1 1 1 1 2\n3 3 2 2 2\n3 3 2 4 4\n3 5 5 4 4\n5 5 6 6 4\n"
        "3 2 4 1 2\n4 5 3 5 4\n1 2 1 2 1\n3 4 3 5 4\n1 2 1 2 3\n";
    for (const char* text : {fixture9x9, needsHiddenSingles}) {
        const Puzzle p = fixture(text);
        Solver s(p);
        EXPECT_TRUE(s.solvesByPropagation(p.givens)) << text;
        const SolveResult r = s.solve(p.givens);
        EXPECT_EQ(r.stats.nodes, 1u) << text;
        EXPECT_EQ(r.solution, p.solution) << text;
    }
}

TEST(Solve, regionIdsNeedNotBeSmallOrInOrder) {
    Puzzle p = fixture(fixture9x9);
    for (int& id : p.regions) id = 1000000000 - id * 7919;
    const SolveResult r = solve(p);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.solution, p.solution);
}

TEST(Solve, countsNoSolutionOneOrSeveral) {
    const Puzzle unique = fixture(fixture5x6);
    Puzzle several = unique;
    several.givens[0] = 0;  // the fixture's givens are minimal
    Puzzle none = unique;
    none.givens[1] = 2;     // beside the given 2
    Puzzle wrong = unique;
    wrong.givens[2] = 1;    // fits locally, but the solution has 2 there
    struct Case {
        const char* name;
        Puzzle puzzle;
        int count;
    };
    const Case cases[] = {
        {"unique", unique, 1},
        {"given removed", several, 2},
        {"touching equal givens", none, 0},
        {"wrong given", wrong, 0},
        {"two touching single cells", makePuzzle({".."}, {"ab"}), 0},
        {"one cell", makePuzzle({"."}, {"a"}), 1},
        {"strip of five", makePuzzle({"....."}, {"aaaaa"}), 2},
        {"2x2 of pairs", makePuzzle({"1.", ".."}, {"aa", "bb"}), 0},
    };
    for (const Case& c : cases) {
        const SolveResult r = solve(c.puzzle);
        EXPECT_EQ(r.count, c.count) << c.name;
        EXPECT_EQ(r.count, std::min(2, solver_test::bruteCount(c.puzzle, 2))) << c.name;
        if (r.count > 0) EXPECT_TRUE(solver_test::validSolution(c.puzzle, r.solution)) << c.name;
        else EXPECT_TRUE(r.solution.empty()) << c.name;
    }
}

TEST(Solve, capLimitsTheCount) {
    const Puzzle p = makePuzzle({"....."}, {"aaaaa"});
    SolveOptions opt;
    opt.cap = 5;
    EXPECT_EQ(solve(p, opt).count, std::min(5, solver_test::bruteCount(p, 100)));
    opt.cap = 1;
    EXPECT_EQ(solve(p, opt).count, 1);
}

TEST(Solve, isDeterministicAndCountsNodes) {
    const Puzzle p = makePuzzle({"........", "........", "........"}, {"aabbccdd", "aabbccdd", "eeffgghh"});
    const SolveResult a = solve(p), b = solve(p);
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.solution, b.solution);
    EXPECT_EQ(a.stats.nodes, b.stats.nodes);
    EXPECT_GT(a.stats.nodes, 0u);
}

TEST(Solve, excludingTheOnlySolutionsDigitLeavesNone) {
    const Puzzle p = fixture(fixture5x6);
    Solver s(p);
    for (int c = 0; c < p.cellCount(); ++c) EXPECT_EQ(s.solve(p.givens, {}, c, p.solution[c]).count, 0) << c;
    EXPECT_EQ(s.solve(p.givens).count, 1);  // the same tables serve again
}

// An empty board cut into runs of five cells that turn at the board's edge
// like a snake, row by row or column by column: connected regions, yet on
// many sizes plain backtracking meets no end.
Puzzle snakeBoard(int rows, int cols, bool byColumns) {
    Puzzle p;
    p.rows = rows;
    p.cols = cols;
    p.regions.assign(rows * cols, 0);
    const int length = byColumns ? rows : cols;
    for (int i = 0; i < rows * cols; ++i) {
        const int line = i / length, k = line % 2 ? length - 1 - i % length : i % length;
        p.regions[byColumns ? k * cols + line : line * cols + k] = i / 5;
    }
    p.givens.assign(rows * cols, 0);
    return p;
}

TEST(Solve, budgetOrCancelEndsTheSearchOnSlowBoardsWithWhatIsKnown) {
    struct Case {
        const char* name;
        Puzzle puzzle;
    };
    const Puzzle strip = snakeBoard(64, 7, true);
    Puzzle board = snakeBoard(64, 64, false);
    board.givens[0] = 3;
    const Case cases[] = {{"strip 64 x 7", strip}, {"64 x 64 with one given", board}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(shapeProblem(c.puzzle), "");
        SolveOptions byNodes;
        byNodes.nodeLimit = 2000;
        SolveOptions byTime;
        byTime.timeLimit = std::chrono::milliseconds(1);
        const std::atomic<bool> cancelled{true};
        SolveOptions byCancel;
        byCancel.cancel = &cancelled;
        for (const SolveOptions& opt : {byNodes, byTime, byCancel}) {
            const SolveResult r = solve(c.puzzle, opt);
            EXPECT_TRUE(r.aborted);
            EXPECT_LT(r.count, 2);
            ASSERT_EQ(r.known.size(), c.puzzle.givens.size());
            for (std::size_t i = 0; i < r.known.size(); ++i)
                if (c.puzzle.givens[i]) {
                    EXPECT_EQ(r.known[i], c.puzzle.givens[i]) << i;
                }
        }
    }
    EXPECT_LE(solve(strip, {.nodeLimit = 2000}).stats.nodes, 2000u);
}

// Two cells that see each other with the same two candidates strike them
// from every cell that sees both: without that step these boards take tens
// of thousands of nodes (16 x 12) or more than a million (12 x 64).
TEST(Solve, pairsDecideSnakeBoardsInAFewHundredNodes) {
    for (const Puzzle& p : {snakeBoard(16, 12, false), snakeBoard(12, 64, false), snakeBoard(28, 7, true)}) {
        SCOPED_TRACE(testing::Message() << p.rows << " x " << p.cols);
        const SolveResult r = solve(p, {.nodeLimit = 1000});
        EXPECT_FALSE(r.aborted);
        EXPECT_EQ(r.count, 2);
        EXPECT_TRUE(solver_test::validSolution(p, r.solution));
    }
}

TEST(Solve, nodeLimitAbortsWithoutAnAnswer) {
    Puzzle p = fixture(fixture9x9);
    std::fill(p.givens.begin(), p.givens.end(), 0);
    SolveOptions opt;
    opt.cap = 1000000;
    opt.nodeLimit = 3;
    const SolveResult r = solve(p, opt);
    EXPECT_TRUE(r.aborted);
    EXPECT_LE(r.stats.nodes, 3u);
}

// A board of 2..4 x 2..4 cells cut into random regions of up to 5 cells,
// a quarter of its cells given at random.
Puzzle randomSmallBoard(Random& rng) {
    Puzzle p;
    p.rows = 2 + static_cast<int>(rng.below(3));
    p.cols = 2 + static_cast<int>(rng.below(3));
    const int n = p.cellCount();
    p.regions.assign(n, -1);
    int id = 0;
    for (int c = 0; c < n; ++c) {
        if (p.regions[c] >= 0) continue;
        // Grow a region by random right/down steps, up to 5 cells.
        int size = 1 + static_cast<int>(rng.below(5)), at = c;
        p.regions[c] = id;
        while (--size > 0) {
            const int right = at % p.cols + 1 < p.cols ? at + 1 : -1;
            const int down = at + p.cols < n ? at + p.cols : -1;
            int next = rng.below(2) ? right : down;
            if (next < 0 || p.regions[next] >= 0) next = next == right ? down : right;
            if (next < 0 || p.regions[next] >= 0) break;
            p.regions[next] = id;
            at = next;
        }
        ++id;
    }
    p.givens.assign(n, 0);
    std::vector<int> size(n, 0);
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) size[a] += p.regions[a] == p.regions[b];
    for (int c = 0; c < n; ++c)
        if (rng.below(4) == 0) p.givens[c] = static_cast<std::uint8_t>(1 + rng.below(size[c]));
    return p;
}

// Random small boards against the brute-force counter, in both branching
// orders: catches any propagation step that throws away a real solution or
// keeps a false one.
TEST(Solve, agreesWithBruteForceOnRandomSmallBoards) {
    Random rng(7);
    for (int round = 0; round < 300; ++round) {
        const Puzzle p = randomSmallBoard(rng);
        ASSERT_EQ(shapeProblem(p), "");
        const int expected = solver_test::bruteCount(p, 2);
        for (bool busiest : {false, true}) {
            SolveOptions opt;
            opt.busiestFirst = busiest;
            const SolveResult r = solve(p, opt);
            ASSERT_EQ(r.count, expected) << "round " << round << (busiest ? ", busiest first" : "");
            if (r.count) {
                EXPECT_TRUE(solver_test::validSolution(p, r.solution));
            }
        }
    }
}

// For every cell and digit, how many solutions hold it, counted to one and
// then to two, as plain enumeration counts them; no solution counts twice.
// The givens are a random third of a generated puzzle's solution, so that
// most boards have several solutions.
TEST(Solve, digitCountsMatchEnumerationOnGeneratedSmallBoards) {
    Random rng(11);
    int several = 0;
    for (int round = 0; round < 100; ++round) {
        GenerateOptions opt;
        opt.rows = 4 + static_cast<int>(rng.below(2));
        opt.cols = 4 + static_cast<int>(rng.below(2));
        opt.seed = static_cast<std::uint64_t>(round + 1);
        Puzzle p = generate(opt).puzzle;
        for (std::size_t c = 0; c < p.givens.size(); ++c)
            p.givens[c] = rng.below(3) == 0 ? p.solution[c] : 0;
        std::vector<std::vector<std::uint8_t>> solutions;
        solver_test::bruteSolve(p, [&](const std::vector<std::uint8_t>& s) {
            solutions.push_back(s);
            return true;
        });
        several += solutions.size() > 1;
        const auto n = static_cast<std::size_t>(p.cellCount());
        std::vector<std::uint16_t> onceExpected(n, 0), twiceExpected(n, 0);
        for (std::size_t c = 0; c < n; ++c) {
            for (int d = 1; d <= 9; ++d) {
                const auto k = std::count_if(solutions.begin(), solutions.end(), [&](const auto& s) { return s[c] == d; });
                if (k >= 1) onceExpected[c] |= static_cast<std::uint16_t>(1u << d);
                if (k >= 2) twiceExpected[c] |= static_cast<std::uint16_t>(1u << d);
            }
        }
        SCOPED_TRACE(testing::Message() << "round " << round);
        DigitCounts counts;
        const std::vector<std::uint8_t>& known = solutions[rng.below(static_cast<std::uint32_t>(solutions.size()))];
        EXPECT_TRUE(counts.add(known));
        EXPECT_FALSE(counts.add(known));
        Solver s(p);
        const SolveResult toOne = s.countDigits(p.givens, counts, 1, {});
        EXPECT_FALSE(toOne.aborted);
        EXPECT_EQ(counts.once, onceExpected);
        EXPECT_EQ(toOne.count == 0, solutions.size() == 1);
        if (toOne.count > 0) {
            EXPECT_NE(toOne.solution, known);
            EXPECT_TRUE(solver_test::validSolution(p, toOne.solution));
        }
        const SolveResult toTwo = s.countDigits(p.givens, counts, 2, {});
        EXPECT_FALSE(toTwo.aborted);
        EXPECT_EQ(counts.once, onceExpected);
        EXPECT_EQ(counts.twice, twiceExpected);
        EXPECT_LE(counts.met.size(), solutions.size());
    }
    EXPECT_GT(several, 50);  // the boards do test counting
}

TEST(Solve, handlesLargeBoardsAndNineCellRegions) {
    // 30 x 30 of 3 x 3 blocks, nothing given: the solver must fill it.
    Puzzle p;
    p.rows = p.cols = 30;
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 30; ++c) {
            p.regions.push_back((r / 3) * 10 + c / 3);
            p.givens.push_back(0);
        }
    ASSERT_EQ(shapeProblem(p), "");
    SolveOptions opt;
    opt.cap = 1;
    const SolveResult r = solve(p, opt);
    ASSERT_EQ(r.count, 1);
    EXPECT_TRUE(solver_test::validSolution(p, r.solution));
}

TEST(Shape, refusesWhatTheSolverCannotHold) {
    Puzzle p = makePuzzle({".........."}, {"aaaaaaaaaa"});
    EXPECT_NE(shapeProblem(p), "");  // ten cells in one region
    p = makePuzzle({"3."}, {"aa"});
    EXPECT_NE(shapeProblem(p), "");  // digit larger than its region
    p.rows = 0;
    EXPECT_NE(shapeProblem(p), "");
    // Runs of five that wrap from one row's end to the next row's start.
    p.rows = 28;
    p.cols = 7;
    p.givens.assign(28 * 7, 0);
    p.regions.clear();
    for (int i = 0; i < 28 * 7; ++i) p.regions.push_back(i / 5);
    EXPECT_EQ(shapeProblem(p), "groep 1 hangt niet aaneen");
}

}  // namespace
