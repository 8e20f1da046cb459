// Keys, typed digits, presses on the board and the two options on the open
// puzzle, without a window: what each does by mode, where the check runs,
// and what each says the window must draw.
#include "puzzle_core/button_commands.h"
#include "puzzle_core/input_commands.h"
#include "puzzle_core/position_commands.h"
#include "puzzle_core/puzzle_core.h"

#include "hint_puzzles.h"
#include "loaded_puzzle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core_test::circledCells;
using core_test::entered;
using core_test::smallSolution;
using game_unit::byte;
using puzzle_core::Changes;
using puzzle_core::Key;
using puzzle_core::PuzzleCore;

// With hints used, the count follows this text in parentheses; without any, the message is exactly
// this.
const char* const solvedText = "Puzzel is opgelost. Gefeliciteerd !";

// An empty 4 x 4 grid in grid mode, the cursor on `cell`, the history
// starting there.
PuzzleCore grid4(byte cell)
{
    PuzzleCore puzzle;
    puzzle_core::startEmpty(puzzle);
    puzzle.board.gridWidth = 4;
    puzzle.board.gridHeight = 4;
    game_unit::setOuterWalls(puzzle.board);
    puzzle.selCell = cell;
    // The history starts after the size, walls and cursor are set, so the undo count is 0 and an
    // undo can't go back past the framed grid.
    puzzle.history.start(puzzle.position());
    return puzzle;
}

TEST(GridKeys, arrowsMoveTheCursorAndStopAtTheEdges)
{
    // Cells are numbered row by row from 1, so on this width left and right move by 1 and up and
    // down by 4: from 6 to 5, 7, 2 and 10. A move that would leave the grid keeps the cursor where
    // it is.
    const struct {
        byte from;
        Key key;
        byte to;
    } cases[] = {
        {6, Key::right, 7}, {6, Key::left, 5},   {6, Key::up, 2},  {6, Key::down, 10},
        {4, Key::right, 4}, {1, Key::left, 1},   {1, Key::up, 1},  {16, Key::down, 16},
        {6, Key::space, 6}, {6, Key::backspace, 6}, {6, Key::other, 6},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = grid4(c.from);
        const game_unit::Board before = puzzle.board;
        const Changes changes = puzzle_core::pressKey(puzzle, c.key, false, false);
        EXPECT_EQ(puzzle.selCell, c.to) << int(c.from) << ' ' << int(c.key);
        // In grid mode the selection is reported only when the cursor really moved, so a key
        // stopped at the edge asks for no redraw of it.
        EXPECT_EQ(changes.selection, c.to != c.from);
        EXPECT_EQ(puzzle.board, before);
        EXPECT_EQ(puzzle.history.undoCount(), 0u);
    }
}

// Shift and an arrow add the wall on that side, or take it away, one
// change each; the frame stays and the cursor does not move.
TEST(GridKeys, shiftArrowTogglesTheWallOnThatSide)
{
    PuzzleCore puzzle = grid4(6);
    // A wall between two cells is stored twice, as the right side of 6 and the left side of 7.
    // Both bits must change together, and both cells are listed for drawing.
    Changes changes = puzzle_core::pressKey(puzzle, Key::right, true, false);
    EXPECT_TRUE(puzzle.board.cells[6].walls & game_unit::wallRight);
    EXPECT_TRUE(puzzle.board.cells[7].walls & game_unit::wallLeft);
    EXPECT_EQ(changes.walls, (std::vector<byte>{6, 7}));
    EXPECT_TRUE(changes.selection);
    puzzle_core::pressKey(puzzle, Key::down, true, false);
    EXPECT_TRUE(puzzle.board.cells[10].walls & game_unit::wallTop);
    EXPECT_EQ(puzzle.selCell, 6);
    EXPECT_EQ(puzzle.history.undoCount(), 2u);
    puzzle_core::pressKey(puzzle, Key::right, true, false);
    EXPECT_FALSE(puzzle.board.cells[6].walls & game_unit::wallRight);
    EXPECT_FALSE(puzzle.board.cells[7].walls & game_unit::wallLeft);
    // The last step removed the wall between 6 and 7, so one undo puts it back.
    puzzle_core::undo(puzzle);
    EXPECT_TRUE(puzzle.board.cells[7].walls & game_unit::wallLeft);

    // In cell 1 the left and top walls belong to the frame, so Shift with those arrows must change
    // nothing and record no step. Space and Delete have no wall to toggle either.
    PuzzleCore corner = grid4(1);
    const game_unit::Board framed = corner.board;
    for (Key key : {Key::left, Key::up, Key::space, Key::del})
        EXPECT_TRUE(puzzle_core::pressKey(corner, key, true, false).none()) << int(key);
    EXPECT_EQ(corner.board, framed);
    EXPECT_EQ(corner.history.undoCount(), 0u);
}

