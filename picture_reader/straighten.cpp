// The warp and the darkness map. Large grids are shrunk by area averaging
// before the warp, because a warp samples and would lose thin lines; the
// paper's brightness is taken locally over a window wider than any line
// and narrower than a cell, so shadows, tinted paper and coloured fills
// fall away.
#include "straighten.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

namespace picture_reader {

namespace {

constexpr int straightSide = 640;  // the longer side of the grid, straightened
constexpr int margin = 12;

double distance(cv::Point2f a, cv::Point2f b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

cv::Mat darknessOf(const cv::Mat& grey, int window, double* inkContrast) {
    cv::Mat g, paper;
    // A little smoothing takes the grain out of the paper.
    cv::GaussianBlur(grey, g, cv::Size(3, 3), 0.8);
    // The paper is the brightness with everything dark and narrower than
    // the window closed over; a closing keeps the sharp edge of a shadow
    // or of a coloured fill where it is.
    cv::morphologyEx(g, paper, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(window, window)));
    cv::Mat dark;
    cv::subtract(paper, g, dark, cv::noArray(), CV_32F);
    // Ink is as dark as the darkest percent of the grid; contrast below
    // that of faint print is not ink.
    cv::Mat flat = dark.reshape(1, 1).clone();
    const int k = static_cast<int>(flat.cols * 0.99);
    std::nth_element(flat.ptr<float>(), flat.ptr<float>() + k, flat.ptr<float>() + flat.cols);
    const float contrast = std::max(40.0f, flat.at<float>(k));
    if (inkContrast != nullptr) *inkContrast = contrast;
    dark *= 1.0f / contrast;
    cv::min(dark, 1.0, dark);
    return dark;
}

Straightened straighten(const cv::Mat& grey, const Quad& quad) {
    const double width = (distance(quad[0], quad[1]) + distance(quad[3], quad[2])) / 2;
    const double height = (distance(quad[0], quad[3]) + distance(quad[1], quad[2])) / 2;
    Straightened s;
    if (std::min(width, height) < 8) return s;
    const double scale = straightSide / std::max(width, height);
    const int w = std::max(8, static_cast<int>(std::lround(width * scale)));
    const int h = std::max(8, static_cast<int>(std::lround(height * scale)));

    // Shrink the part of the picture around the grid first when the warp
    // would shrink it by more than a little.
    const cv::Rect whole(0, 0, grey.cols, grey.rows);
    std::vector<cv::Point2f> corners(quad.begin(), quad.end());
    cv::Rect around = cv::boundingRect(corners);
    around = cv::Rect(around.x - 4, around.y - 4, around.width + 8, around.height + 8) & whole;
    const double shrink = std::min(1.0, 1.4 * scale);
    cv::Mat source = grey(around);
    if (shrink < 1) cv::resize(source, source, cv::Size(), shrink, shrink, cv::INTER_AREA);
    const double sx = static_cast<double>(source.cols) / around.width;
    const double sy = static_cast<double>(source.rows) / around.height;
    std::vector<cv::Point2f> from(4), to = {{float(margin), float(margin)},
                                             {float(margin + w), float(margin)},
                                             {float(margin + w), float(margin + h)},
                                             {float(margin), float(margin + h)}};
    for (int i = 0; i < 4; ++i)
        from[i] = {static_cast<float>((quad[i].x - around.x) * sx), static_cast<float>((quad[i].y - around.y) * sy)};
    const cv::Mat m = cv::getPerspectiveTransform(from, to);
    // Beyond the picture's edge lies white paper, so a frame cut off by
    // the edge still stands out as a line.
    cv::Mat warped;
    cv::warpPerspective(source, warped, m, cv::Size(w + 2 * margin, h + 2 * margin), cv::INTER_LINEAR,
                        cv::BORDER_CONSTANT, cv::Scalar(255));
    s.grey = warped;
    double inkContrast = 0;
    s.darkness = darknessOf(warped, lineWindow, &inkContrast);
    // Faint lines stand out from the grain by a few of its deviations;
    // never asked more than plain print needs.
    s.noise = noiseLevel(warped);
    s.faintest = std::min(0.15, std::max(8.0, 3 * s.noise) / inkContrast);
    s.grid = cv::Rect(margin, margin, w, h);

    // Back: straightened -> shrunk source -> picture.
    const cv::Matx33d back = cv::Matx33d(m).inv();
    const cv::Matx33d unshrink(1 / sx, 0, around.x, 0, 1 / sy, around.y, 0, 0, 1);
    s.toPicture = unshrink * back;
    return s;
}

}  // namespace picture_reader
