// Walls by the weight of their ink: across each piece of line between two
// cells the darkness is summed, which gives its width in pixels whatever
// blur or JPEG did to its edges. The pieces then fall into two sets, thin
// and thick, split where the two sets are told apart best, so the
// threshold follows each picture's own line widths. Where the groups are
// filled, a clear change of fill makes a thick piece surer, and with lines
// of one width the fill alone tells: a shadow's edge or a shaded cell
// never turns a thin line into a wall.
#include "walls.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include "fill_steps.h"
#include "picture_reader.h"

namespace picture_reader {

namespace {

// The median over the middle of the piece of the summed darkness across
// it; digits that reach near the line touch only a few of the samples.
double inkWidth(const cv::Mat& darkness, bool vertical, double at, double from, double to, double reach) {
    std::vector<double> sums;
    const int lo = static_cast<int>(std::lround(from)), hi = static_cast<int>(std::lround(to));
    const int a = static_cast<int>(std::lround(at - reach)), b = static_cast<int>(std::lround(at + reach));
    for (int s = lo; s <= hi; ++s) {
        double sum = 0;
        for (int t = a; t <= b; ++t) {
            const int y = vertical ? s : t, x = vertical ? t : s;
            if (y >= 0 && y < darkness.rows && x >= 0 && x < darkness.cols) sum += darkness.at<float>(y, x);
        }
        sums.push_back(sum);
    }
    if (sums.empty()) return 0;
    std::nth_element(sums.begin(), sums.begin() + sums.size() / 2, sums.end());
    return sums[sums.size() / 2];
}

// The split of sorted logarithms into a lower and an upper set with the
// largest variance between the sets: the index of the first upper value.
std::size_t bestSplit(const std::vector<double>& sorted) {
    const double total = std::accumulate(sorted.begin(), sorted.end(), 0.0);
    const double n = static_cast<double>(sorted.size());
    double lowSum = 0, best = -1;
    std::size_t split = sorted.size();
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        lowSum += sorted[i - 1];
        const double nl = static_cast<double>(i), nh = n - nl;
        const double diff = lowSum / nl - (total - lowSum) / nh;
        const double between = nl * nh * diff * diff;
        if (between > best) best = between, split = i;
    }
    return split;
}

}  // namespace

Walls readWalls(const cv::Mat& darkness, const GridLines& lines, const std::function<std::vector<double>()>& fillSteps,
                double noise, bool inColour) {
    const std::vector<LinePiece> pieces = linePieces(lines);
    std::vector<double> logs;
    for (const LinePiece& p : pieces) {
        const double length = p.to - p.from;
        const double width = inkWidth(darkness, p.vertical, p.at, p.from + 0.25 * length, p.to - 0.25 * length,
                                      0.11 * (p.before + p.after));
        logs.push_back(std::log(width + 0.5));
    }
    std::vector<double> sorted = logs;
    std::sort(sorted.begin(), sorted.end());
    double threshold = -1e9, halfGap = 1;
    if (sorted.size() >= 2) {
        const std::size_t split = bestSplit(sorted);
        const double low = std::accumulate(sorted.begin(), sorted.begin() + split, 0.0) / split;
        const double high = std::accumulate(sorted.begin() + split, sorted.end(), 0.0) / (sorted.size() - split);
        // Two sets closer than a factor 1.5 are one width: every piece is
        // then a wall, as a grid of one group cannot be a puzzle, and
        // named, as a grid of groups of one cannot be one either.
        if (high - low >= std::log(1.5)) {
            threshold = (low + high) / 2;
            halfGap = (high - low) / 2;
        }
    }
    const bool oneWidth = threshold < -1e8;
    std::vector<bool> thick;
    std::vector<double> confidence;
    for (const double l : logs) {
        thick.push_back(l > threshold);
        confidence.push_back(oneWidth ? doubtfulBelow / 2 : std::min(1.0, std::abs(l - threshold) / halfGap));
    }
    // Fills are looked at only where they can tell: lines of one width, or
    // thick ones not sure. They show the groups when some change clearly
    // and, where the lines have two widths, hardly ever across a line
    // surely thin: else they mark something else, such as shaded givens
    // or a shadow.
    bool unsureWall = false;
    for (std::size_t i = 0; i < thick.size(); ++i) unsureWall = unsureWall || (thick[i] && confidence[i] < 0.5);
    const std::vector<double> steps = oneWidth || unsureWall ? fillSteps() : std::vector<double>();
    const double clearStep = clearFillStep(noise);
    int changes = 0, acrossThin = 0;
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (steps[i] >= clearStep) ++changes, acrossThin += !thick[i] && confidence[i] >= 0.5;
    if (changes > 0 && (oneWidth || acrossThin * 5 <= changes))
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // How sure the fill is: 0 at the clear step, 1 at half or one
            // and a half of it.
            const double fillSure = std::min(1.0, std::abs(steps[i] - clearStep) / (clearStep / 2));
            if (oneWidth) {
                thick[i] = steps[i] >= clearStep;
                // In grey, the same fill on both sides may be two tints.
                confidence[i] = thick[i] || inColour ? fillSure : std::min(fillSure, doubtfulBelow / 2);
            } else if (thick[i] && steps[i] >= clearStep) {
                confidence[i] = std::max(confidence[i], fillSure);
            }
        }
    Walls walls;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        (pieces[i].vertical ? walls.right : walls.below).push_back(thick[i]);
        (pieces[i].vertical ? walls.rightConfidence : walls.belowConfidence).push_back(confidence[i]);
    }
    return walls;
}

}  // namespace picture_reader
