// Telling the thick walls between groups from the thin grid lines.
#pragma once

#include <functional>
#include <vector>

#include <opencv2/core.hpp>

#include "grid_lines.h"

namespace picture_reader {

struct Walls {
    std::vector<bool> right;  // rows*(cols-1)
    std::vector<bool> below;  // (rows-1)*cols
    std::vector<double> rightConfidence;
    std::vector<double> belowConfidence;
};

// The walls of the grid at `lines` in `darkness` (CV_32F, 0..1), in a
// picture whose grain has the standard deviation `noise`; `fillSteps`
// gives the change of fill across each piece, asked only where the lines
// leave walls unsure, and `inColour` tells whether it saw the tints or
// only their grey, in which two tints may look alike. Needs at least two
// lines each way.
Walls readWalls(const cv::Mat& darkness, const GridLines& lines, const std::function<std::vector<double>()>& fillSteps,
                double noise, bool inColour);

}  // namespace picture_reader
