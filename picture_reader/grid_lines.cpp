// Grid lines from profiles: a line of the grid runs the whole width, so
// the share of its length that is ink stands far above that of a row
// through digits and crossing lines. The cell count is the largest for which every evenly spaced place holds such
// a line; halving the cells would put places in the middle of cells,
// where there is no line.
#include "grid_lines.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>

#include "game_unit/game_unit.h"

namespace picture_reader {

namespace {

// The darkness that counts as ink in print of the usual contrast.
constexpr double plainInk = 0.15;
// The share of a line's length that is ink when it is drawn solid.
constexpr double solidLine = 0.9;

// Per place along the direction: the mean darkness of the line there
// across the grid, and the share of that line that is ink within a few
// pixels.
struct Profiles {
    std::vector<double> darkness;
    std::vector<double> coverage;
};

// The mean of `m` along each line across the grid: rows between its left
// and right edge, or columns between its top and bottom.
std::vector<double> meanAlong(const cv::Mat& m, const cv::Rect& grid, bool horizontalLines) {
    const cv::Rect across = horizontalLines ? cv::Rect(grid.x, 0, grid.width, m.rows) : cv::Rect(0, grid.y, m.cols, grid.height);
    cv::Mat mean;
    cv::reduce(m(across), mean, horizontalLines ? 1 : 0, cv::REDUCE_AVG, CV_64F);
    return {mean.begin<double>(), mean.end<double>()};
}

// The darkness near each pixel: smoothed along the line, grain falls away
// and faint lines stay; widened across it, a slight tilt still lies
// within reach.
cv::Mat nearInk(const cv::Mat& darkness, bool horizontalLines) {
    cv::Mat near;
    cv::blur(darkness, near, horizontalLines ? cv::Size(9, 1) : cv::Size(1, 9));
    cv::dilate(near, near, cv::getStructuringElement(cv::MORPH_RECT, horizontalLines ? cv::Size(1, 7) : cv::Size(7, 1)));
    return near;
}

// The share of each line that is ink, `near` above `faintest`.
std::vector<double> coverage(const cv::Mat& near, const cv::Rect& grid, bool horizontalLines, double faintest) {
    cv::Mat ink;
    cv::threshold(near, ink, faintest, 1.0, cv::THRESH_BINARY);
    return meanAlong(ink, grid, horizontalLines);
}

// The strongest value of `p` within `reach` of `at`, and where it lies.
std::pair<double, double> peakNear(const std::vector<double>& p, double at, double reach) {
    const int lo = std::max(0, static_cast<int>(std::floor(at - reach)));
    const int hi = std::min(static_cast<int>(p.size()) - 1, static_cast<int>(std::ceil(at + reach)));
    double best = -1, where = at;
    for (int i = lo; i <= hi; ++i)
        if (p[static_cast<std::size_t>(i)] > best) best = p[static_cast<std::size_t>(i)], where = i;
    return {std::max(best, 0.0), where};
}

// The centre of the line found near `at` (within the few pixels by which
// the widened ink reaches past it): the darkness-weighted mean of the run
// around the darkest place above half its darkness, no wider than `reach`
// either way.
double centreOfLine(const std::vector<double>& p, int at, double reach) {
    const int peak = static_cast<int>(peakNear(p, at, 4).second);
    const double half = p[static_cast<std::size_t>(peak)] / 2;
    const int lowest = std::max(0, static_cast<int>(peak - reach));
    const int highest = std::min(static_cast<int>(p.size()) - 1, static_cast<int>(peak + reach));
    int lo = peak, hi = peak;
    while (lo > lowest && p[static_cast<std::size_t>(lo - 1)] > half) --lo;
    while (hi < highest && p[static_cast<std::size_t>(hi + 1)] > half) ++hi;
    double sum = 0, weighted = 0;
    for (int i = lo; i <= hi; ++i) {
        sum += p[static_cast<std::size_t>(i)];
        weighted += p[static_cast<std::size_t>(i)] * i;
    }
    return sum > 0 ? weighted / sum : peak;
}

// The line positions along one direction; the frame lies near `start` and
// `end`, the outline's edges.
LinePositions linesAlong(const Profiles& profile, double start, double end) {
    const std::vector<double>& p = profile.coverage;
    const double length = end - start;
    const double reachFrame = length / (3.0 * game_unit::maxSide);
    const auto first = peakNear(p, start + reachFrame, reachFrame * 1.5);
    const auto last = peakNear(p, end - reachFrame, reachFrame * 1.5);
    // A frame cut off with the picture lies on the outline's edge.
    const double a = first.first >= 0.5 ? centreOfLine(profile.darkness, static_cast<int>(first.second), reachFrame) : start;
    const double b = last.first >= 0.5 ? centreOfLine(profile.darkness, static_cast<int>(last.second), reachFrame) : end;
    if (b - a < length / 2) return {};

    for (int n = game_unit::maxSide; n >= game_unit::minSide; --n) {
        const double cell = (b - a) / n;
        const double reach = cell / 8;
        double weakestLine = 1e9, strongestGap = 0;
        for (int i = 1; i < n; ++i) weakestLine = std::min(weakestLine, peakNear(p, a + i * cell, reach).first);
        for (int i = 0; i < n; ++i) strongestGap = std::max(strongestGap, p[static_cast<std::size_t>(std::lround(a + (i + 0.5) * cell))]);
        if (weakestLine < 0.5 || weakestLine < 1.4 * strongestGap) continue;
        LinePositions lines{a};
        for (int i = 1; i < n; ++i) lines.push_back(centreOfLine(profile.darkness, static_cast<int>(peakNear(p, a + i * cell, reach).second), reach));
        lines.push_back(b);
        return lines;
    }
    return {};
}

// The lines along one direction, with ink as plain print has it and,
// unless every inner line found is solid ink, down to the faintest ink
// that stands out from the grain. Faint lines are taken only when they
// give more cells: then plain print alone saw just the walls, whose chance
// places can pass for a coarser grid, whereas a shadow's edge alone never
// makes a whole finer grid.
LinePositions linesAlong(const cv::Mat& darkness, const cv::Rect& grid, bool horizontalLines, double faintest) {
    const double start = horizontalLines ? grid.y : grid.x, end = start + (horizontalLines ? grid.height : grid.width);
    const cv::Mat near = nearInk(darkness, horizontalLines);
    Profiles profile{meanAlong(darkness, grid, horizontalLines), coverage(near, grid, horizontalLines, plainInk)};
    LinePositions lines = linesAlong(profile, start, end);
    double weakest = lines.empty() ? 0 : 1;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) weakest = std::min(weakest, peakNear(profile.coverage, lines[i], 2).first);
    if (faintest >= plainInk || weakest >= solidLine) return lines;
    profile.coverage = coverage(near, grid, horizontalLines, faintest);
    LinePositions faint = linesAlong(profile, start, end);
    return faint.size() > lines.size() ? faint : lines;
}

}  // namespace

std::vector<LinePiece> linePieces(const GridLines& lines) {
    const int rows = static_cast<int>(lines.y.size()) - 1, cols = static_cast<int>(lines.x.size()) - 1;
    const LinePositions &x = lines.x, &y = lines.y;
    std::vector<LinePiece> pieces;
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c < cols; ++c)
            pieces.push_back({true, x[c], y[r], y[r + 1], x[c] - x[c - 1], x[c + 1] - x[c], r * cols + c - 1, r * cols + c});
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            pieces.push_back({false, y[r], x[c], x[c + 1], y[r] - y[r - 1], y[r + 1] - y[r], (r - 1) * cols + c, r * cols + c});
    return pieces;
}

GridLines findGridLines(const cv::Mat& darkness, const cv::Rect& grid, double faintest) {
    return {linesAlong(darkness, grid, false, faintest), linesAlong(darkness, grid, true, faintest)};
}

}  // namespace picture_reader
