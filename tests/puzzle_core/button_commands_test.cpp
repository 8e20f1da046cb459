// The mode buttons, clear and the reset of candidates on the open puzzle,
// without a window: what each does to the position, the refusals that keep
// the mode, and what each says the window must draw.
#include "puzzle_core/button_commands.h"
#include "puzzle_core/input_commands.h"
#include "puzzle_core/known_solution.h"
#include "puzzle_core/position_commands.h"
#include "puzzle_core/puzzle_core.h"

#include "hint_puzzles.h"
#include "loaded_puzzle.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using core_test::circledCells;
using core_test::entered;
using core_test::smallSolution;
using core_test::parsed;
using game_unit::byte;
using puzzle_core::Changes;
using puzzle_core::PuzzleCore;

const QString noSolution = QStringLiteral("geen oplossing: controleer de gegeven cijfers");
const QString groupsBlocked = QStringLiteral("geen oplossing, ook zonder cijfers: controleer de groepen");
const QString severalSolutions = QStringLiteral("let op: deze puzzel heeft meer dan één oplossing");

// Both sides of the wall between neighbouring cells a and b.
void addWall(game_unit::Board& board, byte a, byte b)
{
    // Cell a must be the lower number and b its right or lower neighbour: whatever is not a + 1 is
    // taken to lie below. At width 11, cells 1 and 2 share a vertical wall, cells 1 and 12 a
    // horizontal one.
    if (b == a + 1) {
        board.cells[a].walls |= game_unit::wallRight;
        board.cells[b].walls |= game_unit::wallLeft;
    } else {
        board.cells[a].walls |= game_unit::wallBottom;
        board.cells[b].walls |= game_unit::wallTop;
    }
}

// An empty grid of `width` x `height` in grid mode, with only its frame.
PuzzleCore emptyGrid(byte width, byte height)
{
    PuzzleCore puzzle;
    puzzle_core::startEmpty(puzzle);
    // The frame depends on the size, so setOuterWalls has to run after both dimensions are set.
    puzzle.board.gridWidth = width;
    puzzle.board.gridHeight = height;
    game_unit::setOuterWalls(puzzle.board);
    return puzzle;
}

// The small puzzle in play mode with cells 4..8 played.
PuzzleCore smallWithSomePlayed()
{
    // The givens are in cells 1 to 3 and cells 9 to 16 stay open. Origin 2 marks the placed digits
    // as played, so that commands which keep the givens can tell them apart.
    PuzzleCore puzzle = entered(core_test::smallPuzzle);
    for (byte c = 4; c <= 8; ++c)
        game_unit::placeDigit(puzzle.board, c, smallSolution[c], 2);
    return puzzle;
}

bool onlyOuterWalls(const game_unit::Board& board)
{
    // The copy takes over the size, so the frame is drawn for the same grid. This relies on
    // setOuterWalls replacing a cell's walls: if it merely added the frame, an inner wall would be
    // in both copies and go unnoticed.
    game_unit::Board framed = board;
    game_unit::setOuterWalls(framed);
    for (int c = 1; c <= game_unit::cellCount(board); ++c)
        if (board.cells[c].walls != framed.cells[c].walls)
            return false;
    return true;
}

// What a command may change of what the user sees.
struct Seen {
    // Circles, the hint count, the pending hint and the history are not part of this comparison,
    // so a test that cares about them has to check them itself.
    game_unit::Board board;
    QString message;
    byte mode, selection;
    bool operator==(const Seen&) const = default;
};
Seen seen(const PuzzleCore& puzzle)
{
    return {puzzle.board, puzzle.message, puzzle.gameMode, puzzle.selCell};
}

