// Fill steps: the fill beside a line on either side, each the median of
// its strip, so that a stray stroke or the grain moves it little, and a
// fill that darkens slowly under uneven light changes little over the
// short way between the two strips. In colour each channel has its
// median, so tints of one brightness still differ.
#include "fill_steps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace picture_reader {

namespace {

// Darkness below this is fill, not ink.
constexpr float fillDarkness = 0.1f;
// The strips lie this far from the line, in shares of the cell's side.
constexpr double stripNear = 0.12, stripFar = 0.3;
constexpr std::size_t fewestSamples = 6;
// The least change of fill, in grey levels, that shows a wall in a clean
// picture.
constexpr double minFillStep = 5;

// The fill's channels: red, green and blue, or the grey alone.
using Fill = std::array<double, 3>;

double median(std::vector<std::uint8_t>& values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The colour at straightened pixel (x, y); none beyond the picture.
std::optional<std::uint32_t> colourAt(const ColourSource& c, int x, int y) {
    const cv::Vec3d p = c.fromStraightened * cv::Vec3d(x, y, 1);
    const long px = std::lround(p[0] / p[2]), py = std::lround(p[1] / p[2]);
    if (px < 0 || py < 0 || px >= c.width || py >= c.height) return std::nullopt;
    const auto* row = reinterpret_cast<const std::uint8_t*>(c.pixels) + py * c.stride;
    return reinterpret_cast<const std::uint32_t*>(row)[px];
}

// The fill between stripNear and stripFar of a cell's side from the
// piece's line, on the side `sign` (-1 before, +1 after); none when the
// strip holds too little fill.
std::optional<Fill> stripFill(const cv::Mat& grey, const cv::Mat& darkness, const ColourSource& colour,
                              const LinePiece& p, int sign, double side) {
    const double length = p.to - p.from;
    const int alongLo = static_cast<int>(std::lround(p.from + 0.2 * length));
    const int alongHi = static_cast<int>(std::lround(p.to - 0.2 * length));
    const int a = static_cast<int>(std::lround(p.at + sign * stripNear * side));
    const int b = static_cast<int>(std::lround(p.at + sign * stripFar * side));
    std::array<std::vector<std::uint8_t>, 3> channels;
    // Every other pixel each way tells the median as well.
    for (int s = alongLo; s <= alongHi; s += 2)
        for (int t = std::min(a, b); t <= std::max(a, b); t += 2) {
            const int y = p.vertical ? s : t, x = p.vertical ? t : s;
            if (y < 0 || y >= grey.rows || x < 0 || x >= grey.cols || darkness.at<float>(y, x) >= fillDarkness) continue;
            if (colour.pixels == nullptr) {
                channels[0].push_back(grey.at<std::uint8_t>(y, x));
            } else if (const auto rgb = colourAt(colour, x, y)) {
                for (std::size_t i = 0; i < 3; ++i) channels[i].push_back(static_cast<std::uint8_t>(*rgb >> (16 - 8 * i)));
            }
        }
    if (channels[0].size() < fewestSamples) return std::nullopt;
    Fill fill{};
    for (std::size_t i = 0; i < 3; ++i)
        if (!channels[i].empty()) fill[i] = median(channels[i]);
    return fill;
}

}  // namespace

std::vector<double> fillSteps(const cv::Mat& grey, const cv::Mat& darkness, const GridLines& lines,
                              const ColourSource& colour) {
    std::vector<double> steps;
    for (const LinePiece& p : linePieces(lines)) {
        const std::optional<Fill> before = stripFill(grey, darkness, colour, p, -1, p.before);
        const std::optional<Fill> after = stripFill(grey, darkness, colour, p, 1, p.after);
        double step = 0;
        if (before && after)
            for (std::size_t i = 0; i < 3; ++i) step = std::max(step, std::abs((*before)[i] - (*after)[i]));
        steps.push_back(step);
    }
    return steps;
}

double clearFillStep(double noise) { return std::max(minFillStep, noise); }

std::vector<double> unlessMarkingInk(std::vector<double> steps, const GridLines& lines, const std::vector<bool>& inked,
                                     double noise) {
    const std::vector<LinePiece> pieces = linePieces(lines);
    int clear = 0, inkOnOneSide = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] < clearFillStep(noise)) continue;
        ++clear;
        inkOnOneSide += inked[static_cast<std::size_t>(pieces[i].cellBefore)] != inked[static_cast<std::size_t>(pieces[i].cellAfter)];
    }
    if (clear >= 4 && inkOnOneSide * 5 >= clear * 4) std::fill(steps.begin(), steps.end(), 0.0);
    return steps;
}

}  // namespace picture_reader
