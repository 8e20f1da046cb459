// Straightening a grid: the quadrilateral of the picture warped onto an
// upright rectangle of a fixed size, as a map of how dark each pixel is
// against the paper around it.
#pragma once

#include <opencv2/core.hpp>

#include "grid_find.h"

namespace picture_reader {

struct Straightened {
    cv::Mat darkness;  // CV_32F, 0 paper .. 1 ink
    cv::Rect grid;     // where the quadrilateral's outline lies in `darkness`
    cv::Matx33d toPicture;  // straightened pixels to picture pixels
};

// Warps `quad` of `grey` (8-bit, one channel) so that its longer side
// spans a fixed number of pixels. An outline with a side under a few
// pixels gives an empty darkness map.
Straightened straighten(const cv::Mat& grey, const Quad& quad);

}  // namespace picture_reader