TEST(ModeCommand, leavingGridModeRefusedKeepsTheModeAndPutsItsButtonDownAgain)
{
    // Without inner walls the 9 x 9 grid is one group of 81 cells, which are all circled. With
    // every wall drawn the 11 x 10 grid has 110 groups of one cell; no single cell is to blame, so
    // nothing is circled.
    const struct {
        byte width, height;
        bool everyWall;
        byte command;
        const char* message;
        std::size_t circles;
    } cases[] = {
        {9, 9, false, puzzle_core::cmdDigits, "fout: groep > 5", 81},
        {9, 9, false, puzzle_core::cmdPlay, "fout: groep > 5", 81},
        {11, 10, true, puzzle_core::cmdDigits, "fout: teveel groepen", 0},
        {11, 10, true, puzzle_core::cmdPlay, "fout: teveel groepen", 0},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = emptyGrid(c.width, c.height);
        if (c.everyWall) {
            const int w = c.width, n = c.width * c.height;
            for (int cell = 1; cell <= n; ++cell) {
                // Cells in the last column, such as 11 and 22 at width 11, have no right
                // neighbour; the next test skips the bottom row in the same way. The walls there
                // are already part of the frame.
                if (cell % w != 0)
                    addWall(puzzle.board, byte(cell), byte(cell + 1));
                if (cell + w <= n)
                    addWall(puzzle.board, byte(cell), byte(cell + w));
            }
        }
        const game_unit::Board before = puzzle.board;
        const Changes changes = puzzle_core::modeCommand(puzzle, c.command);
        EXPECT_EQ(puzzle.gameMode, puzzle_core::modeGrid) << c.message;
        EXPECT_EQ(puzzle.message, QString::fromUtf8(c.message));
        EXPECT_EQ(circledCells(puzzle).size(), c.circles);
        EXPECT_EQ(changes.circled.size(), c.circles);
        // The mode is reported as changed although it stayed the same, because the window must put
        // the button of the old mode down again.
        EXPECT_TRUE(changes.mode && changes.message);
        // Just the walls are compared, since a refused command may already have numbered the
        // groups in the board.
        for (int cell = 1; cell <= c.width * c.height; ++cell)
            EXPECT_EQ(puzzle.board.cells[cell].walls, before.cells[cell].walls) << cell;
    }
}

TEST(ModeCommand, aTooLargeGroupAboveSixtyThreeIsCircledLikeTheFirst)
{
    // Cells 1..63 of a 15 x 15 board alone; the rest is group 64.
    PuzzleCore puzzle = emptyGrid(15, 15);
    // Cells 1 to 60 fill the first four rows and 61 to 63 begin the fifth. With a wall to the
    // right and below, each is a group of its own; the remaining 225 - 63 = 162 cells hang
    // together as group 64. At the row ends the right-hand wall falls on the frame.
    for (byte c = 1; c <= 63; ++c) {
        addWall(puzzle.board, c, byte(c + 1));
        addWall(puzzle.board, c, byte(c + 15));
    }
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdDigits);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeGrid);
    EXPECT_EQ(puzzle.message, QStringLiteral("fout: groep > 5"));
    EXPECT_EQ(puzzle.board.cells[64].group, 64);
    EXPECT_EQ(circledCells(puzzle).size(), 225u - 63u);
    // The marks are indexed by cell number, so these two are the last small group and the last
    // cell of the large one.
    EXPECT_EQ(puzzle.marked[63], 0);
    EXPECT_EQ(puzzle.marked[225], 1);
}

TEST(ModeCommand, groupsFixedAfterARefusalEnterDigitsModeWithoutCircles)
{
    // The refusal comes first on purpose: it leaves circles and group numbers behind, which the
    // later successful command has to replace.
    PuzzleCore puzzle = emptyGrid(4, 4);
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdDigits);
    ASSERT_EQ(circledCells(puzzle).size(), 16u);
    const solver::Puzzle small = parsed(core_test::smallPuzzle);
    game_unit::wallsFromRegions(puzzle.board, small.cols, small.rows, small.regions);
    // Drawing the walls straight into the board bypasses the commands, so the change is recorded
    // by hand. The count taken after it then shows that entering digits mode adds exactly one undo
    // step.
    puzzle.record();
    const std::size_t steps = puzzle.history.undoCount();
    // From grid mode the play command goes no further than digits mode, so a puzzle always passes
    // through the stage in which givens are entered.
    const Changes changes = puzzle_core::modeCommand(puzzle, puzzle_core::cmdPlay);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeDigits);
    EXPECT_EQ(puzzle.selCell, 1);
    EXPECT_EQ(puzzle.message, QStringLiteral("cijfers toevoegen(?), klik PLAY"));
    EXPECT_TRUE(circledCells(puzzle).empty());
    EXPECT_FALSE(puzzle.marksShown);
    EXPECT_EQ(puzzle.board.groupCount, 4);
    for (byte c = 1; c <= 16; ++c) {
        const byte group = puzzle.board.cells[c].group;
        EXPECT_EQ(puzzle.board.cells[c].options, game_unit::sizeMask[puzzle.board.groupSize[group]]) << int(c);
    }
    // The sixteen painted cells are those whose circles from the refusal had to go.
    EXPECT_EQ(changes.painted.size(), 16u);
    EXPECT_TRUE(changes.cells && changes.mode && changes.selection && changes.message);
    EXPECT_EQ(puzzle.history.undoCount(), steps + 1);
}

