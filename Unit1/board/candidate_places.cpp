// Where the small candidate digits stand in a cell: the design's five places,
// or nine smaller digits in three rows of three for puzzles with larger
// groups. Painting, hint frames and the highlight under the mouse all take
// their places from here.
#include "Unit1/board/board_view.h"

#include "Unit1/TForm1.h"
#include "Unit1/window_state.h"
#include "puzzle_core/group_limit.h"

namespace unit1 {

const byte optX[6] = {0, 5, 32, 20, 5, 32};
const byte optY[6] = {0, 5, 5, 16, 28, 28};

// Each area is (optX-1, optY, optX+10, optY+16), except that candidate 5
// reaches one column further right.
const TRect optRect[6] = {
    {0, 0, 0, 0},
    {4, 5, 15, 21},
    {31, 5, 42, 21},
    {19, 16, 30, 32},
    {4, 28, 15, 44},
    {31, 28, 43, 44},
};

namespace {

constexpr int smallHeight = 16;
// Nine slots of 13 x 13 pixels fill the cell's contents (offsets 5..43);
// a character cell of 14 keeps the digit (some 9 pixels high) inside its
// slot with a pixel to spare at 100 %.
constexpr int slot = 13;
constexpr int nineHeight = 14;
constexpr int contentsStart = 5;

}  // namespace

int lastCandidate(TForm1& form)
{
    const puzzle_core::PuzzleCore& puzzle = form.state.puzzle;
    return puzzle_core::largestGroupOf(puzzle.board, puzzle.gameMode) > game_unit::smallGroups ? game_unit::maxMembers
                                                                                                : game_unit::smallGroups;
}

// The design's frame lies one column left of the character cell and
// differs from the hit area only for candidate 5.
CandidatePlace candidatePlace(TForm1& form, int d)
{
    if (lastCandidate(form) == game_unit::smallGroups) {
        const int x = optX[d], y = optY[d];
        return {x, y, smallHeight, {x - 1, y, x + 9, y + 16}, optRect[d]};
    }
    const int left = contentsStart + (d - 1) % 3 * slot, top = contentsStart + (d - 1) / 3 * slot;
    const TRect box{left, top, left + slot, top + slot};
    return {left + 4, top, nineHeight, box, box};
}

}  // namespace unit1
