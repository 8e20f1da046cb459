// The hint shown and not yet carried out, as one value.
#include "puzzle_core/pending_hint.h"

#include <gtest/gtest.h>

namespace {

using puzzle_core::PendingHint;

// A 4 x 4 board cut into four 2 x 2 groups, every cell with its candidates.
game_unit::Board openBoard()
{
    game_unit::Board b;
    b.gridWidth = 4;
    b.gridHeight = 4;
    game_unit::setOuterWalls(b);
    for (int c = 1; c <= 16; ++c) {
        // Cells count from 1, row by row: cell 6 gives row 1, column 1, and so gets a right and a
        // bottom wall. Each inner wall is set on the cells at both its sides.
        const int row = (c - 1) / 4, column = (c - 1) % 4;
        if (column == 1)
            b.cells[c].walls |= game_unit::wallRight;
        if (column == 2)
            b.cells[c].walls |= game_unit::wallLeft;
        if (row == 1)
            b.cells[c].walls |= game_unit::wallBottom;
        if (row == 2)
            b.cells[c].walls |= game_unit::wallTop;
    }
    // The groups come before the candidates, because a cell's candidates run up to the size of its
    // group.
    EXPECT_EQ(game_unit::makeGroups(b).kind, game_unit::groupsOk);
    game_unit::initOptions(b);
    return b;
}

TEST(PendingHint, placingKindsPlaceAndStrikingKindsStrike)
{
    // The pair is cell and digit: a 3 in cell 6.
    for (game_unit::byte kind : {game_unit::hintSingle, game_unit::hintOnlyPlace, game_unit::hintSolution}) {
        const PendingHint hint = puzzle_core::placingHint(kind, {6, 3});
        EXPECT_TRUE(hint.places()) << int(kind);
        game_unit::Board b = openBoard();
        EXPECT_TRUE(puzzle_core::carryOut(hint, b));
        EXPECT_EQ(b.cells[6].digit, 3);
    }
    game_unit::THintMarks marks{};
    // Bit d stands for digit d, so the mark strikes candidate 2 from cell 6 and keeps nothing
    // framed. Only the candidate goes; the cell stays open.
    marks[1] = {6, 0, static_cast<game_unit::byte>(1 << 2)};
    const PendingHint strike = puzzle_core::strikingHint(game_unit::hintTouchBlock, marks);
    EXPECT_FALSE(strike.places());
    game_unit::Board b = openBoard();
    EXPECT_TRUE(puzzle_core::carryOut(strike, b));
    EXPECT_EQ(b.cells[6].options & (1 << 2), 0);
    EXPECT_EQ(b.cells[6].digit, 0);
}

TEST(PendingHint, noneCarriesOutNothing)
{
    game_unit::Board b = openBoard();
    const game_unit::Board before = b;
    // An empty hint tests as false, and carrying it out reports that nothing was done.
    EXPECT_FALSE(PendingHint{});
    EXPECT_FALSE(puzzle_core::carryOut(PendingHint{}, b));
    EXPECT_EQ(b, before);
}

}  // namespace
