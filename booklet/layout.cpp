// The page grid of a booklet and the place of a board in its box.
#include "booklet/layout.h"

#include <algorithm>

namespace booklet {

namespace {

// Millimetres on paper.
constexpr double titleBand = 16;
constexpr double solutionsHeadingBand = 12;
constexpr double rulesBand = 7;
constexpr double pageNumberBand = 7;
constexpr double puzzleGap = 10;
constexpr double solutionGap = 6;
constexpr double puzzleLabelBand = 8;
constexpr double solutionLabelBand = 5;
// Cells larger than this only waste paper on small boards.
constexpr double largestPuzzleCell = 16;
constexpr double largestSolutionCell = 6;
// Room around a board for the half of its thick frame that lies outside.
constexpr double frameRoom = 0.5;

// Rounds up, so a last page that is only partly filled still counts: 13 items at 6 a page give (13
// + 5) / 6 = 3. No items give no pages. A perPage of 0 would divide by zero, which the
// precondition rules out.
int pagesFor(int items, int perPage) {
    return (items + perPage - 1) / perPage;
}

}  // namespace

int puzzlePageCount(int puzzles, int perPage) {
    return pagesFor(puzzles, perPage);
}

// Both parts round up on their own, since solutions start on a fresh page: 13 puzzles at 6 a page
// take 3 + 2 = 5 pages.
int pageCount(int puzzles, int perPage) {
    return puzzlePageCount(puzzles, perPage) + pagesFor(puzzles, solutionsPerPage);
}

PageContent pageContent(int page, int puzzles, int perPage, bool titled, const QSizeF& area, double dotsPerMm) {
    PageContent content;
    const int puzzlePages = puzzlePageCount(puzzles, perPage);
    // With no puzzles the page count is 0, so every page number ends here.
    if (page < 0 || page >= pageCount(puzzles, perPage)) return content;
    content.solutions = page >= puzzlePages;
    const int onPage = content.solutions ? solutionsPerPage : perPage;
    // With 13 puzzles at 6 a page, page 4 is the second page of solutions and starts at index (4 -
    // 3) * 12 = 12.
    const int first = content.solutions ? (page - puzzlePages) * solutionsPerPage : page * perPage;
    // Each allowed count divides evenly by its columns, so the division below loses no box: 6
    // gives 2 by 3, and 12 gives 3 by 4.
    const int across = content.solutions ? 3 : perPage <= 2 ? 1 : 2;
    const int down = onPage / across;
    double band = 0;
    if (content.solutions && page == puzzlePages)
        band = solutionsHeadingBand;
    else if (!content.solutions && page == 0 && titled)
        band = titleBand;
    // From here band is in device pixels and holds the height already used at the top of the page.
    band *= dotsPerMm;
    content.heading = band > 0 ? QRectF(0, 0, area.width(), band) : QRectF();
    if (page == 0) {
        content.rules = QRectF(0, band, area.width(), rulesBand * dotsPerMm);
        band += content.rules.height();
    }
    const double foot = pageNumberBand * dotsPerMm;
    content.pageNumber = QRectF(0, area.height() - foot, area.width(), foot);
    const double gap = (content.solutions ? solutionGap : puzzleGap) * dotsPerMm;
    // Gaps lie only between boxes. The sizes come from the full grid, so a partly filled last page
    // keeps the box size of the others.
    const double w = (area.width() - gap * (across - 1)) / across;
    const double h = (area.height() - band - foot - gap * (down - 1)) / down;
    for (int k = 0; k < onPage && first + k < puzzles; ++k) {
        const int col = k % across, row = k / across;
        content.places.push_back({first + k, QRectF(col * (w + gap), band + row * (h + gap), w, h)});
    }
    return content;
}

BoardPlace boardPlace(const QRectF& box, int rows, int cols, bool solution, double dotsPerMm) {
    const double labelBand = (solution ? solutionLabelBand : puzzleLabelBand) * dotsPerMm;
    const double largest = (solution ? largestSolutionCell : largestPuzzleCell) * dotsPerMm;
    const double room = frameRoom * dotsPerMm;
    // The tightest of three limits wins. At one dot a millimetre, a 9 x 9 puzzle in a box of 180 x
    // 100 gets min(16, 179 / 9, 91 / 9), about 10.1.
    const double cell =
        std::min({largest, (box.width() - 2 * room) / cols, (box.height() - labelBand - 2 * room) / rows});
    const double left = box.left() + (box.width() - cell * cols) / 2;
    // Solutions keep to the top so that those of a row line up.
    const double top = solution ? box.top() : box.top() + (box.height() - labelBand - 2 * room - cell * rows) / 2;
    BoardPlace place;
    place.cell = cell;
    place.board = QRectF(left, top + labelBand + room, cell * cols, cell * rows);
    // The label runs on to the right edge of the box, so it may be wider than a small board.
    place.label = QRectF(left, top, box.right() - left, labelBand);
    return place;
}

}  // namespace booklet
