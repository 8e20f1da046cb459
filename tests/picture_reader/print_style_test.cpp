// Print told from handwriting by the style of each digit read, compared
// with the others of its grid.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "picture_reader/print_style.h"

namespace picture_test {

namespace {

using picture_reader::InkStyle;
using picture_reader::Writing;

constexpr InkStyle print{0.45, 0.0, -0.02, 0.08, 0.95};

// The verdict on `odd` among five printed digits and two empty cells, in
// a picture of 100 pixels to a cell.
Writing verdictAmongPrint(const InkStyle& odd) {
    const std::vector<std::optional<InkStyle>> cells{print, std::nullopt, print, print, odd, print, std::nullopt, print};
    const std::vector<Writing> verdicts = picture_reader::judgeWriting(cells, 100);
    for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 7u}) EXPECT_EQ(verdicts[i], Writing::print) << i;
    return verdicts[4];
}

InkStyle with(double InkStyle::*feature, double value) {
    InkStyle s = print;
    s.*feature = value;
    return s;
}

TEST(PrintStyle, printOfAnotherColourOrWeightIsPrint) {
    EXPECT_EQ(verdictAmongPrint(with(&InkStyle::darkness, 0.4)), Writing::print);
    EXPECT_EQ(verdictAmongPrint(with(&InkStyle::stroke, 0.13)), Writing::print);
    EXPECT_EQ(verdictAmongPrint(with(&InkStyle::height, 0.41)), Writing::print);
}

TEST(PrintStyle, misplacedOrResizedDigitsAreDoubtfulOrUnlikePrint) {
    struct Case {
        InkStyle odd;
        Writing expected;
    };
    InkStyle pencil = with(&InkStyle::height, 0.40);
    pencil.darkness = 0.5;
    const Case cases[] = {
        {with(&InkStyle::offsetX, 0.08), Writing::doubtful},
        {with(&InkStyle::offsetY, 0.12), Writing::unlikePrint},
        {with(&InkStyle::height, 0.36), Writing::doubtful},
        {with(&InkStyle::height, 0.6), Writing::unlikePrint},
        // A height that alone passes as print counts once the ink differs.
        {pencil, Writing::unlikePrint},
    };
    for (const Case& c : cases)
        EXPECT_EQ(verdictAmongPrint(c.odd), c.expected) << c.odd.height << " " << c.odd.offsetX << " " << c.odd.offsetY;
}

TEST(PrintStyle, fewDigitsOrTinyCellsGiveNoPrintToCompareWith) {
    const InkStyle far = with(&InkStyle::offsetX, 0.2);
    EXPECT_EQ(picture_reader::judgeWriting({print, far, std::nullopt}, 100),
              (std::vector<Writing>{Writing::print, Writing::print, Writing::print}));
    // At ten pixels to a cell a pixel is a tenth of it: no digit is off.
    EXPECT_EQ(picture_reader::judgeWriting({print, print, with(&InkStyle::offsetX, 0.1), print}, 10),
              std::vector<Writing>(4, Writing::print));
    EXPECT_EQ(picture_reader::judgeWriting({}, 100), std::vector<Writing>{});
}

}  // namespace

}  // namespace picture_test
