/*
 * Checks the arithmetic of booklet pages without painting anything: how many pages there are,
 * which puzzles fall on each, and where boxes, labels and boards lie. Puzzle pages come first and
 * solution pages after them, and indices run on in reading order within each part. Sizes are in
 * dots, on a page area shared by the page tests.
 */
#include <gtest/gtest.h>

#include <set>

#include "booklet/layout.h"

namespace {

// A4 less margins of 15 mm, at 10 dots a millimetre.
constexpr double dotsPerMm = 10;
// A4 is 210 x 297 mm, so (210 - 30) * 10 = 1800 and (297 - 30) * 10 = 2670.
const QSizeF area(1800, 2670);

TEST(PageCount, PuzzlePagesThenSolutionPages) {
    struct Case {
        int puzzles, perPage, puzzlePages, pages;
    };
    // The cases fit twelve solutions to a page whatever perPage is: 12 puzzles need one solution
    // page, 13 need two (3 + 2 = 5 pages), 24 still two, 25 three (7 + 3 = 10) and 100 nine.
    const Case cases[] = {
        {1, 1, 1, 2},  {1, 6, 1, 2},  {4, 4, 1, 2},  {5, 4, 2, 3},   {12, 6, 2, 3},
        {13, 6, 3, 5}, {10, 2, 5, 6}, {24, 4, 6, 8}, {25, 4, 7, 10}, {100, 1, 100, 109},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(booklet::puzzlePageCount(c.puzzles, c.perPage), c.puzzlePages) << c.puzzles << "/" << c.perPage;
        EXPECT_EQ(booklet::pageCount(c.puzzles, c.perPage), c.pages) << c.puzzles << "/" << c.perPage;
    }
}

// The distinct left and top edges of the boxes of a page.
std::pair<std::size_t, std::size_t> columnsAndRows(const booklet::PageContent& content) {
    // The sets compare doubles exactly, so boxes of one column must have the very same left edge:
    // a rounding difference would count as another column.
    std::set<double> lefts, tops;
    for (const booklet::Placement& p : content.places) {
        lefts.insert(p.box.left());
        tops.insert(p.box.top());
    }
    return {lefts.size(), tops.size()};
}

TEST(PageContent, GridOfEachChoiceInsideThePageWithoutOverlap) {
    struct Case {
        int perPage;
        std::size_t across, down;
    };
    for (const Case c : {Case{1, 1, 1}, Case{2, 1, 2}, Case{4, 2, 2}, Case{6, 2, 3}}) {
        for (const int page : {0, 1}) {  // with and without the title
            // Twice perPage puzzles fill exactly two puzzle pages, so both have a full grid and
            // neither holds solutions.
            const booklet::PageContent content =
                booklet::pageContent(page, 2 * c.perPage, c.perPage, true, area, dotsPerMm);
            EXPECT_FALSE(content.solutions);
            EXPECT_EQ(content.heading.isEmpty(), page == 1);
            EXPECT_EQ(content.rules.isEmpty(), page == 1);
            EXPECT_FALSE(content.rules.intersects(content.heading));
            EXPECT_TRUE(QRectF(QPointF(0, 0), area).contains(content.pageNumber));
            ASSERT_EQ(content.places.size(), static_cast<std::size_t>(c.perPage));
            EXPECT_EQ(columnsAndRows(content), std::make_pair(c.across, c.down)) << c.perPage;
            for (std::size_t i = 0; i < content.places.size(); ++i) {
                const QRectF& box = content.places[i].box;
                EXPECT_EQ(content.places[i].index, page * c.perPage + static_cast<int>(i));
                EXPECT_TRUE(QRectF(QPointF(0, 0), area).contains(box)) << c.perPage;
                EXPECT_FALSE(box.intersects(content.heading));
                EXPECT_FALSE(box.intersects(content.rules));
                EXPECT_FALSE(box.intersects(content.pageNumber));
                // Big: each box has its share of the page less the gaps.
                EXPECT_GT(box.width(), (area.width() - 10 * dotsPerMm) / c.across - 1);
                // Comparing with earlier boxes only checks each pair once.
                for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(box.intersects(content.places[j].box));
            }
            // Reading order: across first, then down.
            if (c.across == 2) {
                EXPECT_LT(content.places[0].box.left(), content.places[1].box.left());
            }
            // The first and last box are compared, as with two columns the second box lies in the
            // first row.
            if (c.down > 1) {
                EXPECT_LT(content.places[0].box.top(), content.places.back().box.top());
            }
        }
    }
}

TEST(PageContent, EveryPuzzleOnceAmongPuzzlesAndOnceAmongSolutionsLastPagesPartly) {
    for (const int perPage : {1, 2, 4, 6}) {
        // 27 is not a multiple of 2, 4 or 6, so for these the last puzzle page is partly filled.
        const int puzzles = 27;
        std::vector<int> asPuzzle, asSolution;
        const int pages = booklet::pageCount(puzzles, perPage);
        for (int page = 0; page < pages; ++page) {
            const booklet::PageContent content = booklet::pageContent(page, puzzles, perPage, false, area, dotsPerMm);
            EXPECT_FALSE(content.places.empty()) << perPage << " " << page;
            EXPECT_EQ(content.solutions, page >= booklet::puzzlePageCount(puzzles, perPage));
            // With the title flag false the first puzzle page has no heading either, which leaves
            // the first solution page as the only one with a heading.
            EXPECT_EQ(content.heading.isEmpty(), page != booklet::puzzlePageCount(puzzles, perPage)) << page;
            if (content.solutions) {
                // Solutions stand three across; a page with fewer than three would have just as
                // many columns as solutions.
                EXPECT_EQ(columnsAndRows(content).first, std::min<std::size_t>(3, content.places.size()));
            }
            for (const booklet::Placement& p : content.places)
                (content.solutions ? asSolution : asPuzzle).push_back(p.index);
        }
        // The indices were gathered page by page, so equality with 0..26 shows at once that none
        // is missing, none is doubled and the order is kept.
        std::vector<int> all(puzzles);
        for (int i = 0; i < puzzles; ++i) all[i] = i;
        EXPECT_EQ(asPuzzle, all) << perPage;
        EXPECT_EQ(asSolution, all) << perPage;
        // The page number just past the end gives an empty page and not an error.
        EXPECT_TRUE(booklet::pageContent(pages, puzzles, perPage, false, area, dotsPerMm).places.empty());
    }
}

TEST(BoardPlace, SquareCellsInsideTheBoxBelowTheLabelCappedForSmallBoards) {
    struct Case {
        QRectF box;
        int rows, cols;
        bool solution;
        double cell;
    };
    // A board loses 10 dots each way to its frame, and 80 more in height to the label. For 15 x 15
    // the width gives 1790 / 15 = 119.3 and the height 2410 / 15 = 160.7, so the smaller decides.
    // In the 800 x 400 box the height gives 310 / 9 = 34.4 against 790 / 9 = 87.8 from the width.
    // In the last case 550 / 15 = 36.7 stays under the cap of 60.
    const Case cases[] = {
        {QRectF(0, 0, 1800, 2500), 4, 4, false, 160},                      // one big: capped at 16 mm
        {QRectF(0, 0, 1800, 2500), 15, 15, false, 1790.0 / 15},            // the width decides
        {QRectF(100, 200, 800, 400), 9, 9, false, (400 - 80 - 10) / 9.0},  // the height decides
        {QRectF(0, 0, 560, 600), 5, 5, true, 60},                          // a solution: capped at 6 mm
        {QRectF(0, 0, 560, 600), 4, 15, true, 550.0 / 15},
    };
    for (const Case& c : cases) {
        const booklet::BoardPlace place = booklet::boardPlace(c.box, c.rows, c.cols, c.solution, dotsPerMm);
        EXPECT_NEAR(place.cell, c.cell, 1e-9);
        EXPECT_NEAR(place.board.width(), c.cols * place.cell, 1e-9);
        EXPECT_NEAR(place.board.height(), c.rows * place.cell, 1e-9);
        EXPECT_TRUE(c.box.contains(place.board));
        EXPECT_TRUE(c.box.contains(place.label));
        EXPECT_LE(place.label.bottom(), place.board.top());
        EXPECT_NEAR(place.board.center().x(), c.box.center().x(), 1e-9);
        if (c.solution) {
            // A solution's label sits at the top of its box, so labels in one row line up even
            // when their boards differ in height.
            EXPECT_EQ(place.label.top(), c.box.top());
        } else {
            // The same room above the label as below the board and its
            // frame's outer half (0.5 mm).
            EXPECT_NEAR(place.label.top() - c.box.top(), c.box.bottom() - place.board.bottom() - 5, 1e-9);
        }
        // The label starts at the board's edge and not the box's, so it moves along when a narrow
        // board is centred.
        EXPECT_EQ(place.label.left(), place.board.left());
    }
}

}  // namespace
