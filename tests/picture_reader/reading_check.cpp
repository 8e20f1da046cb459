// Groups are compared by who shares a group with whom, so numbering does
// not matter.
#include "reading_check.h"

#include <map>

namespace picture_test {

std::vector<int> renumbered(const std::vector<int>& regions) {
    std::map<int, int> first;
    std::vector<int> out;
    for (const int r : regions) out.push_back(first.emplace(r, static_cast<int>(first.size())).first->second);
    return out;
}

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

}  // namespace picture_test
