// readPicture: the stages in turn. Small pictures are enlarged first, so
// that lines a pixel wide keep their place through the warp. The largest
// outlines are tried first; each whose inside is a grid of 4..15
// square-ish cells each way is read, and the first that could be a puzzle
// of this kind (not the equal boxes of a sudoku) is the puzzle, the
// others are kept as alternatives. Text and pictures around a grid are
// never a grid. The digits of a grid are judged together: those unlike
// its print are handwriting.
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

#include <opencv2/imgproc.hpp>

#include "digits.h"
#include "fill_steps.h"
#include "grid_find.h"
#include "grid_lines.h"
#include "picture_reader.h"
#include "print_style.h"
#include "regions.h"
#include "straighten.h"
#include "walls.h"
#include "translations/marker.h"

namespace picture_reader {

namespace {

constexpr int minPictureSide = 32;
constexpr int outlinesTried = 6;
// Pictures whose longer side is below this are enlarged to it.
constexpr double enlargedSide = 800;
constexpr std::size_t maxAlternatives = 3;

Reading failure(std::string message) {
    Reading r;
    r.message = std::move(message);
    return r;
}

// Square cells, give or take what a photo at an angle does to them.
bool squareCells(const GridLines& g) {
    const double cellWidth = (g.x.back() - g.x.front()) / (g.x.size() - 1);
    const double cellHeight = (g.y.back() - g.y.front()) / (g.y.size() - 1);
    const double ratio = cellWidth / cellHeight;
    return ratio > 0.6 && ratio < 1 / 0.6;
}

// A cell's side in the caller's picture, from the grid's outline.
double cellPixels(const Reading& r) {
    const auto length = [](const Point& a, const Point& b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const auto& c = r.corners;
    const double across = (length(c[0], c[1]) + length(c[3], c[2])) / (2.0 * r.cols);
    const double down = (length(c[0], c[3]) + length(c[1], c[2])) / (2.0 * r.rows);
    return (across + down) / 2;
}

// The grid read from the straightened outline `quad`; `toPicture` maps the
// pixels the outline was found in to those of the caller's picture.
// `colour` is the caller's picture in colour, if any.
Reading readGrid(const Straightened& s, const GridLines& g, const Quad& quad, const cv::Matx33d& toPicture,
                 const ColourSource& colour) {
    Reading r;
    r.found = true;
    r.rows = static_cast<int>(g.y.size()) - 1;
    r.cols = static_cast<int>(g.x.size()) - 1;
    const double cw = (g.x.back() - g.x.front()) / r.cols, ch = (g.y.back() - g.y.front()) / r.rows;
    // Walls and digits are darkness against their own cell's fill: the
    // window is wider than any wall or stroke and narrower than the fill.
    const int window = std::max(lineWindow, static_cast<int>(0.6 * std::min(cw, ch)));
    const cv::Mat cellDarkness = window == lineWindow ? s.darkness : darknessOf(s.grey, window);
    std::vector<CellDigit> cells;
    std::vector<bool> inked;
    for (int row = 0; row < r.rows; ++row)
        for (int col = 0; col < r.cols; ++col) {
            const cv::Rect2d cell(g.x[col], g.y[row], g.x[col + 1] - g.x[col], g.y[row + 1] - g.y[row]);
            cells.push_back(readDigit(cellDarkness, s.grey, cell));
            inked.push_back(cells.back().digit != 0 || cells.back().unlikePrint);
        }
    ColourSource source = colour;
    source.fromStraightened = toPicture * s.toPicture;
    const auto steps = [&] { return unlessMarkingInk(fillSteps(s.grey, cellDarkness, g, source), g, inked, s.noise); };
    Walls walls = readWalls(cellDarkness, g, steps, s.noise, colour.pixels != nullptr);
    r.wallRight = std::move(walls.right);
    r.wallBelow = std::move(walls.below);
    r.wallRightConfidence = std::move(walls.rightConfidence);
    r.wallBelowConfidence = std::move(walls.belowConfidence);
    r.regions = regionsOf(r.rows, r.cols, r.wallRight, r.wallBelow);
    for (std::size_t i = 0; i < 4; ++i) {
        const cv::Vec3d p = toPicture * cv::Vec3d(quad[i].x, quad[i].y, 1);
        r.corners[i] = {p[0] / p[2], p[1] / p[2]};
    }
    std::vector<std::optional<InkStyle>> styles;
    for (const CellDigit& d : cells) styles.push_back(d.digit != 0 ? std::optional(d.ink) : std::nullopt);
    const std::vector<Writing> writing = judgeWriting(styles, cellPixels(r));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        CellDigit& d = cells[i];
        if (writing[i] == Writing::unlikePrint) d = {.confidence = 0, .unlikePrint = true};
        if (writing[i] == Writing::doubtful) d.confidence = std::min(d.confidence, doubtfulBelow / 2);
        r.givens.push_back(d.digit);
        r.cellConfidence.push_back(d.confidence);
        if (d.unlikePrint) r.unprinted.push_back(static_cast<int>(i));
    }
    // Grid units to straightened pixels (the lines are nearly even, so the
    // frame lines' ends stand for the whole), then on to the picture.
    const cv::Matx33d units(cw, 0, g.x.front(), 0, ch, g.y.front(), 0, 0, 1);
    const cv::Matx33d m = toPicture * s.toPicture * units;
    for (int i = 0; i < 9; ++i) r.gridToPicture[static_cast<std::size_t>(i)] = m.val[i] / m.val[8];
    return r;
}

// Whether the middle of `quad` (in the enlarged picture) lies inside the
// grid already read.
bool overlaps(const Reading& read, const Quad& quad, const cv::Matx33d& toPicture) {
    const cv::Point2f centre = (quad[0] + quad[1] + quad[2] + quad[3]) * 0.25f;
    const cv::Vec3d p = toPicture * cv::Vec3d(centre.x, centre.y, 1);
    std::vector<cv::Point2f> outline;
    for (const Point& c : read.corners) outline.emplace_back(static_cast<float>(c.x), static_cast<float>(c.y));
    return cv::pointPolygonTest(outline, cv::Point2f(static_cast<float>(p[0] / p[2]), static_cast<float>(p[1] / p[2])), false) >= 0;
}

// A grid cut into equal rectangles of six cells or more is a sudoku or
// the like, not a puzzle of this kind.
bool sudokuLike(const Reading& r) {
    const int groups = 1 + *std::max_element(r.regions.begin(), r.regions.end());
    std::vector<int> top(groups, r.rows), left(groups, r.cols), bottom(groups, -1), right(groups, -1), size(groups, 0);
    for (int i = 0; i < r.rows * r.cols; ++i) {
        const auto g = static_cast<std::size_t>(r.regions[static_cast<std::size_t>(i)]);
        top[g] = std::min(top[g], i / r.cols), bottom[g] = std::max(bottom[g], i / r.cols);
        left[g] = std::min(left[g], i % r.cols), right[g] = std::max(right[g], i % r.cols);
        ++size[g];
    }
    for (std::size_t g = 0; g < size.size(); ++g)
        if (size[g] != size[0] || size[g] < 6 || (bottom[g] - top[g] + 1) * (right[g] - left[g] + 1) != size[g]) return false;
    return true;
}

Reading readChecked(const GreyPicture& picture, const ColourPicture& colourPicture) {
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0)
        return failure(QT_TRANSLATE_NOOP("brokkel", "De afbeelding is leeg."));
    if (picture.width < minPictureSide || picture.height < minPictureSide)
        return failure(QT_TRANSLATE_NOOP("brokkel", "De afbeelding is te klein om een puzzel in te lezen."));
    if (picture.width > maxPictureSide || picture.height > maxPictureSide || picture.stride < picture.width)
        return failure(QT_TRANSLATE_NOOP("brokkel", "De afbeelding is te groot om in te lezen."));
    const cv::Mat given(picture.height, picture.width, CV_8UC1, const_cast<std::uint8_t*>(picture.pixels),
                        static_cast<std::size_t>(picture.stride));
    cv::Mat grey = given;
    const double enlarge = std::floor(enlargedSide / std::max(picture.width, picture.height));
    if (enlarge >= 2) cv::resize(given, grey, cv::Size(), enlarge, enlarge, cv::INTER_CUBIC);
    const cv::Matx33d toPicture(1 / std::max(1.0, enlarge), 0, 0, 0, 1 / std::max(1.0, enlarge), 0, 0, 0, 1);
    ColourSource colour;
    if (colourPicture.pixels != nullptr && colourPicture.stride >= 4 * std::ptrdiff_t{picture.width})
        colour = {colourPicture.pixels, colourPicture.stride, picture.width, picture.height};
    std::vector<Reading> grids;
    for (const Quad& quad : gridCandidates(grey, outlinesTried)) {
        if (grids.size() > maxAlternatives) break;
        if (std::any_of(grids.begin(), grids.end(), [&](const Reading& r) { return overlaps(r, quad, toPicture); })) continue;
        const Straightened s = straighten(grey, quad);
        if (s.darkness.empty()) continue;
        const GridLines g = findGridLines(s.darkness, s.grid, s.faintest);
        if (g.x.empty() || g.y.empty() || !squareCells(g)) continue;
        grids.push_back(readGrid(s, g, quad, toPicture, colour));
    }
    if (!grids.empty()) {
        const auto best = std::find_if(grids.begin(), grids.end(), [](const Reading& r) { return !sudokuLike(r); });
        if (best != grids.end() && best != grids.begin()) std::iter_swap(grids.begin(), best);
        Reading chosen = std::move(grids.front());
        chosen.alternatives.assign(std::make_move_iterator(grids.begin() + 1), std::make_move_iterator(grids.end()));
        return chosen;
    }
    return failure(QT_TRANSLATE_NOOP("brokkel", "Geen puzzelrooster gevonden in de afbeelding: er is geen raster "
                                                "van 4 tot 15 vakjes in elke richting te zien."));
}

}  // namespace

Reading readPicture(const GreyPicture& picture, const ColourPicture& colour) {
    try {
        return readChecked(picture, colour);
    } catch (const std::exception&) {
        // OpenCV reports what it cannot do by throwing; so does running
        // out of memory.
        return failure(QT_TRANSLATE_NOOP("brokkel", "De afbeelding kon niet gelezen worden."));
    }
}

}  // namespace picture_reader
