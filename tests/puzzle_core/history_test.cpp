// Undo, redo and the saved position of the open puzzle, on the core alone.
#include "puzzle_core/puzzle_core.h"

#include <gtest/gtest.h>

namespace {

using puzzle_core::History;
using puzzle_core::Position;
using puzzle_core::PuzzleCore;

// A 4 x 4 board with one digit in cell `cell` (none for 0).
Position withDigit(game_unit::byte cell, game_unit::byte mode = puzzle_core::modeDigits)
{
    // The size goes in before the outer walls, since the walls are set from the board alone. Two
    // calls with the same arguments give equal positions, which the tests rely on when they
    // compare boards.
    Position p;
    p.board.gridWidth = 4;
    p.board.gridHeight = 4;
    game_unit::setOuterWalls(p.board);
    if (cell != 0)
        p.board.cells[cell].digit = 1;
    p.mode = mode;
    return p;
}

// A step needs a difference in the board or the mode. A new message and selection give none, then
// digit 1 in cell 3 and the switch to play mode give one each, so two can be undone.
TEST(History, onlyAChangedPuzzleOrModeIsAStep)
{
    History h;
    h.start(withDigit(0));
    Position sameWithOtherMessage = withDigit(0);
    sameWithOtherMessage.message = QStringLiteral("andere melding");
    sameWithOtherMessage.selection = 7;
    EXPECT_FALSE(h.record(sameWithOtherMessage));
    EXPECT_TRUE(h.record(withDigit(3)));
    EXPECT_TRUE(h.record(withDigit(3, puzzle_core::modePlay)));
    EXPECT_EQ(h.undoCount(), 2u);
}

TEST(History, undoAndRedoStepThroughTheChangesAndANewChangeDropsRedo)
{
    History h;
    h.start(withDigit(0));
    h.record(withDigit(1));
    h.record(withDigit(2));
    // An unrecorded change is recorded before the step back.
    const auto back = h.undo(withDigit(5));
    // The digit in cell 5 became a step of its own, so going back lands on cell 2 and the next
    // undo on cell 1. Redo then holds the boards for cells 2 and 5.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->board, withDigit(2).board);
    EXPECT_EQ(h.undo(*back)->board, withDigit(1).board);
    EXPECT_EQ(h.redoCount(), 2u);
    EXPECT_EQ(h.redo(withDigit(1))->board, withDigit(2).board);
    // One redo has been taken and the board for cell 5 still waits; this new change discards it.
    h.record(withDigit(9));
    EXPECT_EQ(h.redoCount(), 0u);
    EXPECT_FALSE(h.redo(withDigit(9)));
    History fresh;
    fresh.start(withDigit(0));
    EXPECT_FALSE(fresh.undo(withDigit(0)));
}

TEST(History, theOldestChangeGoesPastTheDepth)
{
    History h;
    h.start(withDigit(0, puzzle_core::modeGrid));
    // The modes alternate, beginning with one that differs from the start, so each record is a
    // real change and the count would pass the depth by five without the limit.
    for (std::size_t i = 0; i < History::depth + 5; ++i)
        h.record(withDigit(0, i % 2 == 0 ? puzzle_core::modeDigits : puzzle_core::modeGrid));
    EXPECT_EQ(h.undoCount(), History::depth);
}

TEST(History, unsavedFollowsTheSavedPositionThroughUndo)
{
    PuzzleCore core;
    core.history.start(core.position());
    EXPECT_FALSE(core.unsaved());
    core.board.cells[1].digit = 2;
    EXPECT_TRUE(core.unsaved());
    core.record();
    core.history.markSaved(core.position());
    EXPECT_FALSE(core.unsaved());
    const auto back = core.history.undo(core.position());
    ASSERT_TRUE(back);
    // The history hands back a position and leaves the core as it is, so the caller copies the
    // board. Saving came after the digit, so the board without it counts as unsaved.
    core.board = back->board;
    EXPECT_TRUE(core.unsaved());
}

TEST(Position, carriesItsDocumentAndCaption)
{
    PuzzleCore core;
    core.document = {QStringLiteral("brox_krant"), QStringLiteral("/tmp/brox_krant")};
    core.message = QStringLiteral("zoek oplossing..");
    const Position p = core.position();
    EXPECT_EQ(p.document, core.document);
    EXPECT_EQ(p.message, core.message);
    EXPECT_EQ(puzzle_core::captionOf(p.document), QStringLiteral("brokkel-helper:brox_krant"));
    EXPECT_EQ(puzzle_core::captionOf({}), QStringLiteral("brokkel-helper"));
}

}  // namespace
