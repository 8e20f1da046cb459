// Groups shown by their fill: how much the fill changes across each piece
// of line, in grey or, when the caller has it, in colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <opencv2/core.hpp>

#include "grid_lines.h"

namespace picture_reader {

// The caller's picture in colour (32-bit words 0xffRRGGBB, rows `stride`
// bytes apart) and where a straightened pixel lies in it; no pixels: the
// grey alone tells.
struct ColourSource {
    const std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    cv::Matx33d fromStraightened = cv::Matx33d::eye();
};

// Per piece of `lines` (in the order of linePieces), the change of fill
// between its two sides: the largest difference of one channel (or of the
// grey) between the fills' medians. The fills are taken on strips beside
// the line, where digits seldom reach, from the pixels that are no ink in
// `darkness` (CV_32F, 0..1, the size of `grey`, 8-bit). 0 where a side
// shows too little fill to tell.
std::vector<double> fillSteps(const cv::Mat& grey, const cv::Mat& darkness, const GridLines& lines,
                              const ColourSource& colour);

// The least change of fill that shows a wall in a picture whose grain has
// the standard deviation `noise` (grey levels).
double clearFillStep(double noise);

// `steps` as they are, or all 0 when the fill marks the cells that hold
// ink (`inked`, rows*cols, as shaded givens do) rather than groups: nearly
// every clear change lies between a cell with ink and one without.
std::vector<double> unlessMarkingInk(std::vector<double> steps, const GridLines& lines, const std::vector<bool>& inked,
                                     double noise);

}  // namespace picture_reader
