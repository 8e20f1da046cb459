// Finding where a grid may lie: the outlines of the largest blots of ink
// that have four corners.
#pragma once

#include <array>
#include <vector>

#include <opencv2/core.hpp>

namespace picture_reader {

// Four corners in picture pixels: top left, top right, bottom right,
// bottom left.
using Quad = std::array<cv::Point2f, 4>;

// The standard deviation of the grain of `grey` (8-bit), from the median
// difference of neighbouring pixels (which lines and text hardly move); 0
// for a picture narrower than two pixels.
double noiseLevel(const cv::Mat& grey);

// The outlines that could be a grid, largest first, at most `limit`.
// `grey` is 8-bit, one channel, any size; none when nothing large enough
// stands out from the paper.
std::vector<Quad> gridCandidates(const cv::Mat& grey, int limit);

}  // namespace picture_reader
