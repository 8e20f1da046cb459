// What the checks of the open puzzle find, on boards loaded from the text
// form, without a window.
#include "puzzle_core/findings.h"
#include "puzzle_core/puzzle_core.h"

#include "model_load.h"
#include "text_format.h"

#include <gtest/gtest.h>

namespace {

using puzzle_core::Finding;

// A 5 x 6 puzzle with one solution, and that solution row by row.
const char* const unique =
    "5 6\n"
    "2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n"
    "1 1 2 2 3 3\n1 1 4 3 3 3\n5 4 4 6 6 7\n5 5 4 6 7 7\n5 5 8 8 7 7\n";
// Entry 0 is padding, as cells count from 1 row by row: solution[c] is the digit of cell c, so
// solution[20], the second cell of the fourth row, is 3.
const game_unit::byte solution[] = {0, 2, 1, 2, 1, 3, 2, 3, 4, 3, 4, 5, 1, 5, 1, 2, 1, 2, 3,
                                    4, 3, 4, 3, 4, 1, 1, 2, 1, 2, 5, 2};
// Givens that clash with no neighbour but leave no solution, and givens
// that leave several.
const char* const none = "4 4\n4 0 0 2\n0 2 3 0\n0 0 0 0\n4 0 0 0\n1 1 4 4\n1 1 4 4\n3 3 2 2\n3 3 2 2\n";
// The only given is a 1 and all four groups have four cells, so exchanging 2 and 3 throughout one
// solution gives another.
const char* const several = "4 4\n1 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 2 2\n1 1 2 2\n3 3 4 4\n3 3 4 4\n";

// EXPECT is used because gtest's ASSERT macros can't return from a function that gives a value;
// after a failure here the test still runs on with the board.
game_unit::Board load(const char* text)
{
    const auto read = solver::readText(text);
    EXPECT_TRUE(read.ok);
    game_unit::Board board;
    EXPECT_TRUE(solver::loadIntoBoard(read.puzzle, board).fits());
    return board;
}

TEST(Findings, checkCirclesTheEmptyCellOrTheGroupMissingADigit)
{
    game_unit::Board board = load(unique);
    EXPECT_FALSE(puzzle_core::checkFinding(board));

    // The change is made on a copy, so the group case below starts again from a board that passes
    // the check.
    game_unit::Board noOptions = board;
    noOptions.cells[8].options = 0;
    const auto empty = puzzle_core::checkFinding(noOptions);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->message, QStringLiteral("geen opties in veld "));
    EXPECT_EQ(empty->circles, std::vector<game_unit::byte>{8});
    // Cursor 0 names no cell: note() then leaves the selection where it is.
    EXPECT_EQ(empty->cursor, 0);

    // Group 6 (cells 16, 17, 22) loses its 3 everywhere.
    game_unit::Board missing = board;
    // Bit d of options stands for digit d, so 1 << 3 clears the value 8. A group of three cells
    // needs 1, 2 and 3, and with the 3 struck in all of them it has no place left.
    for (int c : {16, 17, 22})
        missing.cells[c].options &= ~game_unit::byte(1 << 3);
    const auto group = puzzle_core::checkFinding(missing);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->message, QStringLiteral("optie 3 mist in groep "));
    EXPECT_EQ(group->circles, (std::vector<game_unit::byte>{16, 17, 22}));
}

TEST(Findings, solutionCountsNameNoneOrSeveral)
{
    // One cache serves three different boards in turn, so an answer kept for one board must not be
    // given for the next.
    puzzle_core::SolutionCache known;
    const game_unit::Board noSolution = load(none);
    const auto suspects = puzzle_core::noSolutionFinding(known, noSolution);
    ASSERT_TRUE(suspects);
    EXPECT_EQ(suspects->message, QStringLiteral("geen oplossing: controleer de gegeven cijfers"));
    EXPECT_FALSE(suspects->circles.empty());
    // Only filled cells may be circled, since the message asks to check the given digits.
    for (game_unit::byte c : suspects->circles)
        EXPECT_NE(noSolution.cells[c].digit, 0) << int(c);
    EXPECT_FALSE(puzzle_core::severalSolutionsFinding(known, noSolution));

    const game_unit::Board many = load(several);
    EXPECT_FALSE(puzzle_core::noSolutionFinding(known, many));
    const auto warning = puzzle_core::severalSolutionsFinding(known, many);
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->message, QStringLiteral("let op: deze puzzel heeft meer dan één oplossing"));
    // With more than one solution there is no single digit to hold a cell against, so nothing is
    // called wrong.
    EXPECT_FALSE(puzzle_core::disagreementFinding(known, many));

    const game_unit::Board one = load(unique);
    EXPECT_FALSE(puzzle_core::noSolutionFinding(known, one));
    EXPECT_FALSE(puzzle_core::severalSolutionsFinding(known, one));
}

TEST(Findings, aWrongDigitIsNamedBeforeALostCandidate)
{
    puzzle_core::SolutionCache known;
    game_unit::Board board = load(unique);
    EXPECT_FALSE(puzzle_core::disagreementFinding(known, board));
    // Cell 20 should hold 3, which is struck there; then 4 is played in
    // cell 25, which should hold 1.
    board.cells[20].options &= ~game_unit::byte(1 << solution[20]);
    const auto lost = puzzle_core::disagreementFinding(known, board);
    ASSERT_TRUE(lost);
    EXPECT_EQ(lost->message, QStringLiteral("fout: de juiste optie is hier weggestreept"));
    EXPECT_EQ(lost->circles, std::vector<game_unit::byte>{20});
    EXPECT_EQ(lost->cursor, 20);

    // Cell 20 keeps its lost candidate, so the board now has both faults. Naming 25 although 20
    // comes first in cell order shows that digits go before candidates. Origin 2 marks the digit
    // as played, not given.
    board.cells[25].digit = 4;
    board.cells[25].origin = 2;
    const auto wrong = puzzle_core::disagreementFinding(known, board);
    ASSERT_TRUE(wrong);
    EXPECT_EQ(wrong->message, QStringLiteral("fout: dit cijfer klopt niet"));
    EXPECT_EQ(wrong->cursor, 25);
}

TEST(Findings, aNotedFindingSetsMessageCirclesAndCursor)
{
    puzzle_core::PuzzleCore puzzle;
    // A selection other than 0 shows that cursor 0 leaves it alone instead of being copied into
    // it.
    puzzle.selCell = 3;
    puzzle_core::note(puzzle, Finding{QStringLiteral("melding"), {5, 9}, 0});
    EXPECT_EQ(puzzle.message, QStringLiteral("melding"));
    EXPECT_TRUE(puzzle.marksShown);
    EXPECT_EQ(puzzle.marked[5] + puzzle.marked[9], 2);
    EXPECT_EQ(puzzle.selCell, 3);
    puzzle_core::note(puzzle, Finding{QStringLiteral("hier"), {7}, 7});
    EXPECT_EQ(puzzle.selCell, 7);
}

}  // namespace
