// Where things go on the pages of a booklet: the puzzles first, perPage to
// a page, then their solutions, smaller and solutionsPerPage to a page. All
// measures are device pixels of the page's paint area.
#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

namespace booklet {

constexpr int solutionsPerPage = 12;  // 3 across, 4 down

// Pages of puzzles, then pages of solutions. Precondition: puzzles >= 0 and
// perPage is 1, 2, 4 or 6.
int puzzlePageCount(int puzzles, int perPage);
int pageCount(int puzzles, int perPage);

// One puzzle or solution on a page: its index among the booklet's puzzles
// and the box that holds its label and board.
struct Placement {
    int index = 0;
    QRectF box;
};

struct PageContent {
    bool solutions = false;
    // The band of the booklet's title (first page, when titled) or of the
    // solutions' heading (first page of solutions); empty otherwise.
    QRectF heading;
    // The band of the one line of the rules, below the title on the first
    // page; empty on every other page.
    QRectF rules;
    // The band at the foot of every page that holds its number.
    QRectF pageNumber;
    std::vector<Placement> places;  // in reading order
};

// The content of page 0..pageCount-1 on a paint area of `area` with
// `dotsPerMm` device pixels a millimetre. 1 a page: one box; 2: one above
// the other; 4: two by two; 6: two across, three down. Preconditions as for
// pageCount; a page outside the range is empty.
PageContent pageContent(int page, int puzzles, int perPage, bool titled, const QSizeF& area, double dotsPerMm);

// A board of rows x cols within a box: the label's band, the board below
// it in square cells no larger than a printed puzzle (or solution) needs,
// the two centred across, and for a puzzle also down; a solution keeps to
// the top of its box. The label band starts at the board's left.
struct BoardPlace {
    QRectF label;
    QRectF board;
    double cell = 0;
};
BoardPlace boardPlace(const QRectF& box, int rows, int cols, bool solution, double dotsPerMm);

}  // namespace booklet