TEST(ModeCommand, playRefusedWhenTheCheckFindsAGroupMissingADigit)
{
    // The second argument false leaves the puzzle in digits mode, where the play command still has
    // to run its checks.
    PuzzleCore puzzle = entered(core_test::smallPuzzle, false);
    for (byte c : {9, 10, 11})
        puzzle.board.cells[c].options = 0x0C;
    const Changes changes = puzzle_core::modeCommand(puzzle, puzzle_core::cmdPlay);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeDigits);
    EXPECT_EQ(puzzle.message, QStringLiteral("optie 1 mist in groep "));
    EXPECT_EQ(circledCells(puzzle), (std::vector<byte>{9, 10, 11}));
    EXPECT_TRUE(changes.mode);
}

TEST(ModeCommand, playRefusedWhenTheGivensHaveNoSolution)
{
    // A row with cell 0 leaves the puzzle as it is: there the groups alone make it unsolvable, so
    // no given is suspected. The circled cells need not be just the altered one: for the singles
    // puzzle cell 4 was changed, yet 13 is expected too.
    const struct {
        std::string_view text;
        int cell, digit;
        QString message;
        std::vector<byte> suspects;
    } cases[] = {
        {core_test::wholePuzzle, 2, 1, noSolution, {2}},
        {core_test::touchPuzzle, 12, 4, noSolution, {12}},
        {core_test::singlesPuzzle, 4, 4, noSolution, {4, 13}},
        {core_test::dominoPuzzle, 0, 0, groupsBlocked, {}},
    };
    for (const auto& c : cases) {
        solver::Puzzle p = parsed(c.text);
        // Givens count from 0 and cells from 1, hence the minus one.
        if (c.cell != 0)
            p.givens[c.cell - 1] = std::uint8_t(c.digit);
        PuzzleCore puzzle = entered(p, false);
        if (c.cell != 0) {
            // This makes sure that entering the puzzle kept the altered given; otherwise the row
            // would be testing the solvable puzzle.
            ASSERT_EQ(puzzle.board.cells[c.cell].digit, c.digit);
        }
        const Changes changes = puzzle_core::modeCommand(puzzle, puzzle_core::cmdPlay);
        EXPECT_EQ(puzzle.gameMode, puzzle_core::modeDigits) << c.cell;
        EXPECT_EQ(puzzle.message, c.message);
        EXPECT_EQ(circledCells(puzzle), c.suspects);
        EXPECT_TRUE(changes.mode);
    }
}

// The user deletes the circled given and types the right one: the circles
// go with the Delete, and "zoek.." then plays.
TEST(ModeCommand, aCorrectedGivenIsPlayed)
{
    solver::Puzzle p = parsed(core_test::touchPuzzle);
    // Index 11 is cell 12, the same wrong given as in the refusal test above.
    p.givens[11] = 4;
    PuzzleCore puzzle = entered(p, false);
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdPlay);
    ASSERT_EQ(circledCells(puzzle), std::vector<byte>{12});
    puzzle_core::select(puzzle, 12);
    puzzle_core::pressKey(puzzle, puzzle_core::Key::del, false, false);
    EXPECT_TRUE(circledCells(puzzle).empty());
    puzzle_core::typeDigit(puzzle, 1);
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdPlay);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modePlay);
    EXPECT_EQ(puzzle.message, QStringLiteral("zoek oplossing.."));
    // A solution must be known again after the correction, so the earlier finding of none may not
    // linger for the changed givens.
    EXPECT_NE(puzzle_core::uniqueSolution(puzzle.knownSolution, puzzle.board), nullptr);
}

