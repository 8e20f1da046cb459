// The window's puzzle and interface state at program start.
#include "Unit1/window_state.h"

#include <algorithm>
#include <iterator>

namespace unit1 {

game_unit::Board board;
byte marked[game_unit::maxCells + 1] = {};

byte gameMode = 0;
byte sizeAction = 0;
byte hintCount = 0;
byte pendingHint = 0;
byte selCell = 0;
bool marksShown = false;
byte wallPen = 0;
byte hoverCell = 0;
byte hoverOption = 0;

game_unit::TDigitHint hint1{};
game_unit::TDigitHint hint2{};
game_unit::THintMarks hint3{};
game_unit::THintMarks hint4{};
game_unit::THintMarks hint5{};
game_unit::THintMarks hint6{};
game_unit::TDigitHint hintSolution{};

void resetWindowState()
{
    board = {};
    std::fill(std::begin(marked), std::end(marked), 0);
    gameMode = 0;
    sizeAction = 0;
    hintCount = 0;
    pendingHint = 0;
    selCell = 0;
    marksShown = false;
    wallPen = 0;
    hoverCell = 0;
    hoverOption = 0;
    hint1 = {};
    hint2 = {};
    hint3 = {};
    hint4 = {};
    hint5 = {};
    hint6 = {};
    hintSolution = {};
}

}  // namespace unit1
