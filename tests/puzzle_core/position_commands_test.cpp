// Modes, undo and redo, and a puzzle taking the open one's place, without a
// window: the position they leave and what they say changed.
#include "puzzle_core/board_commands.h"
#include "puzzle_core/position_commands.h"
#include "puzzle_core/puzzle_core.h"

#include "loaded_puzzle.h"

#include <gtest/gtest.h>

namespace {

using core_test::loaded;
using core_test::singles;
using game_unit::byte;
using puzzle_core::PuzzleCore;

TEST(PositionCommands, leavingGridModeTakesTheCursorAndDigitsModeSelectsTheFirstCellKeepingTheName)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modeGrid);
    puzzle.selCell = 7;
    puzzle.document.name = QStringLiteral("a.brox");
    // The flags checked further down are those of this first change, from grid to digits.
    // enterMode reports no board change here: making groups from the walls is not its work but
    // that of the command around it.
    const puzzle_core::Changes changes = puzzle_core::enterMode(puzzle, puzzle_core::modeDigits);
    EXPECT_EQ(puzzle.selCell, 1);
    EXPECT_EQ(puzzle.document.name, QStringLiteral("a.brox"));
    // The caption is reported as changed even though the document's name stays the same.
    EXPECT_EQ(puzzle_core::enterMode(puzzle, puzzle_core::modeGrid).caption, true);
    EXPECT_EQ(puzzle.document.name, QStringLiteral("a.brox"));
    EXPECT_TRUE(changes.selection && changes.caption && changes.message && changes.mode);
    EXPECT_FALSE(changes.board);
}

TEST(PositionCommands, solvedKeepsTheModeButtonsAndNamesTheHints)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modePlay);
    puzzle.selCell = 7;
    puzzle.hintCount = 3;
    const puzzle_core::Changes changes = puzzle_core::enterMode(puzzle, puzzle_core::modeSolved);
    // The mode flag is about the mode buttons, so reaching the solved mode leaves it unset, and
    // the selection stays on cell 7.
    EXPECT_FALSE(changes.mode);
    EXPECT_EQ(puzzle.selCell, 7);
    EXPECT_TRUE(puzzle.message.contains(QStringLiteral("3 hints")));
}

TEST(PositionCommands, eachCommandIsAStepUnlessAnActionMakesThemOne)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modePlay);
    // Starting the history here makes the loaded puzzle its first position, so undoCount counts
    // only the commands below.
    puzzle.history.start(puzzle.position());
    puzzle_core::playDigit(puzzle, 1, 1);
    puzzle_core::strikeCandidate(puzzle, 5, 3);
    EXPECT_EQ(puzzle.history.undoCount(), 2u);
    {
        // While an action is open the commands in it record no step of their own. The inner one is
        // destroyed first and must not record either; the single step comes when the outer one
        // ends, taking the count from 2 to 3.
        const puzzle_core::Action stroke(puzzle);
        const puzzle_core::Action inner(puzzle);
        // deleteDigit works on the selected cell, so cell 1 is selected first.
        puzzle.selCell = 1;
        puzzle_core::deleteDigit(puzzle);
        puzzle_core::playDigit(puzzle, 1, 1);
        puzzle_core::playDigit(puzzle, 16, 3);
        EXPECT_EQ(puzzle.history.undoCount(), 2u);
    }
    EXPECT_EQ(puzzle.history.undoCount(), 3u);
    // One undo takes back the delete and both digits together. Cell 16 is empty again, and cell 1
    // holds the 1 from before the action, not the gap the delete made halfway.
    puzzle_core::undo(puzzle);
    EXPECT_EQ(puzzle.board.cells[16].digit, 0);
    EXPECT_EQ(puzzle.board.cells[1].digit, 1);
}

