// The touching-block rule against the rule as it was before it looked only at
// the groups around each cell: on positions along the ladder of generated and
// published puzzles and on group tables the file reader can leave, both must
// make the same findings in the same order.
#include "model_fixture.h"
#include "support/corpus_files.h"
#include "support/puzzle_text.h"
#include "support/touch_block_before.h"

#include "generate.h"
#include "random.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace game_unit_test {
namespace {

// A finding for a failure message: every entry as {cell keep remove}.
std::string describe(bool found, const THintMarks& marks) {
    if (!found)
        return "nothing";
    std::string text;
    for (int i = 1; i <= maxMarks; ++i)
        text += " {" + std::to_string(marks[i].cell) + " " + std::to_string(marks[i].keep) + " " +
                std::to_string(marks[i].remove) + "}";
    return text;
}

// Rule 3 alone, each finding carried out before the next search, until it
// finds nothing or `most` findings are compared: both rules must agree on
// every one, the first being what the ladder would get from rule 3 on `b`.
// Every finding strikes a candidate, so a board has at most 6 * 225.
::testing::AssertionResult sameFindingsInOrder(Board b, int most = 6 * maxCells) {
    for (int step = 0; step < most; ++step) {
        THintMarks now, before;
        now.fill({9, 9, 9});
        before.fill({9, 9, 9});
        const bool found = findTouchBlock(b, now);
        const bool foundBefore = test_support::findTouchBlockBefore(b, before);
        bool same = found == foundBefore;
        for (int i = 1; i <= maxMarks; ++i)
            same = same && now[i].cell == before[i].cell && now[i].keep == before[i].keep &&
                   now[i].remove == before[i].remove;
        if (!same)
            return ::testing::AssertionFailure() << "finding " << step << ": now" << describe(found, now)
                                                 << ", before" << describe(foundBefore, before);
        if (!found)
            return ::testing::AssertionSuccess();
        carryOutHint(b, hintTouchBlock, {}, now);
    }
    return ::testing::AssertionSuccess();
}

// Compares the first findings of the rules on `b` as it is and on every
// position the whole ladder leads to from there, and all their findings on
// every eighth of these positions (all of them at every step would take
// seconds for the neighbouring positions' mostly equal findings); `b` ends
// where the ladder stops.
void compareAlongTheLadder(Board& b, const std::string& name) {
    for (int step = 0; step <= 6 * maxCells && checkPuzzle(b) == 0; ++step) {
        ASSERT_TRUE(sameFindingsInOrder(b, step % 8 == 0 ? 6 * maxCells : 1)) << name << ", ladder step " << step;
        TDigitHint place{};
        THintMarks marks{};
        const byte kind = findHint(b, lastRule, place, marks);
        if (kind == 0)
            return;
        carryOutHint(b, kind, place, marks);
    }
}

// The puzzle's groups alone: where rule 3 has the most to strike.
solver::Puzzle withoutGivens(solver::Puzzle p) {
    std::fill(p.givens.begin(), p.givens.end(), 0);
    return p;
}

struct GeneratedSize {
    int rows, cols;
};

// Square and lopsided boards, the smallest and largest sides among them, so
// that cells at every edge and at the ends of rows are met.
const GeneratedSize kGeneratedSizes[] = {{4, 4}, {5, 9}, {9, 9}, {4, 15}, {15, 4}, {11, 7}, {15, 15}};

TEST(TouchBlockTest, touchBlockFindsTheSameAsBeforeOnGeneratedPositions) {
    for (const GeneratedSize size : kGeneratedSizes)
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            const std::string name = std::to_string(size.rows) + " x " + std::to_string(size.cols) + ", seed " +
                                     std::to_string(seed);
            solver::GenerateOptions options;
            options.rows = size.rows;
            options.cols = size.cols;
            options.seed = seed;
            const solver::GenerateResult made = solver::generate(options);
            ASSERT_TRUE(made.ok) << name << ": " << made.why();
            // The groups with no given at all, then the puzzle itself.
            const solver::Puzzle bare = withoutGivens(made.puzzle);
            for (const solver::Puzzle* p : {&bare, &made.puzzle}) {
                Board b;
                ASSERT_TRUE(test_support::loadPuzzle(b, *p).givensPlaced) << name;
                compareAlongTheLadder(b, name + (p == &bare ? ", no givens" : ""));
            }
        }
}

TEST(TouchBlockTest, touchBlockFindsTheSameAsBeforeOnPublishedPuzzles) {
    const auto corpus = test_support::corpusFolder();
    if (!corpus)
        GTEST_SKIP() << "BROKKEL_CORPUS not set: the touching-block rule is not compared with the rule before on "
                        "the published puzzles of its le5 folder";
    const auto files = test_support::corpusFiles({"le5"});
    ASSERT_FALSE(files.empty()) << *corpus / "le5";
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        const auto p = test_support::readPuzzleFile(file);
        ASSERT_TRUE(p.has_value()) << name;
        Board b;
        ASSERT_TRUE(test_support::loadPuzzle(b, *p).givensPlaced) << name;
        compareAlongTheLadder(b, name);
    }
}

// Group numbers as a damaged file can leave them for buildGroupTable: cells
// without a group, numbers above 100 that have no table slot, groups of more
// than five cells whose members are not listed, and groups scattered over
// the board, so members touch a cell from anywhere; candidates at random,
// decided and empty cells among them.
TEST(TouchBlockTest, touchBlockFindsTheSameAsBeforeOnLooseGroupNumbers) {
    solver::Random random(7);
    for (int round = 0; round < 300; ++round) {
        Board b;
        b.gridWidth = static_cast<byte>(minSide + random.below(maxSide - minSide + 1));
        b.gridHeight = static_cast<byte>(minSide + random.below(maxSide - minSide + 1));
        const int n = cellCount(b);
        // Two to five cells a group on average, so some groups outgrow five
        // cells; one cell in ten without a group or beyond the tables.
        const int numbers = std::clamp(n / static_cast<int>(2 + random.below(4)), 1, maxGroups);
        for (int c = 1; c <= n; ++c) {
            const bool loose = random.below(10) == 0;
            b.cells[c].group = static_cast<byte>(loose ? (random.below(2) == 0 ? 0 : 101 + random.below(20))
                                                       : 1 + random.below(static_cast<std::uint32_t>(numbers)));
            b.cells[c].options = static_cast<byte>(random.below(64) & allDigits);
        }
        buildGroupTable(b);
        ASSERT_TRUE(sameFindingsInOrder(b)) << "round " << round;
    }
}

}  // namespace
}  // namespace game_unit_test
