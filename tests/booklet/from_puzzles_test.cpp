/*
 * Checks how given puzzles become a booklet: each is solved, graded and numbered in the order
 * given, and one puzzle without exactly one solution refuses the whole booklet. The tests change
 * copies of one small puzzle whose solution is written out, or generate one with a fixed seed.
 * Expected levels are not written out but computed with the solver's own grading.
 */
#include <gtest/gtest.h>

#include "booklet/booklet.h"
#include "generate.h"
#include "solver/test_support.h"

namespace {

// A 5 x 6 puzzle with one solution and minimal givens, which the hint
// ladder solves.
solver::Puzzle unique() {
    // Dots are empty cells, and cells with the same letter form one region.
    return solver_test::makePuzzle({"2...3.", "...4..", "......", "....41", ".2...."},
                                   {"aabbcc", "aadccc", "eddffg", "eedfgg", "eehhgg"});
}
// Row by row, six values to a row.
const std::vector<std::uint8_t> uniqueSolution = {2, 1, 2, 1, 3, 2, 3, 4, 3, 4, 5, 1, 5, 1, 2,
                                                  1, 2, 3, 4, 3, 4, 3, 4, 1, 1, 2, 1, 2, 5, 2};

TEST(BookletFromPuzzles, SolvesGradesAndNumbersInOrder) {
    solver::Puzzle stored = unique();
    // Thirty values fit the 5 x 6 board, so the stored solution is wrong in content and not in
    // length.
    stored.solution.assign(30, 1);  // a wrong stored solution gives way to the one the givens allow
    const booklet::MadeBooklet made =
        booklet::bookletFromPuzzles({{"a.txt", unique()}, {"b.txt", stored}}, QStringLiteral("Eigen"), 2);
    ASSERT_TRUE(made.ok) << made.why();
    EXPECT_EQ(made.booklet.title, QStringLiteral("Eigen"));
    EXPECT_EQ(made.booklet.perPage, 2);
    ASSERT_EQ(made.booklet.puzzles.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(made.booklet.puzzles[i].number, i + 1);
        EXPECT_EQ(made.booklet.puzzles[i].puzzle.solution, uniqueSolution);
        EXPECT_EQ(made.booklet.puzzles[i].puzzle.givens, unique().givens);
        EXPECT_EQ(made.booklet.puzzles[i].level, solver::levelOf(solver::grade(unique())));
    }
    // Without this the comparison above would also hold if both sides gave `any`.
    EXPECT_NE(made.booklet.puzzles[0].level, solver::Level::any);
}

TEST(BookletFromPuzzles, LevelUnknownBeyondTheWindowsModel) {
    // Two rows and regions of six cells: the solver takes them, the window
    // does not.
    const solver::Puzzle wide = solver_test::makePuzzle({"123456", "456123"}, {"aaaaaa", "bbbbbb"});
    const booklet::MadeBooklet made = booklet::bookletFromPuzzles({{"wide.txt", wide}}, {}, 1);
    ASSERT_TRUE(made.ok) << made.why();
    EXPECT_EQ(made.booklet.puzzles[0].level, solver::Level::any);
}

// A puzzle of groups up to nine cells gets its level like any other.
TEST(BookletFromPuzzles, GroupsOfNineAreGraded) {
    solver::GenerateOptions g;
    g.largestGroup = 9;
    g.seed = 7;
    const solver::GenerateResult nine = solver::generate(g);
    ASSERT_TRUE(nine.ok) << nine.why();
    const booklet::MadeBooklet made = booklet::bookletFromPuzzles({{"negen.txt", nine.puzzle}}, {}, 1);
    ASSERT_TRUE(made.ok) << made.why();
    // The expected grade must be asked for with largeGroups as well, the model under which these
    // groups are graded.
    EXPECT_EQ(made.booklet.puzzles[0].level, solver::levelOf(solver::grade(nine.puzzle, game_unit::largeGroups)));
    EXPECT_NE(made.booklet.puzzles[0].level, solver::Level::any);
}

TEST(BookletFromPuzzles, RefusesNamingThePuzzleWithoutOneSolution) {
    solver::Puzzle none = unique();
    none.givens[1] = 2;  // beside the 2 in the corner
    solver::Puzzle several = unique();
    // With no givens left, the regions alone allow many solutions.
    several.givens.assign(30, 0);
    struct Case {
        std::vector<booklet::NamedPuzzle> puzzles;
        std::string why;
    };
    // The bad puzzle comes second in one case and first in the other, so the name must follow the
    // puzzle and not its place. The counts 0 and 101 lie just outside 1..100, and their message
    // names no file.
    const Case cases[] = {
        {{{"goed.txt", unique()}, {"leeg.txt", several}}, "leeg.txt: de puzzel heeft meer dan een oplossing"},
        {{{"fout.txt", none}, {"goed.txt", unique()}}, "fout.txt: de puzzel heeft geen oplossing"},
        {{}, "een boekje heeft 1..100 puzzels, niet 0"},
        {std::vector<booklet::NamedPuzzle>(101, {"x", unique()}), "een boekje heeft 1..100 puzzels, niet 101"},
    };
    for (const Case& c : cases) {
        const booklet::MadeBooklet made = booklet::bookletFromPuzzles(c.puzzles, {}, 4);
        EXPECT_FALSE(made.ok);
        EXPECT_EQ(made.why(), c.why);
        // The good puzzle beside a bad one must not be left in the result.
        EXPECT_TRUE(made.booklet.puzzles.empty());
    }
}

}  // namespace
