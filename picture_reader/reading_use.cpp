// What the callers make of a reading: the places worth a look, digits too
// large for their group, picture locations and the puzzle value, as read
// and made fit.
#include <algorithm>
#include <cstdlib>

#include "picture_reader.h"

namespace picture_reader {

std::vector<Doubt> doubts(const Reading& reading) {
    std::vector<Doubt> out;
    if (!reading.found) return out;
    const int rows = reading.rows, cols = reading.cols;
    for (int i = 0; i < rows * cols; ++i)
        if (reading.cellConfidence[static_cast<std::size_t>(i)] < doubtfulBelow)
            out.push_back({DoubtKind::cell, i / cols, i % cols, reading.cellConfidence[static_cast<std::size_t>(i)]});
    for (int i = 0; i < rows * (cols - 1); ++i)
        if (reading.wallRightConfidence[static_cast<std::size_t>(i)] < doubtfulBelow)
            out.push_back({DoubtKind::wallRight, i / (cols - 1), i % (cols - 1),
                           reading.wallRightConfidence[static_cast<std::size_t>(i)]});
    for (int i = 0; i < (rows - 1) * cols; ++i)
        if (reading.wallBelowConfidence[static_cast<std::size_t>(i)] < doubtfulBelow)
            out.push_back({DoubtKind::wallBelow, i / cols, i % cols, reading.wallBelowConfidence[static_cast<std::size_t>(i)]});
    return out;
}

std::vector<int> oversizedGivens(const Reading& reading) {
    std::vector<int> out;
    if (!reading.found) return out;
    std::vector<int> size(reading.regions.size(), 0);
    for (const int r : reading.regions) ++size[static_cast<std::size_t>(r)];
    for (std::size_t i = 0; i < reading.givens.size(); ++i)
        if (reading.givens[i] > size[static_cast<std::size_t>(reading.regions[i])]) out.push_back(static_cast<int>(i));
    return out;
}

Point pictureLocation(const Reading& reading, double col, double row) {
    const auto& m = reading.gridToPicture;
    const double w = m[6] * col + m[7] * row + m[8];
    if (w == 0) return {};
    return {(m[0] * col + m[1] * row + m[2]) / w, (m[3] * col + m[4] * row + m[5]) / w};
}

solver::Puzzle toPuzzle(const Reading& reading) {
    solver::Puzzle p;
    if (!reading.found) return p;
    p.rows = reading.rows;
    p.cols = reading.cols;
    p.givens = reading.givens;
    // Messages name groups by their number, and people count from 1.
    p.regions.reserve(reading.regions.size());
    for (const int g : reading.regions) p.regions.push_back(g + 1);
    return p;
}

// A given clashes when one before it that stays holds the same digit in its
// group or in a cell touching it, diagonals included.
FittedReading fitReading(const Reading& reading) {
    FittedReading fitted{toPuzzle(reading), oversizedGivens(reading)};
    solver::Puzzle& p = fitted.puzzle;
    for (const int cell : fitted.leftOut) p.givens[static_cast<std::size_t>(cell)] = 0;
    const auto touching = [cols = p.cols](int a, int b) {
        return std::abs(a / cols - b / cols) <= 1 && std::abs(a % cols - b % cols) <= 1;
    };
    const int n = p.rows * p.cols;
    for (int c = 0; c < n; ++c) {
        const auto at = [](auto& table, int i) -> auto& { return table[static_cast<std::size_t>(i)]; };
        if (at(p.givens, c) == 0) continue;
        for (int e = 0; e < c; ++e) {
            if (at(p.givens, e) == at(p.givens, c) && (at(p.regions, e) == at(p.regions, c) || touching(e, c))) {
                at(p.givens, c) = 0;
                fitted.leftOut.push_back(c);
                break;
            }
        }
    }
    return fitted;
}

}  // namespace picture_reader
