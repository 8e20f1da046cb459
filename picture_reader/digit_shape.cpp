// Digit shapes as pooled edge directions: where a stroke's edge runs and
// which way the ink lies tells 5 from 6 and 6 from 8 far better than the
// ink's place alone, whose blurred masses overlap. Each edge votes for its
// two nearest directions; the votes are smoothed and pooled per cell, and
// their square roots keep a long stroke from drowning a short one.
#include "digit_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <opencv2/imgproc.hpp>

namespace picture_reader {

DigitShape digitShape(const float* darkness, int width, int height) {
    const cv::Mat crop(height, width, CV_32F, const_cast<float*>(darkness));
    const double scale = (shapeSide - 4.0) / std::max(width, height);
    const int w = std::clamp(static_cast<int>(std::lround(width * scale)), 1, shapeSide - 4);
    const int h = std::clamp(static_cast<int>(std::lround(height * scale)), 1, shapeSide - 4);
    cv::Mat scaled;
    cv::resize(crop, scaled, cv::Size(w, h), 0, 0, scale < 1 ? cv::INTER_AREA : cv::INTER_LINEAR);
    cv::Mat square = cv::Mat::zeros(shapeSide, shapeSide, CV_32F);
    scaled.copyTo(square(cv::Rect((shapeSide - w) / 2, (shapeSide - h) / 2, w, h)));
    cv::GaussianBlur(square, square, cv::Size(3, 3), 0.8);
    cv::Mat gx, gy;
    cv::Sobel(square, gx, CV_32F, 1, 0, 3);
    cv::Sobel(square, gy, CV_32F, 0, 1, 3);
    std::array<cv::Mat, shapeDirections> votes;
    for (auto& v : votes) v = cv::Mat::zeros(shapeSide, shapeSide, CV_32F);
    constexpr double step = 2 * std::numbers::pi / shapeDirections;
    for (int y = 0; y < shapeSide; ++y)
        for (int x = 0; x < shapeSide; ++x) {
            const float dx = gx.at<float>(y, x), dy = gy.at<float>(y, x);
            const float magnitude = std::hypot(dx, dy);
            if (magnitude <= 0) continue;
            const double at = (std::atan2(dy, dx) + std::numbers::pi) / step;
            // atan2 of floats may come out a hair beyond -pi.
            const int lower = (static_cast<int>(std::floor(at)) % shapeDirections + shapeDirections) % shapeDirections;
            const float upperShare = static_cast<float>(at - std::floor(at));
            votes[static_cast<std::size_t>(lower)].at<float>(y, x) += magnitude * (1 - upperShare);
            votes[static_cast<std::size_t>((lower + 1) % shapeDirections)].at<float>(y, x) += magnitude * upperShare;
        }
    DigitShape shape{};
    double norm = 0;
    for (std::size_t d = 0; d < votes.size(); ++d) {
        cv::Mat pooled;
        cv::GaussianBlur(votes[d], pooled, cv::Size(5, 5), 1.2);
        cv::resize(pooled, pooled, cv::Size(shapeCells, shapeCells), 0, 0, cv::INTER_AREA);
        for (int i = 0; i < shapeCells * shapeCells; ++i) {
            const float v = std::sqrt(std::max(0.0f, pooled.at<float>(i)));
            shape[d * shapeCells * shapeCells + static_cast<std::size_t>(i)] = v;
            norm += v * v;
        }
    }
    if (norm <= 0) return shape;
    const float inverse = static_cast<float>(1 / std::sqrt(norm));
    for (float& v : shape) v *= inverse;
    return shape;
}

float similarity(const DigitShape& a, const DigitShape& b) {
    float dot = 0;
    for (std::size_t i = 0; i < a.size(); ++i) dot += a[i] * b[i];
    return dot;
}

}  // namespace picture_reader
