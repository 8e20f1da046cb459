// Walls by the weight of their ink: across each piece of line between two
// cells the darkness is summed, which gives its width in pixels whatever
// blur or JPEG did to its edges. The pieces then fall into two sets, thin
// and thick, split where the two sets are told apart best, so the
// threshold follows each picture's own line widths.
#include "walls.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

Walls readWalls(const cv::Mat& darkness, const GridLines& lines) {
    const int rows = static_cast<int>(lines.y.size()) - 1, cols = static_cast<int>(lines.x.size()) - 1;
    std::vector<double> widths;
    for (int r = 0; r < rows; ++r)
        for (int c = 1; c < cols; ++c) {
            const double h = lines.y[r + 1] - lines.y[r], w = lines.x[c + 1] - lines.x[c - 1];
            widths.push_back(inkWidth(darkness, true, lines.x[c], lines.y[r] + 0.25 * h, lines.y[r + 1] - 0.25 * h, 0.11 * w));
        }
    for (int r = 1; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const double w = lines.x[c + 1] - lines.x[c], h = lines.y[r + 1] - lines.y[r - 1];
            widths.push_back(inkWidth(darkness, false, lines.y[r], lines.x[c] + 0.25 * w, lines.x[c + 1] - 0.25 * w, 0.11 * h));
        }

    std::vector<double> logs(widths.size());
    std::transform(widths.begin(), widths.end(), logs.begin(), [](double v) { return std::log(v + 0.5); });
    std::vector<double> sorted = logs;
    std::sort(sorted.begin(), sorted.end());
    double threshold = -1e9, halfGap = 1;
    if (sorted.size() >= 2) {
        const std::size_t split = bestSplit(sorted);
        const double low = std::accumulate(sorted.begin(), sorted.begin() + split, 0.0) / split;
        const double high = std::accumulate(sorted.begin() + split, sorted.end(), 0.0) / (sorted.size() - split);
        // Two sets closer than a factor 1.5 are one width: every piece is
        // then a wall, as a grid of one group cannot be a puzzle.
        if (high - low >= std::log(1.5)) {
            threshold = (low + high) / 2;
            halfGap = (high - low) / 2;
        }
    }
    Walls walls;
    for (std::size_t i = 0; i < logs.size(); ++i) {
        const bool thick = logs[i] > threshold;
        const double confidence = threshold < -1e8 ? 0.5 : std::min(1.0, std::abs(logs[i] - threshold) / halfGap);
        const bool isRight = i < static_cast<std::size_t>(rows * (cols - 1));
        (isRight ? walls.right : walls.below).push_back(thick);
        (isRight ? walls.rightConfidence : walls.belowConfidence).push_back(confidence);
    }
    return walls;
}

}  // namespace picture_reader