// A key held with Ctrl, Alt or Meta, or any key without a selection,
// leaves the board and the selection alone, and drops the hint shown.
TEST(Keys, aCommandsKeyOrNoSelectionDoesNothingButDropTheHint)
{
    const struct {
        byte mode, selection;
        bool command;
    } cases[] = {
        {puzzle_core::modeGrid, 6, true},
        {puzzle_core::modePlay, 6, true},
        {puzzle_core::modeGrid, 0, false},
        {puzzle_core::modePlay, 0, false},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = entered(core_test::smallPuzzle);
        // The puzzle is switched to grid mode through the command, before the selection is
        // overwritten, so that whatever the switch does to the cursor can't disturb the case.
        if (c.mode == puzzle_core::modeGrid)
            puzzle_core::modeCommand(puzzle, puzzle_core::cmdGrid);
        puzzle.selCell = c.selection;
        const game_unit::Board before = puzzle.board;
        // Shift is passed as held, so in grid mode the right arrow would toggle a wall of cell 6
        // if the command flag or the missing selection were ignored.
        for (Key key : {Key::right, Key::del}) {
            // Each press drops the hint, so a new one is set for every key; otherwise the second
            // key would pass without proving anything.
            puzzle.pendingHint = puzzle_core::strikingHint(game_unit::hintSubset, {});
            EXPECT_TRUE(puzzle_core::pressKey(puzzle, key, true, c.command).none());
            EXPECT_EQ(puzzle.selCell, c.selection);
            EXPECT_EQ(puzzle.board, before);
            EXPECT_FALSE(puzzle.pendingHint);
        }
        if (c.selection == 0) {
            EXPECT_TRUE(puzzle_core::typeDigit(puzzle, 3).none());
            EXPECT_EQ(puzzle.board, before);
        }
    }
}

TEST(Keys, outsideGridModeKeysWalkTheCellsInOrder)
{
    // Left and right run on across row ends, from 5 to 4 and from 4 to 5, and stop only at cells 1
    // and 16. Up and down still move by 4 within the column. Space steps like right and backspace
    // like left.
    const struct {
        byte from;
        Key key;
        byte to;
    } cases[] = {
        {3, Key::up, 3},      {9, Key::up, 5},          {14, Key::down, 14}, {9, Key::down, 13},
        {1, Key::left, 1},    {5, Key::left, 4},        {16, Key::right, 16}, {4, Key::right, 5},
        {8, Key::space, 9},   {16, Key::space, 16},     {6, Key::backspace, 5}, {1, Key::backspace, 1},
        {7, Key::other, 7},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = entered(core_test::smallPuzzle);
        // Cell 5 gets a played digit because one case backspaces from 6 into it; the digit must
        // still be there afterwards.
        game_unit::placeDigit(puzzle.board, 5, 3, 2);
        puzzle.selCell = c.from;
        puzzle.pendingHint = puzzle_core::strikingHint(game_unit::hintSubset, {});
        const Changes changes = puzzle_core::pressKey(puzzle, c.key, false, false);
        EXPECT_EQ(puzzle.selCell, c.to) << int(c.from) << ' ' << int(c.key);
        // Outside grid mode the selection is reported even when the key leaves the cursor in
        // place, as with up from cell 3.
        EXPECT_TRUE(changes.selection);
        EXPECT_FALSE(puzzle.pendingHint);
        EXPECT_EQ(puzzle.board.cells[5].digit, 3);  // backspace deletes nothing
    }
}

