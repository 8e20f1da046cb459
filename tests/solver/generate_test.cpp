/*
 * Runs the puzzle generator over sizes, seeds, levels and options, and checks what comes back
 * independently of the generator's own report. In several tests the result goes through
 * expectSound, which solves it again, takes givens away one at a time, and sends the puzzle
 * through a board and an encoded record and back. The level tests grade the puzzle afresh, and one
 * of them steps it through with the hint ladder. Requests that cannot be met must come back with
 * ok false. For a level or rule out of reach, or a cancel flag already set, that must happen
 * before the first attempt.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "game_unit/game_unit.h"
#include "generate.h"
#include "io_unit/io_unit.h"
#include "level_names.h"
#include "model_load.h"
#include "solver.h"
#include "support/ladder_check.h"

using namespace solver;

namespace {

// The partition of a board as sets of cells, independent of the numbering.
std::set<std::set<int>> groupsOf(const std::vector<int>& regions) {
    // The ids serve only to collect the cells and are then dropped, so regions {7, 7, 3} and {1,
    // 1, 2} both give {{0, 1}, {2}}.
    std::map<int, std::set<int>> by;
    for (int c = 0; c < static_cast<int>(regions.size()); ++c) by[regions[c]].insert(c);
    std::set<std::set<int>> out;
    for (auto& [id, cells] : by) out.insert(cells);
    return out;
}

// What every generated puzzle must be: unique, minimal, within the window's
// limits, and a puzzle file of it must pass the file checks and open with
// the same givens and groups.
void expectSound(const Puzzle& p, bool minimal) {
    // A failed ASSERT here leaves only this helper, not the test that called it; the caller goes
    // on with its own checks.
    ASSERT_EQ(modelProblem(p), "");
    std::map<int, int> size;
    for (int id : p.regions) ++size[id];
    // Only the number of distinct ids is checked here, not the cells counted under each.
    EXPECT_LE(size.size(), 100u);

    // One Solver serves the whole check: the regions stay the same and each solve gets its own
    // givens.
    Solver s(p);
    const SolveResult r = s.solve(p.givens);
    ASSERT_EQ(r.count, 1);
    EXPECT_EQ(r.solution, p.solution);
    if (minimal) {
        for (int c = 0; c < p.cellCount(); ++c) {
            if (!p.givens[c]) continue;
            std::vector<std::uint8_t> fewer = p.givens;
            fewer[c] = 0;
            // Taking a given away cannot lose the known solution, so the count cannot drop to 0.
            // Expecting exactly 2 relies on solve counting no further than two.
            EXPECT_EQ(s.solve(fewer).count, 2) << "given at " << c << " could go";
        }
    }

    game_unit::Board saved;
    const ModelProblem loaded = loadIntoBoard(p, saved);
    ASSERT_TRUE(loaded.fits()) << loaded.why;
    // The 1 is the mode stored with the board; it must come back as file.mode below.
    const auto bytes = io_unit::encodeBoard(saved, 1);
    io_unit::TPuzzle file{};
    ASSERT_EQ(io_unit::decodeRecord(io_unit::TFileKind::current, bytes, file), io_unit::openOk);
    EXPECT_EQ(file.mode, 1);
    game_unit::Board opened;
    io_unit::applyPuzzle(file, opened, {});
    // The regions are compared as groups of cells, because the ids may differ after the trip
    // through the board while the partition may not.
    const Puzzle back = puzzleFromBoard(opened);
    EXPECT_EQ(back.rows, p.rows);
    EXPECT_EQ(back.cols, p.cols);
    EXPECT_EQ(back.givens, p.givens);
    EXPECT_EQ(groupsOf(back.regions), groupsOf(p.regions));
    EXPECT_EQ(game_unit::checkPuzzle(opened), 0);
}

TEST(Generate, puzzlesAreUniqueMinimalAndOpenInTheWindow) {
    // Sides of 4 and 15 are the extremes accepted; refusesSizesTheWindowCannotHold tries 3 and 16.
    // With three puzzles a size the seeds run from 1 to 21, so 15 x 15 gets 19, 20 and 21.
    const std::pair<int, int> sizes[] = {{4, 4}, {4, 15}, {15, 4}, {6, 7}, {9, 9}, {12, 10}, {15, 15}};
    std::uint64_t seed = 1;
    for (auto [rows, cols] : sizes)
        for (int i = 0; i < 3; ++i) {
            GenerateOptions opt;
            opt.rows = rows;
            opt.cols = cols;
            // opt.seed keeps the value from before the increment, which is the one the trace
            // prints.
            opt.seed = seed++;
            const GenerateResult g = generate(opt);
            ASSERT_TRUE(g.ok) << rows << "x" << cols << ": " << g.why();
            SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols) + " seed " + std::to_string(opt.seed));
            expectSound(g.puzzle, true);
        }
}

// Asked for, groups of up to nine cells: unique and minimal puzzles that fit
// the larger genre only (some group has more than five cells), graded with
// it when a level is asked for.
TEST(Generate, largeGroupsWhenAskedFor) {
    // Gathered over all three seeds and judged after the loop, so one seed may yield small groups
    // only, as long as another goes beyond them.
    int largest = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        GenerateOptions opt;
        opt.rows = 10;
        opt.cols = 12;
        opt.seed = seed;
        opt.largestGroup = game_unit::largeGroups;
        // Only the last seed asks for a level; for the other two the grading checks below are
        // skipped.
        opt.level = seed == 3 ? Level::rules34 : Level::any;
        const GenerateResult g = generate(opt);
        ASSERT_TRUE(g.ok) << g.why();
        const Puzzle& p = g.puzzle;
        std::map<int, int> size;
        // The running count of a group ends at its full size, so the maximum over the running
        // counts is the largest group.
        for (int id : p.regions) largest = std::max(largest, ++size[id]);
        EXPECT_TRUE(loadProblem(p, game_unit::largeGroups).fits());
        Solver s(p);
        ASSERT_EQ(s.solve(p.givens).count, 1);
        for (int c = 0; c < p.cellCount(); ++c) {
            if (!p.givens[c]) continue;
            std::vector<std::uint8_t> fewer = p.givens;
            fewer[c] = 0;
            EXPECT_EQ(s.solve(fewer).count, 2) << "given at " << c << " could go";
        }
        if (opt.level != Level::any) {
            // The limit has to be passed along here, as a group above the small limit does not fit
            // without it. The fresh grading and the one returned with the puzzle must both give
            // the level asked for.
            EXPECT_EQ(levelOf(grade(p, game_unit::largeGroups)), opt.level);
            EXPECT_EQ(levelOf(g.grade), opt.level);
        }
    }
    EXPECT_GT(largest, game_unit::smallGroups);
    EXPECT_LE(largest, game_unit::largeGroups);
}

TEST(Generate, sameSeedSamePuzzle) {
    GenerateOptions opt;
    opt.rows = 8;
    opt.cols = 11;
    opt.seed = 42;
    // Two separate calls with equal options, so a generator that carried random state from one
    // call to the next would fail here.
    const Puzzle a = generate(opt).puzzle, b = generate(opt).puzzle;
    EXPECT_EQ(a.givens, b.givens);
    EXPECT_EQ(a.regions, b.regions);
    EXPECT_EQ(a.solution, b.solution);
    opt.seed = 43;
    const Puzzle c = generate(opt).puzzle;
    EXPECT_NE(a.regions, c.regions);
}

TEST(Generate, honoursTheDifficultyAskedFor) {
    for (Level level : {Level::rules12, Level::rules34, Level::closedSets, Level::contradiction, Level::beyond})
        for (std::uint64_t seed : {5u, 6u}) {
            GenerateOptions opt;
            opt.rows = 7;
            opt.cols = 9;
            opt.seed = seed;
            opt.level = level;
            const GenerateResult g = generate(opt);
            ASSERT_TRUE(g.ok) << g.why();
            // The level is judged by a fresh grading, not by the grade the generator returned.
            EXPECT_TRUE(fitsLevel(grade(g.puzzle), level)) << levelName(levelOf(grade(g.puzzle)));
            if (level != Level::beyond) {
                EXPECT_EQ(levelOf(grade(g.puzzle)), level);
            }
            // Minimal in the plain sense only when the level does not hold
            // givens back for the rules.
            expectSound(g.puzzle, level == Level::beyond);
        }
}

// Puzzles of every level, stepped through by the hint ladder as the button
// carries it out: every step agrees with the generated solution, and the
// ladder finishes every level but the one beyond it.
TEST(Generate, ladderStepsAreSoundOnPuzzlesOfEveryLevel) {
    // Seeds run on from 100 across levels and sizes: Level::any takes 100 to 102 and
    // Level::contradiction 112 to 114.
    const std::pair<int, int> sizes[] = {{6, 6}, {9, 9}, {8, 12}};
    std::uint64_t seed = 100;
    for (Level level : {Level::any, Level::rules12, Level::rules34, Level::closedSets, Level::contradiction})
        for (auto [rows, cols] : sizes) {
            GenerateOptions opt;
            opt.rows = rows;
            opt.cols = cols;
            opt.seed = seed++;
            opt.level = level;
            const GenerateResult g = generate(opt);
            ASSERT_TRUE(g.ok) << g.why();
            SCOPED_TRACE(std::string(levelName(level)) + " " + std::to_string(rows) + "x" + std::to_string(cols) +
                         " seed " + std::to_string(opt.seed));
            game_unit::Board board;
            const ModelProblem loaded = loadIntoBoard(g.puzzle, board);
            ASSERT_TRUE(loaded.fits()) << loaded.why;
            // The board numbers its cells from 1 and the solution from 0, so cell 1 is looked up
            // at solution[0].
            const test_support::LadderRun run =
                test_support::runLadder(board, [&](int c) { return int(g.puzzle.solution[c - 1]); });
            EXPECT_TRUE(run.sound) << run.fault;
            // Without a level asked for, the puzzle may be one the ladder cannot finish, so only
            // the soundness of its steps is required.
            if (level != Level::any) {
                EXPECT_TRUE(run.finished);
            }
        }
}

TEST(Generate, stopsWhenCancelled) {
    // The flag is set before the call, so zero attempts shows that it is looked at before the
    // first one starts. The options hold only its address, so it must outlive generate.
    std::atomic<bool> cancel{true};
    GenerateOptions opt;
    opt.level = Level::rules12;
    opt.cancel = &cancel;
    const GenerateResult g = generate(opt);
    EXPECT_FALSE(g.ok);
    EXPECT_TRUE(g.cancelled);
    EXPECT_EQ(g.attempts, 0);
}

TEST(Generate, refusesSizesTheWindowCannotHold) {
    // One row too few, one column too many, and nothing at all.
    for (auto [rows, cols] : {std::pair{3, 9}, std::pair{9, 16}, std::pair{0, 0}}) {
        GenerateOptions opt;
        opt.rows = rows;
        opt.cols = cols;
        const GenerateResult g = generate(opt);
        EXPECT_FALSE(g.ok);
        EXPECT_FALSE(g.why().empty());
    }
}

}  // namespace

// A level that a size cannot reach is refused at once with its reason,
// instead of after every attempt.
TEST(Generate, levelOutOfReachIsRefusedAtOnce) {
    GenerateOptions opt;
    opt.rows = opt.cols = 4;
    opt.level = Level::contradiction;
    const GenerateResult r = generate(opt);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.attempts, 0);
    EXPECT_EQ(r.why(), levelOutOfReach(4, 4, Level::contradiction));
    // Keeps the comparison above from passing on two empty texts, since an empty text means the
    // level can be reached.
    EXPECT_FALSE(r.why().empty());
    for (Level level : {Level::rules12, Level::rules34, Level::closedSets})
        EXPECT_EQ(levelOutOfReach(4, 4, level), "");
    // One more column is enough to bring the level within reach.
    EXPECT_EQ(levelOutOfReach(4, 5, Level::contradiction), "");
}

namespace {

bool symmetricGivens(const Puzzle& p) {
    const int n = p.cellCount();
    // Cell n - 1 - c is c turned 180 degrees about the centre: on 6 x 9, cell 10 (row 1, column 1)
    // pairs with 43 (row 4, column 7). Only the presence of a given is compared, not its digit.
    for (int c = 0; c < n; ++c)
        if ((p.givens[c] != 0) != (p.givens[n - 1 - c] != 0)) return false;
    return true;
}

// No opposite pair of givens can go while the solution stays unique.
bool minimalInPairs(const Puzzle& p) {
    Solver s(p);
    const int n = p.cellCount();
    for (int c = 0; c < n; ++c) {
        if (!p.givens[c]) continue;
        std::vector<std::uint8_t> fewer = p.givens;
        // For the centre cell of an odd board both indices are the same, so a single given is
        // cleared.
        fewer[c] = fewer[n - 1 - c] = 0;
        // A count of 0 would pass as well, so the result means something only for a puzzle known
        // to have a solution.
        if (s.solve(fewer).count == 1) return false;
    }
    return true;
}

}  // namespace

// Odd sides have a centre cell that is its own opposite.
TEST(Generate, symmetricGivensStaySymmetricAndMinimalInPairs) {
    const std::pair<int, int> sizes[] = {{5, 5}, {6, 9}, {9, 9}, {8, 7}};
    std::uint64_t seed = 20;
    for (auto [rows, cols] : sizes) {
        GenerateOptions opt;
        opt.rows = rows;
        opt.cols = cols;
        opt.seed = seed++;
        opt.symmetric = true;
        const GenerateResult g = generate(opt);
        ASSERT_TRUE(g.ok) << g.why();
        SCOPED_TRACE(std::to_string(rows) + "x" + std::to_string(cols));
        // Plain minimality is not asked for: a given may be superfluous on its own and stay
        // because its opposite is needed.
        expectSound(g.puzzle, false);
        EXPECT_TRUE(symmetricGivens(g.puzzle));
        EXPECT_TRUE(minimalInPairs(g.puzzle));
    }
    GenerateOptions opt;
    opt.rows = opt.cols = 8;
    opt.symmetric = true;
    opt.level = Level::rules34;
    const GenerateResult g = generate(opt);
    ASSERT_TRUE(g.ok) << g.why();
    EXPECT_TRUE(symmetricGivens(g.puzzle));
    EXPECT_EQ(levelOf(grade(g.puzzle)), Level::rules34);
}

// The grading of the puzzle uses the rule asked for, at the level asked for.
TEST(Generate, neededTechniqueIsUsedByTheGrading) {
    struct Case {
        Level level;
        int rule;
    };
    // The needed rule may lie below the hardest one of its level: closedSets with rule 3 must use
    // rule 3 somewhere and still grade as closedSets.
    const Case cases[] = {{Level::rules34, 3}, {Level::closedSets, 3}, {Level::closedSets, 4},
                          {Level::contradiction, 5}, {Level::any, 5}};
    for (const Case& c : cases) {
        GenerateOptions opt;
        opt.rows = opt.cols = 8;
        opt.seed = 3;
        opt.level = c.level;
        opt.neededRule = c.rule;
        const GenerateResult g = generate(opt);
        SCOPED_TRACE(std::string(levelName(c.level)) + " needing rule " + std::to_string(c.rule));
        ASSERT_TRUE(g.ok) << g.why();
        const GradeResult graded = grade(g.puzzle);
        // perRule is indexed by the rule's own number, so no shift is needed.
        EXPECT_GT(graded.perRule[c.rule], 0);
        EXPECT_TRUE(fitsLevel(graded, c.level));
    }
}

TEST(Generate, neededTechniqueAboveTheLevelIsRefusedAtOnce) {
    GenerateOptions opt;
    opt.level = Level::rules34;
    // Rule 5 belongs to closedSets, one level above rules34, so no puzzle could meet both wishes.
    opt.neededRule = 5;
    const GenerateResult r = generate(opt);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.attempts, 0);
    EXPECT_EQ(r.why(), "gemiddeld vraagt geen gesloten groepje: kies een hoger niveau");
    // The boundary of rules12: rule 2 is within reach, while rule 3, at the end, is not.
    EXPECT_EQ(neededRuleOutOfReach(Level::rules12, 2), "");
    EXPECT_EQ(neededRuleOutOfReach(Level::any, 6), "");
    EXPECT_EQ(neededRuleOutOfReach(Level::contradiction, 6), "");
    EXPECT_NE(neededRuleOutOfReach(Level::rules12, 3), "");
}