TEST(PositionCommands, undoAndRedoWalkTheRecordedChanges)
{
    PuzzleCore puzzle = loaded(singles, puzzle_core::modePlay);
    puzzle.history.start(puzzle.position());
    const game_unit::Board before = puzzle.board;
    // The circle is set directly, after the history has started, and must be gone once undo has
    // returned to the first position.
    puzzle.marked[1] = 1;
    ASSERT_FALSE(puzzle_core::playDigit(puzzle, 1, 1));
    const game_unit::Board after = puzzle.board;

    const puzzle_core::Changes undone = puzzle_core::undo(puzzle);
    EXPECT_TRUE(undone.board && undone.history);
    EXPECT_EQ(puzzle.board, before);
    EXPECT_EQ(puzzle.marked[1], 0);
    // Being unsaved follows the position in the history: back at the start there is nothing to
    // save, and redo makes the puzzle unsaved again.
    EXPECT_FALSE(puzzle.unsaved());

    EXPECT_TRUE(puzzle_core::redo(puzzle).board);
    EXPECT_EQ(puzzle.board, after);
    EXPECT_TRUE(puzzle.unsaved());

    // At the end of the list only what undo and redo can do is news.
    const puzzle_core::Changes none = puzzle_core::redo(puzzle);
    EXPECT_FALSE(none.board);
    EXPECT_TRUE(none.history);
    EXPECT_EQ(puzzle.board, after);
}

TEST(PositionCommands, anArrivingPuzzleDropsTheOldPuzzlesHintCirclesAndSelectionBeyondIt)
{
    // Five rows of four make 20 cells against the 16 of the arriving puzzle. Selection 20
    // therefore has no cell there and falls back to 1, while circle 16 would still fit and has to
    // be cleared all the same.
    PuzzleCore puzzle = loaded("5 4\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n"
                               "1 1 2 2\n1 1 2 2\n3 3 4 4\n3 3 4 4\n5 5 5 5\n",
                               puzzle_core::modePlay);
    puzzle.hintCount = 5;
    puzzle.selCell = 20;
    puzzle.marked[16] = 1;
    // Mark 40 lies beyond both boards, so clearing only the cells in use would leave it behind.
    puzzle.marked[40] = 1;
    puzzle.marksShown = true;
    puzzle.pendingHint = puzzle_core::placingHint(game_unit::hintSingle, {});

    const PuzzleCore small = loaded(singles, puzzle_core::modeDigits);
    // Only the board of the small puzzle is taken; the mode comes from the argument, which is why
    // play results although it was loaded in digits mode.
    const puzzle_core::Changes changes =
        puzzle_core::replacePuzzle(puzzle, {small.board, puzzle_core::modePlay, {QStringLiteral("b"), QStringLiteral("/b")}});
    EXPECT_TRUE(changes.board && changes.mode && changes.message && changes.caption);
    EXPECT_EQ(puzzle.selCell, 1);
    EXPECT_EQ(puzzle.hintCount, 0);
    EXPECT_FALSE(puzzle.pendingHint);
    EXPECT_FALSE(puzzle.marksShown);
    EXPECT_EQ(puzzle.marked[16] + puzzle.marked[40], 0);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modePlay);
    EXPECT_EQ(puzzle.document.file, QStringLiteral("/b"));
}

// Whatever was selected before, the keys find a cell on the new puzzle in
// every mode; a cursor drawn in grid mode stays for a puzzle drawn on.
TEST(PositionCommands, anArrivingPuzzleHasACellSelected)
{
    struct Case {
        byte fromMode, selected, toMode, expected;
    };
    // Cell 7 stays selected from play to play and from grid to grid, but going from grid to play
    // gives cell 1. With mode 9 nothing is selected, so 0 stays 0.
    const Case cases[] = {
        {puzzle_core::modePlay, 0, puzzle_core::modePlay, 1},
        {puzzle_core::modePlay, 7, puzzle_core::modePlay, 7},
        {puzzle_core::modeGrid, 7, puzzle_core::modePlay, 1},
        {puzzle_core::modeDigits, 0, puzzle_core::modeSolved, 1},
        {puzzle_core::modePlay, 0, puzzle_core::modeDigits, 1},
        {puzzle_core::modeGrid, 7, puzzle_core::modeGrid, 7},
        {puzzle_core::modePlay, 0, puzzle_core::modeGrid, 1},
        {puzzle_core::modePlay, 0, 9, 0},
    };
    const PuzzleCore small = loaded(singles, puzzle_core::modeDigits);
    for (const Case& c : cases) {
        PuzzleCore puzzle = loaded(singles, c.fromMode);
        puzzle.selCell = c.selected;
        puzzle_core::replacePuzzle(puzzle, {small.board, c.toMode, {}});
        EXPECT_EQ(puzzle.selCell, c.expected) << int(c.fromMode) << " " << int(c.selected) << " " << int(c.toMode);
    }
}

}  // namespace