// With several solutions there is no solution to hold digits against: the
// hint button works as it always did.
TEST(ModeCommand, severalSolutionsAreWarnedButPlayed)
{
    solver::Puzzle p = parsed(core_test::singlesPuzzle);
    // This empties cell 13. Without that given the puzzle has more than one solution, which
    // uniqueSolution reports as a null pointer.
    p.givens[12] = 0;
    PuzzleCore puzzle = entered(p, false);
    const Changes changes = puzzle_core::modeCommand(puzzle, puzzle_core::cmdPlay);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modePlay);
    EXPECT_EQ(puzzle.message, severalSolutions);
    EXPECT_TRUE(changes.mode && changes.message);
    EXPECT_TRUE(circledCells(puzzle).empty());
    EXPECT_EQ(puzzle_core::uniqueSolution(puzzle.knownSolution, puzzle.board), nullptr);
    puzzle_core::select(puzzle, 1);
    puzzle_core::typeDigit(puzzle, 1);  // not the published puzzle's digit there
    EXPECT_EQ(puzzle.board.cells[1].digit, 1);
    // A hint normally complains about a digit that disagrees with the solution. Here there is
    // nothing to compare with, so the press must count as an ordinary hint and circle nothing.
    puzzle_core::pressHint(puzzle);
    EXPECT_NE(puzzle.message, QStringLiteral("fout: dit cijfer klopt niet"));
    EXPECT_EQ(puzzle.hintCount, 1);
    EXPECT_TRUE(circledCells(puzzle).empty());
}

TEST(ModeCommand, commandsWithoutEffectChangeNothing)
{
    const struct {
        byte mode, command;
    } cases[] = {
        {puzzle_core::modeDigits, puzzle_core::cmdDigits}, {puzzle_core::modePlay, puzzle_core::cmdPlay},
        {puzzle_core::modeSolved, puzzle_core::cmdPlay},   {puzzle_core::modePlay, 4},
        {puzzle_core::modeDigits, 200},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = smallWithSomePlayed();
        // Entering the mode directly avoids the buttons, whose checks and messages are not the
        // subject here.
        if (c.mode != puzzle_core::modePlay)
            puzzle_core::enterMode(puzzle, c.mode);
        puzzle_core::select(puzzle, 6);
        // A text that the commands do not produce themselves makes a stray message visible. The
        // position is recorded before the steps are counted, so the count can change only through
        // the command.
        puzzle_core::say(puzzle, QStringLiteral("niets veranderd"));
        puzzle.record();
        const Seen before = seen(puzzle);
        const std::size_t steps = puzzle.history.undoCount();
        EXPECT_TRUE(puzzle_core::modeCommand(puzzle, c.command).none()) << int(c.command);
        EXPECT_EQ(seen(puzzle), before) << int(c.command);
        EXPECT_EQ(puzzle.history.undoCount(), steps);
    }
}

TEST(ModeCommand, digitsFromPlayOrSolvedKeepsOnlyTheGivens)
{
    for (byte mode : {puzzle_core::modePlay, puzzle_core::modeSolved}) {
        PuzzleCore puzzle = smallWithSomePlayed();
        // Bit 0x08 is digit 3. Going back to digits mode works the candidates out again from the
        // givens, so the struck digit must return: 0x1E is bits 1 to 4.
        puzzle.board.cells[16].options &= ~0x08;  // struck by hand
        if (mode == puzzle_core::modeSolved)
            puzzle_core::enterMode(puzzle, mode);
        puzzle_core::select(puzzle, 9);
        const Changes changes = puzzle_core::modeCommand(puzzle, puzzle_core::cmdDigits);
        EXPECT_EQ(puzzle.gameMode, puzzle_core::modeDigits);
        EXPECT_EQ(puzzle.selCell, 1);
        EXPECT_EQ(puzzle.message, QStringLiteral("cijfers toevoegen(?), klik PLAY"));
        for (byte c = 1; c <= 16; ++c)
            EXPECT_EQ(puzzle.board.cells[c].digit, c <= 3 ? smallSolution[c] : 0) << int(c);
        EXPECT_EQ(puzzle.board.cells[16].options, 0x1E);
        // 0x0E is the digits 1 to 3: the remaining given still strikes 4 here, although the played
        // digit in this cell is gone.
        EXPECT_EQ(puzzle.board.cells[4].options, 0x0E);  // beside the given 4
        EXPECT_TRUE(changes.cells && changes.mode && changes.selection);
    }
}

