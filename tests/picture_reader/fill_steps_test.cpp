// Walls told by a change of fill: fills that mark the cells holding ink,
// as shaded givens do, are told from fills that show groups.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "picture_reader/fill_steps.h"

namespace picture_test {

namespace {

using picture_reader::GridLines;
using picture_reader::LinePiece;

// A 4 x 4 grid of cells 10 pixels wide, with ink in the cells on its
// diagonal.
const GridLines lines{{0, 10, 20, 30, 40}, {0, 10, 20, 30, 40}};
const std::vector<bool> diagonalInk = {true,  false, false, false, false, true,  false, false,
                                       false, false, true,  false, false, false, false, true};

// A clear change of fill across every piece between two cells that
// `differ`, none elsewhere.
std::vector<double> changes(const std::function<bool(int, int)>& differ) {
    std::vector<double> steps;
    for (const LinePiece& p : picture_reader::linePieces(lines)) steps.push_back(differ(p.cellBefore, p.cellAfter) ? 40 : 0);
    return steps;
}

TEST(FillSteps, fillsThatMarkInkedCellsShowNoGroupsButGroupFillsDo) {
    const auto ink = [](int cell) { return static_cast<bool>(diagonalInk[static_cast<std::size_t>(cell)]); };
    const std::vector<double> shaded = changes([&](int a, int b) { return ink(a) != ink(b); });
    EXPECT_EQ(picture_reader::unlessMarkingInk(shaded, lines, diagonalInk, 0), std::vector<double>(shaded.size(), 0.0));
    // Halves of the grid filled apart, whatever ink the cells hold.
    const std::vector<double> halves = changes([](int a, int b) { return (a % 4 < 2) != (b % 4 < 2); });
    EXPECT_EQ(picture_reader::unlessMarkingInk(halves, lines, diagonalInk, 0), halves);
    // In grain stronger than the change, no change is clear: all stay.
    EXPECT_EQ(picture_reader::unlessMarkingInk(shaded, lines, diagonalInk, 60), shaded);
}

}  // namespace

}  // namespace picture_test
