// Digit shapes as pooled edge directions: where a stroke's edge runs and
// which way the ink lies tells 5 from 6 and 6 from 8 far better than the
// ink's place alone, whose blurred masses overlap. Each edge votes for its
// two nearest directions; the votes are smoothed and pooled per cell, and
// their square roots keep a long stroke from drowning a short one.
//
// Smoothing a direction's votes and then averaging them over a cell is
// one linear map, the same along both axes; it is worked out once, so
// that each edge's vote goes straight into the few cells it reaches
// instead of eight maps being blurred and shrunk for every digit read.
#include "digit_shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <opencv2/imgproc.hpp>

namespace picture_reader {

namespace {

constexpr int cellSide = shapeSide / shapeCells;
// The smoothing of the votes: a Gaussian of this width and radius.
constexpr int smoothRadius = 2;
constexpr double smoothSigma = 1.2;

// How much of a vote at one position along an axis reaches each of the
// cells it lies near: the smoothing (mirrored at the square's edge,
// without repeating the edge) followed by the mean over a cell. A vote
// reaches at most two cells.
struct AxisShare {
    int cell[2] = {0, 0};
    float share[2] = {0, 0};
};

std::array<AxisShare, shapeSide> axisShares() {
    const cv::Mat kernel = cv::getGaussianKernel(2 * smoothRadius + 1, smoothSigma, CV_32F);
    const auto mirrored = [](int i) { return i < 0 ? -i : i >= shapeSide ? 2 * (shapeSide - 1) - i : i; };
    std::array<std::array<float, shapeCells>, shapeSide> reach{};
    for (int q = 0; q < shapeSide; ++q)
        for (int k = -smoothRadius; k <= smoothRadius; ++k)
            reach[static_cast<std::size_t>(mirrored(q + k))][static_cast<std::size_t>(q / cellSide)] +=
                kernel.at<float>(k + smoothRadius) / cellSide;
    std::array<AxisShare, shapeSide> shares{};
    for (std::size_t p = 0; p < reach.size(); ++p) {
        int found = 0;
        for (int c = 0; c < shapeCells && found < 2; ++c)
            if (reach[p][static_cast<std::size_t>(c)] > 0) {
                shares[p].cell[found] = c;
                shares[p].share[found] = reach[p][static_cast<std::size_t>(c)];
                ++found;
            }
    }
    return shares;
}

}  // namespace

DigitShape digitShape(const float* darkness, int width, int height) {
    static const std::array<AxisShare, shapeSide> shares = axisShares();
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
    constexpr int cellCount = shapeCells * shapeCells;
    DigitShape pooled{};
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
            const std::array<std::pair<int, float>, 2> votes{
                {{lower, magnitude * (1 - upperShare)}, {(lower + 1) % shapeDirections, magnitude * upperShare}}};
            const AxisShare& across = shares[static_cast<std::size_t>(x)];
            const AxisShare& down = shares[static_cast<std::size_t>(y)];
            for (const auto& [direction, vote] : votes)
                for (int i = 0; i < 2; ++i)
                    for (int j = 0; j < 2; ++j)
                        pooled[static_cast<std::size_t>(direction * cellCount + down.cell[i] * shapeCells + across.cell[j])] +=
                            vote * down.share[i] * across.share[j];
        }
    DigitShape shape{};
    double norm = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        shape[i] = std::sqrt(std::max(0.0f, pooled[i]));
        norm += shape[i] * shape[i];
    }
    if (norm <= 0) return shape;
    const float inverse = static_cast<float>(1 / std::sqrt(norm));
    for (float& v : shape) v *= inverse;
    return shape;
}

// Eight sums side by side, which the compiler keeps in vector registers:
// the table is compared with every digit read.
float similarity(const DigitShape& a, const DigitShape& b) {
    constexpr std::size_t lanes = 8;
    static_assert(shapeLength % lanes == 0);
    std::array<float, lanes> partial{};
    for (std::size_t i = 0; i < a.size(); i += lanes)
        for (std::size_t j = 0; j < lanes; ++j) partial[j] += a[i + j] * b[i + j];
    float dot = 0;
    for (const float p : partial) dot += p;
    return dot;
}

}  // namespace picture_reader