TEST(ModeCommand, gridEmptiesEveryCellAndKeepsTheWalls)
{
    PuzzleCore puzzle = smallWithSomePlayed();
    const game_unit::Board walled = puzzle.board;
    // One circle is set so that the result shows two things: entering grid mode removes it, and
    // the painted list names that cell alone.
    puzzle_core::circle(puzzle, {10});
    const Changes changes = puzzle_core::modeCommand(puzzle, puzzle_core::cmdGrid);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeGrid);
    EXPECT_EQ(puzzle.selCell, 1);  // the grid cursor
    EXPECT_EQ(puzzle.message, QStringLiteral("teken lijnen, klik DIGIT"));
    for (byte c = 1; c <= 16; ++c) {
        EXPECT_EQ(puzzle.board.cells[c].walls, walled.cells[c].walls);
        EXPECT_EQ(puzzle.board.cells[c].digit, 0);
        EXPECT_EQ(puzzle.board.cells[c].options, 0);
        EXPECT_EQ(puzzle.board.cells[c].group, 0);
    }
    EXPECT_TRUE(circledCells(puzzle).empty());
    EXPECT_EQ(changes.painted, std::vector<byte>{10});
    EXPECT_TRUE(changes.cells && changes.mode);
    // No circle is left, so the next clear clears the walls at once.
    EXPECT_FALSE(puzzle.marksShown);
    puzzle_core::modeCommand(puzzle, puzzle_core::cmdClear);
    EXPECT_TRUE(onlyOuterWalls(puzzle.board));
}

TEST(ModeCommand, clearWithoutCirclesClearsByMode)
{
    // Grid mode: the walls go back to the frame, cells and message aside.
    PuzzleCore grid = emptyGrid(4, 4);
    const solver::Puzzle small = parsed(core_test::smallPuzzle);
    game_unit::wallsFromRegions(grid.board, small.cols, small.rows, small.regions);
    // Such contents are put into a grid mode board by hand to show that clearing there touches the
    // walls and the message but not what a cell holds.
    grid.board.cells[5].digit = 3;
    grid.board.cells[5].options = 0x08;
    grid.board.cells[5].group = 2;
    puzzle_core::say(grid, QStringLiteral("bericht"));
    const Changes cleared = puzzle_core::modeCommand(grid, puzzle_core::cmdClear);
    EXPECT_TRUE(onlyOuterWalls(grid.board));
    EXPECT_TRUE(grid.message.isEmpty());
    EXPECT_EQ(grid.board.cells[5].digit, 3);
    EXPECT_EQ(grid.board.cells[5].options, 0x08);
    EXPECT_EQ(grid.board.cells[5].group, 2);
    EXPECT_TRUE(cleared.board && cleared.message);

    // Digits mode: every digit goes.
    PuzzleCore digits = smallWithSomePlayed();
    // The givens in cells 1 to 3 go as well in this mode. With no digit left to strike anything,
    // the candidates follow from the group size alone.
    puzzle_core::enterMode(digits, puzzle_core::modeDigits);
    EXPECT_TRUE(puzzle_core::modeCommand(digits, puzzle_core::cmdClear).cells);
    EXPECT_EQ(digits.gameMode, puzzle_core::modeDigits);
    for (byte c = 1; c <= 16; ++c) {
        EXPECT_EQ(digits.board.cells[c].digit, 0);
        const byte group = digits.board.cells[c].group;
        EXPECT_EQ(digits.board.cells[c].options, game_unit::sizeMask[digits.board.groupSize[group]]);
    }

    // Play mode and solved: the played digits go, play mode again.
    for (byte mode : {puzzle_core::modePlay, puzzle_core::modeSolved}) {
        PuzzleCore puzzle = smallWithSomePlayed();
        // A candidate struck by hand has to come back with the clear, just as the played digits
        // have to go.
        puzzle.board.cells[16].options &= ~0x08;
        if (mode == puzzle_core::modeSolved)
            puzzle_core::enterMode(puzzle, mode);
        puzzle_core::say(puzzle, QStringLiteral("bericht"));
        const Changes changes = puzzle_core::modeCommand(puzzle, puzzle_core::cmdClear);
        // Clearing a solved puzzle makes it unsolved, so both rounds end in play mode.
        EXPECT_EQ(puzzle.gameMode, puzzle_core::modePlay);
        EXPECT_EQ(puzzle.message, QStringLiteral("zoek oplossing.."));
        EXPECT_TRUE(changes.cells && changes.mode && changes.message);
        for (byte c = 1; c <= 16; ++c)
            EXPECT_EQ(puzzle.board.cells[c].digit, c <= 3 ? smallSolution[c] : 0);
        EXPECT_EQ(puzzle.board.cells[16].options, 0x1E);
    }
}

