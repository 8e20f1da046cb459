// The setting of large groups on the open puzzle, and the commands with
// digits 6..9 once it is on.
#include "puzzle_core/button_commands.h"
#include "puzzle_core/findings.h"
#include "puzzle_core/group_limit.h"
#include "puzzle_core/input_commands.h"
#include "puzzle_core/position_commands.h"
#include "puzzle_core/puzzle_core.h"

#include "loaded_puzzle.h"
#include "tests/support/nine_groups.h"

#include "model_load.h"

#include <gtest/gtest.h>

namespace {

using game_unit::byte;
using game_unit::DigitSet;
using puzzle_core::PuzzleCore;

// Two groups of eight cells, the top and the bottom half of a 4 x 4 board;
// a filling is 1 2 3 4 / 5 6 7 8 in each half.
const char* const twoEights = "4 4\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 1 1\n1 1 1 1\n2 2 2 2\n2 2 2 2\n";

// `text`'s walls drawn on an empty board in grid mode, the setting as asked.
PuzzleCore drawn(const char* text, bool large)
{
    const solver::Puzzle p = core_test::parsed(text);
    PuzzleCore puzzle;
    puzzle_core::startEmpty(puzzle);
    puzzle.options.largeGroups = large;
    game_unit::wallsFromRegions(puzzle.board, p.cols, p.rows, p.regions);
    return puzzle;
}

// The board of `text` as it arrives, in digits mode.
game_unit::Board arrivingBoard(const char* text)
{
    game_unit::Board board;
    EXPECT_TRUE(solver::loadIntoBoard(core_test::parsed(text), board, game_unit::largeGroups).fits());
    return board;
}

TEST(LargeGroups, leavingGridModeTakesGroupsOfUpToTheSettingsLimit)
{
    PuzzleCore off = drawn(twoEights, false);
    puzzle_core::modeCommand(off, puzzle_core::cmdDigits);
    EXPECT_EQ(off.gameMode, puzzle_core::modeGrid);
    EXPECT_EQ(off.message, QStringLiteral("fout: groep > 5"));
    EXPECT_EQ(core_test::circledCells(off).size(), 8u);

    PuzzleCore on = drawn(twoEights, true);
    puzzle_core::modeCommand(on, puzzle_core::cmdDigits);
    EXPECT_EQ(on.gameMode, puzzle_core::modeDigits);
    EXPECT_EQ(on.board.cells[16].options, game_unit::sizeMask[8]);

    // Ten cells are too many even then: the top half of a 4 x 5 board.
    PuzzleCore ten;
    puzzle_core::startEmpty(ten);
    ten.options.largeGroups = true;
    const int halves[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    game_unit::wallsFromRegions(ten.board, 4, 5, halves);
    puzzle_core::modeCommand(ten, puzzle_core::cmdDigits);
    EXPECT_EQ(ten.gameMode, puzzle_core::modeGrid);
    EXPECT_EQ(ten.message, QStringLiteral("fout: groep > 9"));
    EXPECT_EQ(core_test::circledCells(ten).size(), 10u);
}

// Grid mode has no groups yet: the walls are checked when it is left.
TEST(LargeGroups, turningTheSettingOffIsRefusedWhileAGroupNeedsIt)
{
    struct Case {
        const char* text;
        byte mode;
        bool staysOn;
    };
    const Case cases[] = {
        {twoEights, puzzle_core::modeDigits, true},
        {twoEights, puzzle_core::modeSolved, true},
        {twoEights, puzzle_core::modeGrid, false},
        {core_test::singles, puzzle_core::modePlay, false},
    };
    for (const Case& c : cases) {
        PuzzleCore puzzle;
        puzzle.board = arrivingBoard(c.text);
        puzzle.gameMode = c.mode;
        puzzle.options.largeGroups = true;
        puzzle.message = QStringLiteral("voor");
        const game_unit::Board before = puzzle.board;
        const puzzle_core::Changes changes = puzzle_core::setLargeGroups(puzzle, false);
        EXPECT_EQ(puzzle.options.largeGroups, c.staysOn) << c.text << int(c.mode);
        EXPECT_TRUE(changes.largeGroups);
        EXPECT_EQ(puzzle.board, before);
        EXPECT_EQ(puzzle.message, c.staysOn ? QStringLiteral("grote groepen blijven aan: deze puzzel heeft een groep van 8 cellen")
                                            : QStringLiteral("voor"));
        EXPECT_EQ(puzzle.history.undoCount(), 0u);
    }
}

TEST(LargeGroups, aPuzzleThatNeedsTheSettingTurnsItOnWhenItArrives)
{
    PuzzleCore puzzle;
    puzzle_core::startEmpty(puzzle);
    puzzle_core::Changes changes =
        puzzle_core::replacePuzzle(puzzle, {arrivingBoard(core_test::singles), puzzle_core::modeDigits, {}});
    EXPECT_FALSE(changes.largeGroups);
    EXPECT_FALSE(puzzle.options.largeGroups);

    changes = puzzle_core::replacePuzzle(puzzle, {arrivingBoard(twoEights), puzzle_core::modeDigits, {}});
    EXPECT_TRUE(changes.largeGroups);
    EXPECT_TRUE(puzzle.options.largeGroups);
    // Already on, nothing more to say.
    changes = puzzle_core::replacePuzzle(puzzle, {arrivingBoard(twoEights), puzzle_core::modeDigits, {}});
    EXPECT_FALSE(changes.largeGroups);
}

// The setting went off on the small puzzle undo brought back; redo brings
// the large one again.
TEST(LargeGroups, undoOrRedoToALargePuzzleTurnsTheSettingOnAndSaysSo)
{
    PuzzleCore puzzle;
    puzzle_core::startEmpty(puzzle);
    puzzle_core::replacePuzzle(puzzle, {arrivingBoard(core_test::singles), puzzle_core::modeDigits, {}});
    puzzle.history.start(puzzle.position());
    puzzle_core::replacePuzzle(puzzle, {arrivingBoard(twoEights), puzzle_core::modeDigits, {}});
    puzzle.commit();
    puzzle_core::undo(puzzle);
    puzzle_core::setLargeGroups(puzzle, false);
    ASSERT_FALSE(puzzle.options.largeGroups);

    const puzzle_core::Changes changes = puzzle_core::redo(puzzle);
    EXPECT_TRUE(changes.largeGroups);
    EXPECT_TRUE(puzzle.options.largeGroups);
    EXPECT_TRUE(puzzle.message.endsWith(puzzle_core::largeGroupsNote())) << puzzle.message.toStdString();
}

TEST(LargeGroupDigits, digitsSixToNineAreTypedOnlyWithTheSetting)
{
    PuzzleCore off = core_test::entered(core_test::singles, false);
    off.selCell = 1;
    EXPECT_TRUE(puzzle_core::typeDigit(off, 6).none());

    PuzzleCore on;
    on.board = arrivingBoard(twoEights);
    on.gameMode = puzzle_core::modeDigits;
    on.options.largeGroups = true;
    on.selCell = 6;
    puzzle_core::typeDigit(on, 8);
    EXPECT_EQ(on.board.cells[6].digit, 8);
    EXPECT_EQ(on.board.cells[6].origin, 1);
    // Struck from its group and the touching cells of the other.
    EXPECT_EQ(on.board.cells[1].options & (1 << 8), 0);
    EXPECT_EQ(on.board.cells[11].options & (1 << 8), 0);
    EXPECT_NE(on.board.cells[15].options & (1 << 8), 0);
    on.selCell = 7;
    EXPECT_TRUE(puzzle_core::typeDigit(on, 10).none());
}

TEST(LargeGroupDigits, strikingACandidateTakesThatDigitAlone)
{
    for (const byte digit : {byte{3}, byte{6}, byte{8}}) {
        PuzzleCore puzzle;
        puzzle.board = arrivingBoard(twoEights);
        puzzle.gameMode = puzzle_core::modePlay;
        puzzle.options.largeGroups = true;
        puzzle_core::strike(puzzle, 5, digit);
        EXPECT_EQ(puzzle.board.cells[5].options, DigitSet(game_unit::sizeMask[8] & ~(1u << digit))) << int(digit);
    }
}

TEST(LargeGroupDigits, theCheckNamesAMissingDigitAboveFiveAndCirclesItsGroup)
{
    PuzzleCore puzzle;
    puzzle.board = arrivingBoard(twoEights);
    puzzle.gameMode = puzzle_core::modePlay;
    puzzle.options.largeGroups = true;
    for (byte c = 9; c <= 16; ++c)
        puzzle_core::strike(puzzle, c, 7);
    const auto finding = puzzle_core::checkFinding(puzzle.board);
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->message, QStringLiteral("optie 7 mist in groep "));
    EXPECT_EQ(finding->circles, (std::vector<byte>{9, 10, 11, 12, 13, 14, 15, 16}));
}

// Every hint is carried out by the next press, so the pending hints seen
// are every step; some of them frame candidates above five.
TEST(LargeGroupHints, hintsFinishAFifteenByFifteenPuzzleWithGroupsOfNine)
{
    const solver::Puzzle made = test_support::nineGroupPuzzle();
    ASSERT_FALSE(made.solution.empty());
    PuzzleCore puzzle = core_test::entered(made, true, {.candidates = true, .largeGroups = true});
    ASSERT_EQ(puzzle.gameMode, puzzle_core::modePlay) << puzzle.message.toStdString();
    ASSERT_EQ(puzzle_core::largestGroupOf(puzzle.board, puzzle.gameMode), 9);

    bool highFrames = false;
    for (int presses = 0; puzzle.gameMode == puzzle_core::modePlay && presses < 2000; ++presses) {
        puzzle_core::pressHint(puzzle);
        ASSERT_TRUE(puzzle.pendingHint || puzzle.gameMode == puzzle_core::modeSolved) << puzzle.message.toStdString();
        for (const game_unit::THintMark& mark : puzzle.pendingHint.marks)
            highFrames |= ((mark.keep | mark.remove) & 0x3C0) != 0;
    }
    ASSERT_EQ(puzzle.gameMode, puzzle_core::modeSolved);
    for (int c = 1; c <= made.cellCount(); ++c)
        EXPECT_EQ(puzzle.board.cells[c].digit, made.solution[c - 1]) << c;
    EXPECT_TRUE(highFrames);
}

}  // namespace