// Delete takes any digit in digits mode, only a played one in play mode,
// none when solved; the circles go first in every mode, and a struck
// candidate comes back with the digit.
TEST(Keys, deleteFollowsTheModeAndTakesTheCirclesAway)
{
    // Cell 2 holds a given of the puzzle and cell 7 gets a played digit below. That origin decides
    // whether Delete may take the digit in play mode.
    const struct {
        byte mode, cell;
        bool removed;
    } cases[] = {
        {puzzle_core::modeDigits, 2, true},
        {puzzle_core::modePlay, 2, false},
        {puzzle_core::modePlay, 7, true},
        {puzzle_core::modeSolved, 7, false},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = entered(core_test::smallPuzzle);
        game_unit::placeDigit(puzzle.board, 7, 1, 2);
        puzzle.board.cells[16].options = 0x04;  // struck by hand: a deletion brings it back
        // The mode is assigned directly, which allows the solved case on a board that is not full.
        puzzle.gameMode = c.mode;
        puzzle_core::circle(puzzle, {10});
        puzzle.selCell = c.cell;
        const Changes changes = puzzle_core::pressKey(puzzle, Key::del, false, false);
        EXPECT_EQ(puzzle.board.cells[c.cell].digit == 0, c.removed) << int(c.mode) << ' ' << int(c.cell);
        EXPECT_EQ(puzzle.selCell, c.cell);
        EXPECT_TRUE(circledCells(puzzle).empty());
        EXPECT_FALSE(puzzle.marksShown);
        // Taking the circle away repaints cell 10 in each case, also when the digit stays. The
        // flag for all cells is raised only when a digit was removed.
        EXPECT_EQ(changes.painted, std::vector<byte>{10});
        EXPECT_EQ(changes.cells, c.removed);
        if (c.removed) {
            EXPECT_EQ(puzzle.board.cells[16].options & 0x04, 0x04);
        }
    }
}

TEST(TypeDigit, givenInDigitsModePlayedInPlayModeNothingElsewhere)
{
    // Cell 4 lies in a group of four cells, so 3 fits and 5 does not. Origin 1 marks a given, 2 a
    // played digit and 0 an empty cell.
    const struct {
        byte mode, typed, digit, origin;
    } cases[] = {
        {puzzle_core::modeDigits, 3, 3, 1}, {puzzle_core::modePlay, 3, 3, 2},  {puzzle_core::modePlay, 5, 0, 0},
        {puzzle_core::modePlay, 6, 0, 0},   {puzzle_core::modeDigits, 0, 0, 0}, {puzzle_core::modeSolved, 3, 0, 0},
        {puzzle_core::modeGrid, 3, 0, 0},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = entered(core_test::smallPuzzle);
        puzzle.gameMode = c.mode;
        // The mode is part of what the history compares, so it is restarted with the mode already
        // set. Otherwise the switch itself could count as a step in the cases where no digit is
        // placed.
        puzzle.history.start(puzzle.position());
        puzzle.selCell = 4;
        puzzle.pendingHint = puzzle_core::placingHint(game_unit::hintSingle, {4, 3});
        const Changes changes = puzzle_core::typeDigit(puzzle, c.typed);
        EXPECT_EQ(puzzle.board.cells[4].digit, c.digit) << int(c.mode) << ' ' << int(c.typed);
        EXPECT_EQ(puzzle.board.cells[4].origin, c.origin);
        EXPECT_EQ(puzzle.history.undoCount(), c.digit != 0 ? 1u : 0u);
        // Digits outside 1..5 are no digit at all: the hint stays.
        const bool digit = c.typed >= 1 && c.typed <= 5;
        // A digit from 1 to 5 drops the hint even when it is refused, such as 5 in play mode or 3
        // in a solved game. Typing 0 or 6 keeps it.
        EXPECT_EQ(bool(puzzle.pendingHint), !digit);
        EXPECT_EQ(changes.selection, digit);
        if (c.digit != 0) {
            EXPECT_TRUE(changes.cells);
        }
    }
}

TEST(TypeDigit, theCheckRunsAfterEveryGivenButAfterAPlayedDigitOnlyWithWarnings)
{
    const struct {
        byte mode;
        bool warnings;
        byte typed;
        bool checked;
    } cases[] = {
        {puzzle_core::modeDigits, false, 3, true},
        {puzzle_core::modeDigits, false, 5, true},  // a refused given still checks
        {puzzle_core::modePlay, false, 3, false},
        {puzzle_core::modePlay, true, 3, true},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = entered(core_test::smallPuzzle);
        if (c.mode == puzzle_core::modeDigits)
            puzzle_core::enterMode(puzzle, c.mode);
        puzzle_core::setOption(puzzle, puzzle_core::Option::warnings, c.warnings);
        // The message is taken after the mode and option calls, so a case without a check is
        // compared with the text that stood just before typing.
        const QString message = puzzle.message;
        // An empty cell without candidates is a contradiction the check reports. It lies away from
        // cell 4, so a message and a circle on 15 show that the check ran, whatever happened to
        // the typed digit.
        puzzle.board.cells[15].options = 0;
        puzzle.selCell = 4;
        const Changes changes = puzzle_core::typeDigit(puzzle, c.typed);
        EXPECT_EQ(puzzle.message, c.checked ? QStringLiteral("geen opties in veld ") : message)
            << int(c.mode) << ' ' << int(c.typed);
        EXPECT_EQ(puzzle.marked[15], c.checked ? 1 : 0);
        EXPECT_EQ(changes.circled, c.checked ? std::vector<byte>{15} : std::vector<byte>{});
    }
}