// The first press only takes the circles away and shows the mode's
// message again; the second clears.
TEST(ModeCommand, clearWithCirclesFirstOnlyTakesThemAway)
{
    const struct {
        byte mode;
        const char* message;
    } cases[] = {
        {puzzle_core::modeGrid, "teken lijnen, klik DIGIT"},
        {puzzle_core::modeDigits, "cijfers toevoegen(?), klik PLAY"},
        {puzzle_core::modePlay, "zoek oplossing.."},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle;
        if (c.mode == puzzle_core::modeGrid) {
            puzzle = emptyGrid(4, 4);
            addWall(puzzle.board, 1, 2);
            // In grid mode the circles come from a refused command, which also leaves group
            // numbers in the board. The copy to compare with is therefore taken after it.
            puzzle_core::modeCommand(puzzle, puzzle_core::cmdDigits);  // one open group of 16: circles
            ASSERT_EQ(circledCells(puzzle).size(), 16u);
        } else {
            puzzle = smallWithSomePlayed();
            // A count other than zero is needed to see that taking the circles away in play mode
            // also sets the hint count back.
            puzzle.hintCount = 3;
            if (c.mode == puzzle_core::modeDigits)
                puzzle_core::enterMode(puzzle, puzzle_core::modeDigits);
            puzzle_core::select(puzzle, 10);
            puzzle_core::circle(puzzle, {10});
            puzzle_core::circle(puzzle, {5});
        }
        const game_unit::Board before = puzzle.board;
        const Changes changes = puzzle_core::modeCommand(puzzle, puzzle_core::cmdClear);
        EXPECT_EQ(puzzle.gameMode, c.mode);
        EXPECT_EQ(puzzle.message, QString::fromUtf8(c.message));
        EXPECT_TRUE(circledCells(puzzle).empty());
        EXPECT_FALSE(puzzle.marksShown);
        EXPECT_FALSE(changes.painted.empty());
        EXPECT_EQ(puzzle.board, before) << c.message;
        // The selection differs by mode: digits mode starts again at cell 1, while play mode keeps
        // the cell the user was on.
        if (c.mode == puzzle_core::modeDigits) {
            EXPECT_EQ(puzzle.selCell, 1);
        }
        if (c.mode == puzzle_core::modePlay) {
            EXPECT_EQ(puzzle.hintCount, 0);
            EXPECT_EQ(puzzle.selCell, 10);
        }

        // With the circles gone the same button now clears for real: the walls in grid mode,
        // otherwise the digit that was played in cell 5.
        puzzle_core::modeCommand(puzzle, puzzle_core::cmdClear);
        if (c.mode == puzzle_core::modeGrid) {
            EXPECT_TRUE(onlyOuterWalls(puzzle.board));
        } else {
            EXPECT_EQ(puzzle.board.cells[5].digit, 0);
        }
    }
}

TEST(ResetCandidates, struckCandidatesComeBackOnlyInPlayMode)
{
    PuzzleCore puzzle = smallWithSomePlayed();
    const byte full = puzzle.board.cells[12].options;
    for (byte mode : {puzzle_core::modeGrid, puzzle_core::modeDigits, puzzle_core::modeSolved}) {
        puzzle.board.cells[12].options = 0x02;
        // The mode is set directly, since enterMode could alter the candidates and blur what the
        // reset itself does. 0x02 leaves digit 1 as the sole candidate.
        puzzle.gameMode = mode;
        const Seen before = seen(puzzle);
        EXPECT_TRUE(puzzle_core::resetCandidates(puzzle).none()) << int(mode);
        EXPECT_EQ(seen(puzzle), before);
    }
    puzzle_core::enterMode(puzzle, puzzle_core::modePlay);
    puzzle.board.cells[12].options = 0x02;
    puzzle_core::circle(puzzle, {12});
    const Changes changes = puzzle_core::resetCandidates(puzzle);
    EXPECT_EQ(puzzle.board.cells[12].options, full);
    EXPECT_TRUE(circledCells(puzzle).empty());
    EXPECT_FALSE(puzzle.marksShown);
    // The reset restores candidates but leaves played digits in place, unlike a clear.
    EXPECT_EQ(puzzle.board.cells[5].digit, smallSolution[5]);
    EXPECT_TRUE(changes.cells);
    EXPECT_EQ(changes.painted, std::vector<byte>{12});
}

