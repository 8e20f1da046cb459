// readPicture: the stages in turn. The largest outlines are tried first,
// and the first whose inside is a grid of 4..15 square-ish cells each way
// is the puzzle; text and pictures around it are never a grid.
#include <algorithm>
#include <cmath>
#include <exception>

#include <opencv2/imgproc.hpp>

#include "digits.h"
#include "grid_find.h"
#include "grid_lines.h"
#include "picture_reader.h"
#include "regions.h"
#include "straighten.h"
#include "walls.h"
#include "translations/marker.h"

namespace picture_reader {

namespace {

constexpr int minPictureSide = 32;
constexpr int outlinesTried = 6;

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

Reading readGrid(const Straightened& s, const GridLines& g, const Quad& quad) {
    Reading r;
    r.found = true;
    r.rows = static_cast<int>(g.y.size()) - 1;
    r.cols = static_cast<int>(g.x.size()) - 1;
    Walls walls = readWalls(s.darkness, g);
    r.wallRight = std::move(walls.right);
    r.wallBelow = std::move(walls.below);
    r.wallRightConfidence = std::move(walls.rightConfidence);
    r.wallBelowConfidence = std::move(walls.belowConfidence);
    r.regions = regionsOf(r.rows, r.cols, r.wallRight, r.wallBelow);
    for (int row = 0; row < r.rows; ++row)
        for (int col = 0; col < r.cols; ++col) {
            const cv::Rect2d cell(g.x[col], g.y[row], g.x[col + 1] - g.x[col], g.y[row + 1] - g.y[row]);
            const CellDigit d = readDigit(s.darkness, cell);
            r.givens.push_back(d.digit);
            r.cellConfidence.push_back(d.confidence);
        }
    for (std::size_t i = 0; i < 4; ++i) r.corners[i] = {quad[i].x, quad[i].y};
    // Grid units to straightened pixels (the lines are nearly even, so the
    // frame lines' ends stand for the whole), then on to the picture.
    const double cw = (g.x.back() - g.x.front()) / r.cols, ch = (g.y.back() - g.y.front()) / r.rows;
    const cv::Matx33d units(cw, 0, g.x.front(), 0, ch, g.y.front(), 0, 0, 1);
    const cv::Matx33d m = s.toPicture * units;
    for (int i = 0; i < 9; ++i) r.gridToPicture[static_cast<std::size_t>(i)] = m.val[i] / m.val[8];
    return r;
}

Reading readChecked(const GreyPicture& picture) {
    if (picture.pixels == nullptr || picture.width <= 0 || picture.height <= 0)
        return failure(QT_TRANSLATE_NOOP("brokkel", "De afbeelding is leeg."));
    if (picture.width < minPictureSide || picture.height < minPictureSide)
        return failure(QT_TRANSLATE_NOOP("brokkel", "De afbeelding is te klein om een puzzel in te lezen."));
    if (picture.width > maxPictureSide || picture.height > maxPictureSide || picture.stride < picture.width)
        return failure(QT_TRANSLATE_NOOP("brokkel", "De afbeelding is te groot om in te lezen."));
    const cv::Mat grey(picture.height, picture.width, CV_8UC1, const_cast<std::uint8_t*>(picture.pixels),
                       static_cast<std::size_t>(picture.stride));
    for (const Quad& quad : gridCandidates(grey, outlinesTried)) {
        const Straightened s = straighten(grey, quad);
        if (s.darkness.empty()) continue;
        const GridLines g = findGridLines(s.darkness, s.grid);
        if (g.x.empty() || g.y.empty() || !squareCells(g)) continue;
        return readGrid(s, g, quad);
    }
    return failure(QT_TRANSLATE_NOOP("brokkel", "Geen puzzelrooster gevonden in de afbeelding: er is geen raster "
                                                "van 4 tot 15 vakjes in elke richting te zien."));
}

}  // namespace

Reading readPicture(const GreyPicture& picture) {
    try {
        return readChecked(picture);
    } catch (const std::exception&) {
        // OpenCV reports what it cannot do by throwing; so does running
        // out of memory.
        return failure(QT_TRANSLATE_NOOP("brokkel", "De afbeelding kon niet gelezen worden."));
    }
}

}  // namespace picture_reader
