// A puzzle as the solver sees it: a rectangle of cells cut into regions,
// independent of the window's model and its limits, but for the digits
// 1..9 that both hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game_unit/game_unit.h"
#include "translations/marked_text.h"

namespace solver {

constexpr int maxSide = 64;        // rows and columns each
constexpr int maxRegionCells = game_unit::largeGroups;  // digits 1..9

struct Puzzle {
    int rows = 0;
    int cols = 0;
    std::vector<std::uint8_t> givens;    // rows*cols, row by row, 0 = empty
    std::vector<int> regions;            // rows*cols region ids, any values >= 0
    std::vector<std::uint8_t> solution;  // empty, or rows*cols digits

    int cellCount() const { return rows * cols; }
};

// Empty when the puzzle has a shape the solver can take: 1..maxSide rows and
// columns, tables of the right length, regions of at most 9 cells whose
// cells hang together side by side, givens 0..size of their region.
// Otherwise a message saying what is wrong; shapeProblem gives it in Dutch.
texts::MarkedText shapeText(const Puzzle& p);
std::string shapeProblem(const Puzzle& p);

// The first cell, in reading order, of the first region whose cells do not
// hang together side by side: the first one its region's first cell does
// not reach. -1 when every region is connected. Needs tables of rows*cols.
int splitRegionCell(const Puzzle& p);

// The messages of the shape rules, shared with the text reader.
texts::MarkedText sizeMessage();
texts::MarkedText splitRegionMessage(int region);
texts::MarkedText largeRegionMessage(int region);
// "1 cel", "5 cellen", for a message that names a group's size.
texts::MarkedText cellsText(int cells);

}  // namespace solver
