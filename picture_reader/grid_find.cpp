// Grid candidates: the picture is thresholded against the paper's own
// local brightness (shadows and yellowed paper), so every line of a grid
// joins one blot whose outline, reduced to four corners, frames the grid.
#include "grid_find.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <opencv2/imgproc.hpp>

namespace picture_reader {

namespace {

// Finding needs no more detail than this; larger pictures are shrunk.
constexpr double findSide = 1000;

// Corners ordered top left, top right, bottom right, bottom left, by the
// angle around their centre; the top left has the smallest x + y.
Quad ordered(std::vector<cv::Point2f> pts) {
    cv::Point2f c(0, 0);
    for (const auto& p : pts) c += p * 0.25f;
    std::sort(pts.begin(), pts.end(), [c](const cv::Point2f& a, const cv::Point2f& b) {
        return std::atan2(a.y - c.y, a.x - c.x) < std::atan2(b.y - c.y, b.x - c.x);
    });
    std::size_t first = 0;
    for (std::size_t i = 1; i < 4; ++i)
        if (pts[i].x + pts[i].y < pts[first].x + pts[first].y) first = i;
    Quad q;
    for (std::size_t i = 0; i < 4; ++i) q[i] = pts[(first + i) % 4];
    return q;
}

// The hull reduced to four corners; when no tolerance gives exactly four,
// the points farthest along the two diagonals.
Quad fourCorners(const std::vector<cv::Point>& hull) {
    const double perimeter = cv::arcLength(hull, true);
    for (double f = 0.01; f <= 0.08; f += 0.005) {
        std::vector<cv::Point> approx;
        cv::approxPolyDP(hull, approx, f * perimeter, true);
        if (approx.size() == 4) return ordered({approx.begin(), approx.end()});
        if (approx.size() < 4) break;
    }
    cv::Point tl = hull[0], tr = hull[0], br = hull[0], bl = hull[0];
    for (const auto& p : hull) {
        if (p.x + p.y < tl.x + tl.y) tl = p;
        if (p.x + p.y > br.x + br.y) br = p;
        if (p.x - p.y > tr.x - tr.y) tr = p;
        if (p.x - p.y < bl.x - bl.y) bl = p;
    }
    return {cv::Point2f(tl), cv::Point2f(tr), cv::Point2f(br), cv::Point2f(bl)};
}

// The corners made exact: a line fitted through the outline's points
// along each side, away from the corners, and the corners where the lines
// meet. A side with too few points keeps its rough corners.
Quad refined(const Quad& rough, const std::vector<cv::Point>& outline) {
    std::array<cv::Vec4f, 4> sides;
    for (std::size_t i = 0; i < 4; ++i) {
        const cv::Point2f a = rough[i], b = rough[(i + 1) % 4];
        const cv::Point2f along = b - a;
        const float length = std::hypot(along.x, along.y);
        if (length < 8) return rough;
        const cv::Point2f unit = along * (1 / length);
        std::vector<cv::Point2f> near;
        for (const cv::Point& p : outline) {
            const cv::Point2f d = cv::Point2f(p) - a;
            const float t = d.dot(unit), off = std::abs(d.x * unit.y - d.y * unit.x);
            if (t > 0.1f * length && t < 0.9f * length && off < std::max(2.0f, 0.02f * length)) near.push_back(p);
        }
        if (near.size() < 8) return rough;
        cv::fitLine(near, sides[i], cv::DIST_HUBER, 0, 0.01, 0.01);
    }
    Quad q;
    for (std::size_t i = 0; i < 4; ++i) {
        // Corner i lies where side i-1 meets side i.
        const cv::Vec4f& l1 = sides[(i + 3) % 4];
        const cv::Vec4f& l2 = sides[i];
        const float det = l1[0] * (-l2[1]) - l1[1] * (-l2[0]);
        if (std::abs(det) < 1e-3f) return rough;
        const float dx = l2[2] - l1[2], dy = l2[3] - l1[3];
        const float t = (dx * (-l2[1]) - dy * (-l2[0])) / det;
        q[i] = {l1[2] + t * l1[0], l1[3] + t * l1[1]};
        if (std::hypot(q[i].x - rough[i].x, q[i].y - rough[i].y) > 0.1f * std::hypot(l1[0], l1[1]) + 20) return rough;
    }
    return q;
}

}  // namespace

double noiseLevel(const cv::Mat& grey) {
    std::vector<int> differences;
    for (int y = 0; y < grey.rows; y += 2) {
        const std::uint8_t* row = grey.ptr<std::uint8_t>(y);
        for (int x = 0; x + 1 < grey.cols; x += 2) differences.push_back(std::abs(row[x] - row[x + 1]));
    }
    if (differences.empty()) return 0;
    std::nth_element(differences.begin(), differences.begin() + differences.size() / 2, differences.end());
    return differences[differences.size() / 2] / 0.95;
}

std::vector<Quad> gridCandidates(const cv::Mat& grey, int limit) {
    const double scale = std::min(1.0, findSide / std::max(grey.cols, grey.rows));
    cv::Mat small;
    if (scale < 1)
        cv::resize(grey, small, cv::Size(), scale, scale, cv::INTER_AREA);
    else
        small = grey.clone();
    cv::GaussianBlur(small, small, cv::Size(3, 3), 0.8);
    // Ink is what is darker than the paper around it; the paper is the
    // brightness with the narrow dark things closed over, which keeps the
    // sharp edge of a shadow where it is instead of making it a line.
    cv::Mat paper, ink;
    cv::morphologyEx(small, paper, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(15, 15)));
    cv::subtract(paper, small, ink);
    cv::threshold(ink, ink, std::max(12.0, 3 * noiseLevel(small)), 255, cv::THRESH_BINARY);
    // Specks of grain would cling to the grid's outline once widened.
    cv::Mat labels, stats, centroids;
    const int count = cv::connectedComponentsWithStats(ink, labels, stats, centroids, 8, CV_32S);
    std::vector<std::uint8_t> speck(static_cast<std::size_t>(count), 0);
    for (int i = 1; i < count; ++i)
        speck[static_cast<std::size_t>(i)] = std::max(stats.at<int>(i, cv::CC_STAT_WIDTH), stats.at<int>(i, cv::CC_STAT_HEIGHT)) < 6;
    for (int y = 0; y < ink.rows; ++y) {
        std::uint8_t* row = ink.ptr<std::uint8_t>(y);
        const int* label = labels.ptr<int>(y);
        for (int x = 0; x < ink.cols; ++x)
            if (speck[static_cast<std::size_t>(label[x])]) row[x] = 0;
    }
    // Thin lines shrunk to a fraction of a pixel break up; closing the
    // gaps keeps a grid one blot.
    cv::dilate(ink, ink, cv::getStructuringElement(cv::MORPH_RECT, cv::Size(3, 3)));

    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(ink, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_NONE);
    const double minArea = 0.01 * small.cols * small.rows;
    struct Outline {
        double area;
        std::vector<cv::Point> hull;
        const std::vector<cv::Point>* points;
    };
    std::vector<Outline> hulls;
    for (const auto& c : contours) {
        if (c.size() < 4) continue;
        std::vector<cv::Point> hull;
        cv::convexHull(c, hull);
        const double area = cv::contourArea(hull);
        const cv::Rect box = cv::boundingRect(hull);
        if (area < minArea || std::min(box.width, box.height) < 24) continue;
        hulls.push_back({area, std::move(hull), &c});
    }
    std::sort(hulls.begin(), hulls.end(), [](const Outline& a, const Outline& b) { return a.area > b.area; });

    std::vector<Quad> quads;
    for (const Outline& o : hulls) {
        if (static_cast<int>(quads.size()) == limit) break;
        Quad q = refined(fourCorners(o.hull), *o.points);
        // The dilation widened the blot by a pixel each way.
        const cv::Point2f centre = (q[0] + q[1] + q[2] + q[3]) * 0.25f;
        for (auto& p : q) {
            const cv::Point2f out = p - centre;
            const float len = std::hypot(out.x, out.y);
            if (len > 0) p -= out * (1.0f / len);
            p *= static_cast<float>(1 / scale);
        }
        quads.push_back(q);
    }
    return quads;
}

}  // namespace picture_reader
