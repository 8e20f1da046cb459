// Straightening a grid: the quadrilateral of the picture warped onto an
// upright rectangle of a fixed size, as a map of how dark each pixel is
// against the paper around it.
#pragma once

#include <opencv2/core.hpp>

#include "grid_find.h"

namespace picture_reader {

struct Straightened {
    cv::Mat grey;      // the warped picture, 8-bit
    cv::Mat darkness;  // CV_32F, 0 paper .. 1 ink, of things narrower than lineWindow
    double faintest = 0.15;  // the least darkness that stands out from the grain
    double noise = 0;  // the grain's standard deviation in grey levels
    cv::Rect grid;     // where the quadrilateral's outline lies in `darkness`
    cv::Matx33d toPicture;  // straightened pixels to picture pixels
};

// The window, in straightened pixels, below whose width dark things are
// ink: half the smallest cell, so a cell's fill or tint is paper.
constexpr int lineWindow = 21;

// 0 for paper, 1 for the darkest ink, of the dark things in `grey` (8-bit)
// narrower than `window` pixels; window at least 3. The grey levels that
// count as darkness 1 go to `inkContrast` when given.
cv::Mat darknessOf(const cv::Mat& grey, int window, double* inkContrast = nullptr);

// Warps `quad` of `grey` (8-bit, one channel) so that its longer side
// spans a fixed number of pixels. An outline with a side under a few
// pixels gives an empty darkness map.
Straightened straighten(const cv::Mat& grey, const Quad& quad);

}  // namespace picture_reader
