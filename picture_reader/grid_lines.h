// Counting the rows and columns of a straightened grid and placing its
// lines.
#pragma once

#include <vector>

#include <opencv2/core.hpp>

namespace picture_reader {

// The centres of the grid's lines along one direction, frame lines
// included: count + 1 positions, increasing.
using LinePositions = std::vector<double>;

struct GridLines {
    LinePositions x;  // columns + 1
    LinePositions y;  // rows + 1
};

// A piece of inner line between two neighbouring cells: the line `at`,
// running from `from` to `to` across it, the cells' sides across it
// (before and after the line) and the cells themselves (indices, row by
// row).
struct LinePiece {
    bool vertical = true;  // between a cell and the one right of it
    double at = 0;
    double from = 0;
    double to = 0;
    double before = 0;
    double after = 0;
    int cellBefore = 0;
    int cellAfter = 0;
};

// The inner pieces of `lines` (at least two each way) in the order walls
// are kept: every vertical piece row by row, then every horizontal one.
std::vector<LinePiece> linePieces(const GridLines& lines);

// The lines of the grid whose outline is `grid` in `darkness` (CV_32F,
// 0..1), where `faintest` is the least darkness that is ink. A frame line
// missing at the outline's edge (cut off with the picture) is taken to lie
// on that edge. Either direction empty when no count of 4..15 evenly
// spaced full lines fits.
GridLines findGridLines(const cv::Mat& darkness, const cv::Rect& grid, double faintest);

}  // namespace picture_reader
