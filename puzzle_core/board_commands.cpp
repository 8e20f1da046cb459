// Digits, candidates, walls and the selection of the open puzzle.
#include "puzzle_core/board_commands.h"

#include "puzzle_core/puzzle_core.h"

#include <algorithm>

namespace puzzle_core {

namespace {

// One direction as a move on the grid, with the wall bit on the cell's own side and the bit for
// the same wall seen from the neighbour.
struct Side {
    int rowStep, columnStep;
    byte bit, neighbourBit;
};

Side sideOf(Step step)
{
    switch (step) {
    case Step::left: return {0, -1, game_unit::wallLeft, game_unit::wallRight};
    case Step::right: return {0, 1, game_unit::wallRight, game_unit::wallLeft};
    case Step::up: return {-1, 0, game_unit::wallTop, game_unit::wallBottom};
    default: return {1, 0, game_unit::wallBottom, game_unit::wallTop};
    }
}

}  // namespace

std::optional<Finding> giveDigit(PuzzleCore& puzzle, byte cell, byte digit)
{
    // The 1 records the digit as a given. The change is committed before the check, so it stays
    // recorded even when there is a finding.
    game_unit::placeDigit(puzzle.board, cell, digit, 1);
    puzzle.commit();
    return checkFinding(puzzle.board);
}

bool playDigit(PuzzleCore& puzzle, byte cell, byte digit)
{
    // The 2 records the digit as played, the origin mayDelete asks for in play mode.
    game_unit::placeDigit(puzzle.board, cell, digit, 2);
    puzzle.commit();
    return game_unit::allFilled(puzzle.board);
}

std::optional<Finding> warningFinding(PuzzleCore& puzzle)
{
    if (!puzzle.options.warnings)
        return std::nullopt;
    if (auto finding = checkFinding(puzzle.board))
        return finding;
    return disagreementFinding(puzzle.knownSolution, puzzle.board);
}

bool strikeCandidate(PuzzleCore& puzzle, byte cell, byte digit)
{
    if (puzzle.board.cells[cell].digit != 0)
        return false;
    // The mask holds every digit but this one: for digit 3 the bit of value 8 is cleared and the
    // other candidates stay.
    puzzle.board.cells[cell].options &= static_cast<game_unit::DigitSet>((1u << digit) ^ game_unit::allDigits);
    puzzle.commit();
    return true;
}

bool deleteDigit(PuzzleCore& puzzle)
{
    if (!mayDelete(puzzle))
        return false;
    game_unit::clearCell(puzzle.board, puzzle.selCell);
    puzzle.commit();
    return true;
}

bool mayDelete(const PuzzleCore& puzzle)
{
    if (puzzle.selCell == 0)
        return false;
    return puzzle.gameMode == modeGrid || puzzle.gameMode == modeDigits
           || (puzzle.gameMode == modePlay && puzzle.board.cells[puzzle.selCell].origin == 2);
}

// Changes one side of one cell and commits nothing; the caller must set the neighbour's matching
// bit and commit. Clearing bit 4 masks with 4 ^ 15 = 11, so walls 7 become 3.
void setWall(PuzzleCore& puzzle, byte cell, byte bit, bool on)
{
    byte& walls = puzzle.board.cells[cell].walls;
    if (on)
        walls = static_cast<byte>((walls & 15) | bit);
    else
        walls &= static_cast<byte>(bit ^ 15);
}

byte sizeStep(game_unit::Board& board, byte action, byte cursor)
{
    // Taken before the width changes, since a cell number means another place at another width. At
    // width 6, cursor 12 is row 1, column 5; narrowed to 5, the column is held at 4 and the result
    // is 1 * 5 + 4 + 1 = 10.
    const int row = (cursor - 1) / board.gridWidth, column = (cursor - 1) % board.gridWidth;
    switch (action) {
    case 1:
        if (board.gridWidth < game_unit::maxSide)
            ++board.gridWidth;
        break;
    case 2:
        if (board.gridWidth > 4)
            --board.gridWidth;
        break;
    case 3:
        if (board.gridHeight < game_unit::maxSide)
            ++board.gridHeight;
        break;
    case 4:
        if (board.gridHeight > 4)
            --board.gridHeight;
        break;
    default:
        break;
    }
    game_unit::setOuterWalls(board);
    if (cursor == 0)
        return 0;
    return static_cast<byte>(std::min<int>(row, board.gridHeight - 1) * board.gridWidth
                             + std::min<int>(column, board.gridWidth - 1) + 1);
}

byte neighbour(const game_unit::Board& board, byte cell, Step step)
{
    const Side side = sideOf(step);
    const int row = (cell - 1) / board.gridWidth + side.rowStep;
    const int column = (cell - 1) % board.gridWidth + side.columnStep;
    // Tested on row and column, not on the cell number: at width 6, right from cell 6 gives column
    // 6 and so 0, not cell 7 on the next row.
    if (row < 0 || row >= board.gridHeight || column < 0 || column >= board.gridWidth)
        return 0;
    return static_cast<byte>(row * board.gridWidth + column + 1);
}

bool toggleWall(PuzzleCore& puzzle, Step step)
{
    const byte cell = puzzle.selCell;
    const byte other = cell == 0 ? 0 : neighbour(puzzle.board, cell, step);
    if (other == 0)
        return false;
    const Side side = sideOf(step);
    // The selected cell's side alone decides; both sides then get the same value, so they agree
    // afterwards.
    const bool on = (puzzle.board.cells[cell].walls & side.bit) == 0;
    setWall(puzzle, cell, side.bit, on);
    setWall(puzzle, other, side.neighbourBit, on);
    puzzle.commit();
    return true;
}

// Unlike neighbour, left and right run on across row ends: at width 6, right from 6 gives 7. Up
// and down stay put at the edge: with 36 cells, down from 30 gives 36, but 31 stays 31.
byte walked(const game_unit::Board& board, byte cell, Step step)
{
    const int n = game_unit::cellCount(board);
    int s = cell;
    switch (step) {
    case Step::left:
        if (s > 1)
            --s;
        break;
    case Step::right:
        if (s < n)
            ++s;
        break;
    case Step::up:
        if (s > board.gridWidth)
            s -= board.gridWidth;
        break;
    case Step::down:
        if (s <= n - board.gridWidth)
            s += board.gridWidth;
        break;
    }
    return static_cast<byte>(s);
}

}  // namespace puzzle_core