// The last digit, typed or pressed on its candidate, ends the game: no
// check runs, even with warnings on, and the hints used are named.
TEST(TypeDigit, theLastPlayedDigitSolvesWithoutACheck)
{
    for (const bool pressed : {false, true}) {
        PuzzleCore puzzle = entered(core_test::smallPuzzle);
        puzzle_core::setOption(puzzle, puzzle_core::Option::warnings, true);
        puzzle_core::setOption(puzzle, puzzle_core::Option::candidates, true);
        // Cells 1 to 3 are givens, so filling 4 to 15 from the solution leaves only cell 16 open,
        // where the digit is 2.
        for (byte c = 4; c <= 15; ++c)
            game_unit::placeDigit(puzzle.board, c, smallSolution[c], 2);
        puzzle.board.cells[5].options = 0;  // a check would report this
        puzzle.hintCount = pressed ? 2 : 0;
        puzzle.selCell = 16;
        // The press names cell 16 and its candidate 2 with the left button and no centre cell.
        // Both routes must end in the same solved state.
        const Changes changes = pressed ? puzzle_core::pressBoard(puzzle, {false, 16, 2, 0})
                                        : puzzle_core::typeDigit(puzzle, 2);
        EXPECT_EQ(puzzle.board.cells[16].digit, 2);
        EXPECT_EQ(puzzle.gameMode, puzzle_core::modeSolved);
        EXPECT_EQ(puzzle.message, pressed ? QString(solvedText) + " (2 hints)" : QString(solvedText));
        EXPECT_EQ(puzzle.marked[5], 0);
        EXPECT_FALSE(puzzle.marksShown);
        EXPECT_TRUE(changes.cells && changes.message);
        EXPECT_FALSE(changes.mode);  // the play button stays down
    }
}

TEST(TypeDigit, aFullBoardInDigitsModeIsNotSolved)
{
    // The second argument leaves the puzzle in digits mode, so the digits are placed as givens.
    // Filling the last cell must not end the game, since nothing was played.
    PuzzleCore puzzle = entered(core_test::smallPuzzle, false);
    for (byte c = 4; c <= 15; ++c)
        game_unit::placeDigit(puzzle.board, c, smallSolution[c], 1);
    puzzle.selCell = 16;
    puzzle_core::typeDigit(puzzle, 2);
    EXPECT_EQ(puzzle.board.cells[16].digit, 2);
    EXPECT_EQ(puzzle.gameMode, puzzle_core::modeDigits);
}

// A left press gives or plays the candidate under the pointer, else
// selects the pressed centre's cell; a right press strikes only in play
// mode; in grid mode only the hint goes.
TEST(PressBoard, whatAPressDoesByModeAndButton)
{
    // Bit d of the options stands for digit d. Cell 4 starts with 0x0E, digits 1, 2 and 3, because
    // its group of four allows 1 to 4 and its neighbour 3 holds the 4. Striking 3 leaves 0x06;
    // placing 3 leaves 0x08. A selection of 0 in the table means that it must not change.
    const struct {
        byte mode;
        puzzle_core::BoardPress press;
        byte digit, origin, options, selection;
    } cases[] = {
        {puzzle_core::modeDigits, {false, 4, 3, 0}, 3, 1, 0x08, 0},
        {puzzle_core::modePlay, {false, 4, 3, 0}, 3, 2, 0x08, 0},
        {puzzle_core::modePlay, {true, 4, 3, 0}, 0, 0, 0x06, 0},
        {puzzle_core::modeDigits, {true, 4, 3, 0}, 0, 0, 0x0E, 0},
        {puzzle_core::modePlay, {false, 0, 0, 9}, 0, 0, 0x0E, 9},
        {puzzle_core::modeSolved, {false, 4, 3, 9}, 0, 0, 0x0E, 0},
        {puzzle_core::modeGrid, {false, 4, 3, 9}, 0, 0, 0x0E, 0},
    };
    for (const auto& c : cases) {
        PuzzleCore puzzle = entered(core_test::smallPuzzle);
        puzzle.gameMode = c.mode;
        // The selection is remembered before the press, because a press on a candidate acts on
        // that cell without moving the cursor to it.
        const byte selection = puzzle.selCell;
        puzzle.pendingHint = puzzle_core::strikingHint(game_unit::hintSubset, {});
        puzzle_core::pressBoard(puzzle, c.press);
        EXPECT_EQ(puzzle.board.cells[4].digit, c.digit) << int(c.mode) << ' ' << c.press.right;
        EXPECT_EQ(puzzle.board.cells[4].origin, c.origin);
        EXPECT_EQ(puzzle.board.cells[4].options, c.options);
        EXPECT_EQ(puzzle.selCell, c.selection != 0 ? c.selection : selection);
        EXPECT_FALSE(puzzle.pendingHint);
    }
}

