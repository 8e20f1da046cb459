// Groups are compared by who shares a group with whom, so numbering does
// not matter.
#include "reading_check.h"

#include <map>
#include <set>
#include <tuple>

namespace picture_test {

// Checks a reading against the puzzle that was painted, either as a text naming the first
// difference or as counts of errors. Both ways first number the groups by first appearance, so 7,
// 3, 7, 5 becomes 0, 1, 0, 2; emplace leaves a known group's number as it was.
std::vector<int> renumbered(const std::vector<int>& regions) {
    std::map<int, int> first;
    std::vector<int> out;
    for (const int r : regions) out.push_back(first.emplace(r, static_cast<int>(first.size())).first->second);
    return out;
}

// An empty text means no difference. Size is compared before the cells, because the loops index
// both puzzles by the painted one's cell count.
std::string readingDifference(const solver::Puzzle& painted, const picture_reader::Reading& reading) {
    if (!reading.found) return "niet gevonden: " + reading.message;
    if (reading.rows != painted.rows || reading.cols != painted.cols)
        return "grootte " + std::to_string(reading.rows) + "x" + std::to_string(reading.cols);
    const std::vector<int> a = renumbered(painted.regions), b = renumbered(reading.regions);
    for (int i = 0; i < painted.cellCount(); ++i)
        if (a[i] != b[i]) return "groep bij cel " + std::to_string(i);
    for (int i = 0; i < painted.cellCount(); ++i)
        if (painted.givens[i] != reading.givens[i])
            return "cel " + std::to_string(i) + ": " + std::to_string(reading.givens[i]) + " i.p.v. " +
                   std::to_string(painted.givens[i]);
    return {};
}

ErrorCounts errorCounts(const solver::Puzzle& truth, const picture_reader::Reading& reading) {
    // Without a matching grid no cell can be compared, so a 10x10 puzzle gives {100, 0}.
    if (!reading.found || reading.rows != truth.rows || reading.cols != truth.cols) return {truth.cellCount(), 0};
    using picture_reader::DoubtKind;
    std::set<std::tuple<DoubtKind, int, int>> wrong, named;
    const std::vector<int> a = renumbered(truth.regions), b = renumbered(reading.regions);
    const int cols = truth.cols;
    for (int i = 0; i < truth.cellCount(); ++i) {
        const int r = i / cols, c = i % cols;
        if (truth.givens[i] != reading.givens[i]) wrong.emplace(DoubtKind::cell, r, c);
        // Compares whether a wall stands here, not the group numbers, which could differ in all
        // later cells after one misread wall.
        if (c + 1 < cols && (a[i] != a[i + 1]) != (b[i] != b[i + 1])) wrong.emplace(DoubtKind::wallRight, r, c);
        if (r + 1 < truth.rows && (a[i] != a[i + cols]) != (b[i] != b[i + cols])) wrong.emplace(DoubtKind::wallBelow, r, c);
    }
    // Keyed like the errors, by kind, row and column, so that the two sets can be matched.
    for (const picture_reader::Doubt& d : picture_reader::doubts(reading)) named.emplace(d.kind, d.row, d.col);
    ErrorCounts counts;
    for (const auto& w : wrong) counts.silentlyWrong += named.count(w) == 0;
    for (const auto& n : named) counts.doubtedRight += wrong.count(n) == 0;
    return counts;
}

}  // namespace picture_test
