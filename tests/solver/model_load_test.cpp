// Loading a puzzle into a board as digits mode holds it: a puzzle the board
// cannot take is refused with its reason, and the board keeps what it held.
#include <gtest/gtest.h>

#include <functional>

#include "game_unit/game_unit.h"
#include "model_load.h"
#include "test_support.h"
#include "text_format.h"

using namespace solver;
using solver_test::makePuzzle;

namespace {

namespace gu = game_unit;

// rows x cols without givens, region(row, col) the region of each cell.
Puzzle byRegion(int rows, int cols, const std::function<int(int, int)>& region) {
    Puzzle p;
    p.rows = rows;
    p.cols = cols;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            p.regions.push_back(region(r, c));
            p.givens.push_back(0);
        }
    return p;
}

// Another puzzle in play: givens, a played digit and a struck candidate, so
// that every kind of cell content would show a change.
gu::Board boardInPlay() {
    const TextReadResult t = readText(
        "5 6\n"
        "2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n"
        "1 1 2 2 3 3\n1 1 4 3 3 3\n5 4 4 6 6 7\n5 5 4 6 7 7\n5 5 8 8 7 7\n");
    EXPECT_TRUE(t.ok) << t.message();
    gu::Board b;
    EXPECT_TRUE(loadIntoBoard(t.puzzle, b).fits());
    gu::placeDigit(b, 2, 1, 2);
    EXPECT_EQ(b.cells[2].digit, 1);
    b.cells[30].options &= static_cast<gu::byte>(~(1u << 2));
    return b;
}

// The clash comes after two givens have been placed, so a load that wrote
// as it went would leave them behind.
TEST(LoadIntoBoard, refusalLeavesTheBoardAsItWas) {
    const struct {
        const char* name;
        Puzzle puzzle;
        ModelFit kind;
        int where;
    } cases[] = {
        {"side too large", byRegion(4, 16, [](int r, int c) { return r * 100 + c / 2; }), ModelFit::side, 0},
        {"too many groups", byRegion(10, 11, [](int r, int c) { return r * 11 + c; }), ModelFit::groupCount, 0},
        {"group of six cells", makePuzzle({"....", "....", "....", "...."}, {"aaab", "aaab", "ccdd", "ccdd"}),
         ModelFit::groupCells, 'a'},
        {"clashing givens", makePuzzle({"2..1", "...1", "....", "...."}, {"aabb", "ccdd", "eeff", "gghh"}),
         ModelFit::clash, 7},
        {"split region", makePuzzle({"....", "....", "....", "...."}, {"abab", "ccdd", "eeff", "gghh"}),
         ModelFit::shape, 0},
    };
    gu::Board b = boardInPlay();
    const gu::Board before = b;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ModelProblem problem = loadIntoBoard(c.puzzle, b);
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.where, c.where);
        EXPECT_FALSE(problem.why.empty());
        EXPECT_TRUE(b == before);
    }
}

// The larger genre is the caller's choice: a group of six cells fits only
// when asked for, and the limit's words name the limit in force.
TEST(LoadIntoBoard, largeGroupsFitOnlyWhenAskedFor) {
    const Puzzle six = makePuzzle({"....", "....", "....", "...."}, {"aaab", "aaab", "ccdd", "ccdd"});
    const Puzzle ten = makePuzzle({"....", "....", "....", "...."}, {"aaaa", "aaab", "aaab", "cccc"});
    EXPECT_EQ(modelProblem(six), "een groep heeft hoogstens 5 cellen, groep 97 heeft er meer");
    gu::Board b;
    ASSERT_TRUE(loadIntoBoard(six, b, gu::largeGroups).fits());
    EXPECT_EQ(b.groupSize[1], 6);
    EXPECT_EQ(b.cells[1].options, gu::sizeMask[6]);
    const ModelProblem problem = loadProblem(ten, gu::largeGroups);
    EXPECT_EQ(problem.kind, ModelFit::groupCells);
    EXPECT_EQ(texts::dutch(problem.why), "een groep heeft hoogstens 9 cellen, groep 97 heeft er meer");
}

}  // namespace