// A candidate pointed at in a cell typed into since strikes nothing.
TEST(PressBoard, aRightPressOnACellFilledSinceStrikesNothing)
{
    PuzzleCore puzzle = entered(core_test::smallPuzzle);
    // The press still names candidate 2, while the cell now holds 3. The whole board is compared,
    // so a changed candidate would show as well as a changed digit.
    game_unit::placeDigit(puzzle.board, 4, 3, 2);
    const game_unit::Board before = puzzle.board;
    EXPECT_TRUE(puzzle_core::pressBoard(puzzle, {true, 4, 2, 0}).none());
    EXPECT_EQ(puzzle.board, before);
}

// A struck candidate that is the cell's solution digit is named at once
// with warnings on, and by the next hint without.
TEST(Strike, aStruckSolutionDigitIsNamed)
{
    for (const bool warnings : {true, false}) {
        PuzzleCore puzzle = entered(core_test::wholePuzzle);
        puzzle_core::setOption(puzzle, puzzle_core::Option::candidates, true);
        puzzle_core::setOption(puzzle, puzzle_core::Option::warnings, warnings);
        const solver::Puzzle p = core_test::parsed(core_test::wholePuzzle);
        byte cell = 0;
        // The first empty cell with two or more candidates is taken, so striking one leaves at
        // least one. The cell then can't be reported for having no options, and the message must
        // come from the lost solution digit.
        for (int c = 1; c <= p.cellCount() && cell == 0; ++c)
            if (puzzle.board.cells[c].digit == 0 && game_unit::optionCount(puzzle.board.cells[c].options) >= 2)
                cell = byte(c);
        ASSERT_NE(cell, 0);
        // The solution counts cells from 0 and the board from 1, hence the minus one.
        const byte d = p.solution[cell - 1];
        const Changes changes = puzzle_core::strike(puzzle, cell, d);
        EXPECT_FALSE(puzzle.board.cells[cell].options & (1 << d));
        EXPECT_EQ(changes.painted, std::vector<byte>{cell});
        const QString named = QStringLiteral("fout: de juiste optie is hier weggestreept");
        if (warnings) {
            EXPECT_EQ(puzzle.message, named);
            EXPECT_EQ(circledCells(puzzle), std::vector<byte>{cell});
        } else {
            EXPECT_EQ(puzzle.message, QStringLiteral("zoek oplossing.."));
            EXPECT_TRUE(circledCells(puzzle).empty());
        }
        // Asking for a hint gives the same message and circle under both settings and also selects
        // the cell. Pointing out the mistake is not counted as a hint, so the count stays 0.
        puzzle_core::pressHint(puzzle);
        EXPECT_EQ(puzzle.message, named);
        EXPECT_EQ(circledCells(puzzle), std::vector<byte>{cell});
        EXPECT_EQ(puzzle.selCell, cell);
        EXPECT_EQ(puzzle.hintCount, 0);
    }
}

TEST(SetOption, candidatesRepaintTheCellsOutsideGridModeAndWarningsNothing)
{
    PuzzleCore puzzle;
    puzzle_core::startEmpty(puzzle);
    // An empty start is in grid mode, where switching the candidates asks for no redraw, yet the
    // option itself is stored. The same switch in play mode repaints the cells.
    EXPECT_TRUE(puzzle_core::setOption(puzzle, puzzle_core::Option::candidates, true).none());
    EXPECT_TRUE(puzzle.options.candidates);
    puzzle.gameMode = puzzle_core::modePlay;
    EXPECT_TRUE(puzzle_core::setOption(puzzle, puzzle_core::Option::candidates, false).cells);
    EXPECT_FALSE(puzzle.options.candidates);
    // Turning warnings on only stores the setting: no check runs at that moment, so the message
    // must stay the same.
    const QString message = puzzle.message;
    EXPECT_TRUE(puzzle_core::setOption(puzzle, puzzle_core::Option::warnings, true).none());
    EXPECT_TRUE(puzzle.options.warnings);
    EXPECT_EQ(puzzle.message, message);
}

}  // namespace