TEST(ModeCommand, everyButtonDropsAShownHint)
{
    // The list includes the play command in play mode, which reports no changes yet must still
    // drop the hint, and both stages of clear. The first of these sets a circle itself to get
    // there.
    const std::vector<std::pair<const char*, std::function<void(PuzzleCore&)>>> actions = {
        {"rooster", [](PuzzleCore& p) { puzzle_core::modeCommand(p, puzzle_core::cmdGrid); }},
        {"cijfers", [](PuzzleCore& p) { puzzle_core::modeCommand(p, puzzle_core::cmdDigits); }},
        {"zoek..", [](PuzzleCore& p) { puzzle_core::modeCommand(p, puzzle_core::cmdPlay); }},
        {"clear with circles",
         [](PuzzleCore& p) {
             puzzle_core::circle(p, {9});
             puzzle_core::modeCommand(p, puzzle_core::cmdClear);
         }},
        {"clear", [](PuzzleCore& p) { puzzle_core::modeCommand(p, puzzle_core::cmdClear); }},
        {"reset opts.", [](PuzzleCore& p) { puzzle_core::resetCandidates(p); }},
        {"solved", [](PuzzleCore& p) { puzzle_core::modeCommand(p, puzzle_core::cmdSolved); }},
    };
    for (const auto& [name, act] : actions) {
        // A fresh puzzle for each action keeps one command's mode or circles from affecting the
        // next.
        PuzzleCore puzzle = entered(core_test::smallPuzzle);
        ASSERT_EQ(puzzle.gameMode, puzzle_core::modePlay);
        puzzle.pendingHint = puzzle_core::strikingHint(game_unit::hintSubset, {});
        act(puzzle);
        EXPECT_FALSE(puzzle.pendingHint) << name;
    }
}

TEST(StepSize, aStepIsOneChangeThatRedrawsTheBoardAndKeepsTheCursorsPlace)
{
    PuzzleCore puzzle;
    puzzle_core::startEmpty(puzzle);
    puzzle.history.start(puzzle.position());
    // At width 9 this is row 2, column 9. One column fewer cuts the column to 8, so the cursor
    // lands on 8 + 8 = 16.
    puzzle_core::select(puzzle, 18);  // the last cell of the second row
    const Changes changes = puzzle_core::stepSize(puzzle, 2);
    EXPECT_EQ(puzzle.board.gridWidth, 8);
    EXPECT_EQ(puzzle.selCell, 16);
    EXPECT_TRUE(changes.board && changes.selection);
    EXPECT_EQ(puzzle.history.undoCount(), 1u);
}

// Alternating size steps are cheap changes; the oldest go first, and undo
// stops at the oldest kept.
TEST(StepSize, historyKeepsTheLastThousandChanges)
{
    PuzzleCore puzzle;
    puzzle_core::startEmpty(puzzle);
    puzzle.history.start(puzzle.position());
    // The number must be odd. Steps alternate between width 10 and 9, so after the 7 dropped
    // changes the oldest kept position is 10 wide, which tells it apart from the starting width of
    // 9.
    const std::size_t extra = 7;
    for (std::size_t i = 0; i < puzzle_core::History::depth + extra; ++i)
        puzzle_core::stepSize(puzzle, i % 2 == 0 ? 1 : 2);
    EXPECT_EQ(puzzle.history.undoCount(), puzzle_core::History::depth);
    for (std::size_t i = 0; i < puzzle_core::History::depth; ++i)
        puzzle_core::undo(puzzle);
    // The position after the changes that were dropped: odd, so one wider.
    EXPECT_EQ(puzzle.board.gridWidth, 10);
    // One undo beyond the oldest kept position must change nothing, and the redo count must stay
    // at the full depth.
    puzzle_core::undo(puzzle);
    EXPECT_EQ(puzzle.board.gridWidth, 10);
    EXPECT_EQ(puzzle.history.redoCount(), puzzle_core::History::depth);
}

}  // namespace
