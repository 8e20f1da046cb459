// Digits: the ink in the cell's middle is cut into connected pieces;
// pieces large enough and not line remnants make the digit's box, whose
// shape is compared with every shape of the trained table. The nearest
// digit wins; the gap to the nearest other digit is the confidence. Print
// of every face and size in the table, even blurred or tiny, lies close to
// one of its shapes; handwriting, drawn marks and pictures lie far from
// all of them, and are no givens.
#include "digits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <opencv2/imgproc.hpp>

#include "digit_shape.h"
#include "digit_table.h"

namespace picture_reader {

namespace {

// The table decoded once: each template's shape and digit.
const std::vector<std::pair<int, DigitShape>>& templateShapes() {
    static const std::vector<std::pair<int, DigitShape>> shapes = [] {
        std::vector<std::pair<int, DigitShape>> out;
        for (const DigitTemplate& t : digitTemplates()) {
            DigitShape shape{};
            float norm = 0;
            for (std::size_t i = 0; i < shape.size(); ++i) {
                const char c = t.levels[i];
                shape[i] = static_cast<float>(c <= '9' ? c - '0' : c - 'a' + 10);
                norm += shape[i] * shape[i];
            }
            for (auto& v : shape) v /= std::sqrt(norm);
            out.emplace_back(t.digit, shape);
        }
        return out;
    }();
    return shapes;
}

// The least likeness to the nearest printed shape that print reaches even
// in pictures of a few hundred pixels, and the likeness from which the
// shape is sure to be print.
constexpr float printLikeness = 0.88f;
constexpr float surePrint = 0.91f;
// The gap in likeness between the two nearest digits from which the nearer
// is sure.
constexpr float sureGap = 0.024f;

CellDigit classify(const DigitShape& shape) {
    std::array<float, 10> best{};
    for (const auto& [digit, t] : templateShapes())
        best[static_cast<std::size_t>(digit)] = std::max(best[static_cast<std::size_t>(digit)], similarity(shape, t));
    const auto first = std::max_element(best.begin() + 1, best.end());
    float second = 0;
    for (std::size_t d = 1; d < best.size(); ++d)
        if (best.begin() + static_cast<long>(d) != first) second = std::max(second, best[d]);
    if (*first < printLikeness) return {.confidence = 0, .unlikePrint = true};
    CellDigit c;
    c.digit = static_cast<std::uint8_t>(first - best.begin());
    c.confidence = std::clamp((*first - second) / sureGap, 0.0f, 1.0f) *
                   std::clamp((*first - printLikeness) / (surePrint - printLikeness), 0.0f, 1.0f);
    return c;
}

// `dark` and `ink` cover the digit's box `box` within `grey`, the cell's
// middle `middle` and side `side`; the ink holds at least one pixel. A
// stroke of width w and length l covers about w*l pixels with 2*l on its
// edge. Light and shadow scale paper and ink alike, so the strokes'
// darkness is their grey as a share of the paper's.
InkStyle inkStyle(const cv::Mat& dark, const cv::Mat& ink, const cv::Mat& grey, const cv::Rect& box, cv::Point2d middle,
                  double side) {
    int area = 0, edge = 0;
    for (int y = 0; y < ink.rows; ++y)
        for (int x = 0; x < ink.cols; ++x) {
            if (ink.at<std::uint8_t>(y, x) == 0) continue;
            ++area;
            const auto paper = [&](int v, int u) {
                return v < 0 || u < 0 || v >= ink.rows || u >= ink.cols || ink.at<std::uint8_t>(v, u) == 0;
            };
            if (paper(y - 1, x) || paper(y + 1, x) || paper(y, x - 1) || paper(y, x + 1)) ++edge;
        }
    double darkest = 0;
    cv::minMaxLoc(dark, nullptr, &darkest);
    double inkGrey = 0;
    int core = 0;
    const cv::Mat boxGrey = grey(box);
    for (int y = 0; y < dark.rows; ++y)
        for (int x = 0; x < dark.cols; ++x)
            if (dark.at<float>(y, x) >= 0.8 * darkest) inkGrey += boxGrey.at<std::uint8_t>(y, x), ++core;
    std::vector<std::uint8_t> levels(grey.begin<std::uint8_t>(), grey.end<std::uint8_t>());
    const auto paperAt = levels.begin() + static_cast<long>(0.9 * (levels.size() - 1));
    std::nth_element(levels.begin(), paperAt, levels.end());
    const double paper = std::max(1, static_cast<int>(*paperAt));
    InkStyle s;
    s.height = box.height / side;
    s.offsetX = (box.x + box.width / 2.0 - middle.x) / side;
    s.offsetY = (box.y + box.height / 2.0 - middle.y) / side;
    s.stroke = 2.0 * area / std::max(1, edge) / side;
    s.darkness = std::clamp(1 - inkGrey / std::max(1, core) / paper, 0.0, 1.0);
    return s;
}

}  // namespace

CellDigit readDigit(const cv::Mat& darkness, const cv::Mat& grey, const cv::Rect2d& cell) {
    const double side = std::min(cell.width, cell.height);
    const double inset = 0.13 * side;
    const cv::Rect inner = cv::Rect(cv::Rect2d(cell.x + inset, cell.y + inset, cell.width - 2 * inset, cell.height - 2 * inset)) &
                           cv::Rect(0, 0, darkness.cols, darkness.rows);
    if (inner.width < 4 || inner.height < 4) return {.confidence = 0};
    const cv::Mat dark = darkness(inner);
    // Blur and shadow leave strokes less dark; the threshold follows the
    // darkest ink of the cell.
    double darkest = 0;
    cv::minMaxLoc(dark, nullptr, &darkest);
    cv::Mat ink = dark > std::max(0.2, 0.4 * darkest);
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
    const double minArea = std::max(3.0, 0.003 * inner.area());
    const cv::Point2d middle(inner.width / 2.0, inner.height / 2.0);
    const int band = static_cast<int>(0.1 * side) + 1;
    std::vector<int> inEdgeBand(static_cast<std::size_t>(count), 0);
    for (int y = 0; y < labels.rows; ++y)
        for (int x = 0; x < labels.cols; ++x)
            if (std::min({x, y, labels.cols - 1 - x, labels.rows - 1 - y}) < band)
                ++inEdgeBand[static_cast<std::size_t>(labels.at<int>(y, x))];
    std::vector<cv::Rect> pieces;
    int seed = -1;
    double seedArea = 0, largestArea = 0;
    for (int i = 1; i < count; ++i) {
        const cv::Rect r(stats.at<int>(i, cv::CC_STAT_LEFT), stats.at<int>(i, cv::CC_STAT_TOP),
                         stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT));
        const double area = stats.at<int>(i, cv::CC_STAT_AREA);
        if (area < minArea) continue;
        // What remains of a line, a thick frame or a wall's corner lies in
        // a band along the edge; a digit lies mostly inside it.
        if (inEdgeBand[static_cast<std::size_t>(i)] > 0.5 * area) continue;
        const cv::Point2d centre(r.x + r.width / 2.0, r.y + r.height / 2.0);
        pieces.push_back(r);
        largestArea = std::max(largestArea, area);
        if (std::abs(centre.x - middle.x) < 0.25 * inner.width && std::abs(centre.y - middle.y) < 0.25 * inner.height &&
            area > seedArea)
            seed = static_cast<int>(pieces.size()) - 1, seedArea = area;
    }
    // A blank cell with specks of grain is still blank; a blot off the
    // middle is worth a look.
    if (seed < 0) return {.confidence = largestArea < 0.01 * inner.area() ? 1.0 : 0.4};
    // The digit: every piece around the middle (a stroke broken by blur or
    // noise falls into several).
    cv::Rect box = pieces[static_cast<std::size_t>(seed)];
    for (const cv::Rect& r : pieces) {
        const cv::Point2d centre(r.x + r.width / 2.0, r.y + r.height / 2.0);
        if (std::abs(centre.x - middle.x) < 0.3 * side && std::abs(centre.y - middle.y) < 0.3 * side) box |= r;
    }
    if (box.height < 0.15 * cell.height) return {.confidence = 0.4};
    const cv::Mat crop = dark(box).clone();
    CellDigit read = classify(digitShape(crop.ptr<float>(), crop.cols, crop.rows));
    if (read.digit != 0) read.ink = inkStyle(dark(box), ink(box), grey(inner), box, middle, side);
    return read;
}

}  // namespace picture_reader
