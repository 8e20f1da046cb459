#include <gtest/gtest.h>

#include "booklet/layout.h"
#include "booklet/paint.h"
#include "translations/english.h"
#include "translations/share_with_qt.h"

namespace {

// Seven 6 x 5 puzzles, made once for every test.
const booklet::Booklet& seven() {
    static const booklet::Booklet made = [] {
        booklet::BookletOptions o;
        o.count = 7;
        o.width = 6;
        o.height = 5;
        o.lowest = solver::Level::rules12;
        o.highest = solver::Level::rules34;
        o.seed = 5;
        return booklet::makeBooklet(o).booklet;
    }();
    return made;
}

// The seven puzzles with another layout and title.
booklet::Booklet withLayout(int perPage, const QString& title) {
    booklet::Booklet b = seven();
    b.perPage = perPage;
    b.title = title;
    return b;
}

// Dark enough to be drawn on purpose, not an antialiased fringe.
bool ink(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y)) < 128;
}

// Inked pixels of the rectangle, clipped to the image.
int inkIn(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = std::max(0, r.top()); y <= std::min(image.height() - 1, r.bottom()); ++y)
        for (int x = std::max(0, r.left()); x <= std::min(image.width() - 1, r.right()); ++x) n += ink(image, x, y);
    return n;
}

// A rectangle of the paint area in the pixels of the whole sheet.
QRect onSheet(const QRectF& r, int resolution) {
    return r.translated(booklet::bookletPageLayout().paintRectPixels(resolution).topLeft()).toAlignedRect();
}

TEST(PageImage, InkOnlyInTheBoxesAndHeadingEveryBoxWithLabelAndBoard) {
    const int resolution = 60;
    const double dotsPerMm = resolution / 25.4;
    for (const int perPage : {1, 2, 4, 6})
        for (const QString& title : {QString(), QStringLiteral("Boekje")}) {
            const booklet::Booklet b = withLayout(perPage, title);
            const QSize sheet = booklet::bookletPageLayout().fullRectPixels(resolution).size();
            const QSizeF area = booklet::bookletPageLayout().paintRectPixels(resolution).size();
            for (int page = 0; page < booklet::pageCount(7, perPage); ++page) {
                const QImage image = booklet::pageImage(b, page, resolution);
                ASSERT_EQ(image.size(), sheet);
                const booklet::PageContent content =
                    booklet::pageContent(page, 7, perPage, !title.isEmpty(), area, dotsPerMm);
                std::vector<QRect> inked;
                if (!content.heading.isEmpty()) {
                    inked.push_back(onSheet(content.heading, resolution));
                    EXPECT_GT(inkIn(image, inked.back()), 0) << "heading, page " << page;
                }
                EXPECT_EQ(content.rules.isEmpty(), page != 0);
                for (const QRectF& band : {content.rules, content.pageNumber})
                    if (!band.isEmpty()) {
                        inked.push_back(onSheet(band, resolution));
                        EXPECT_GT(inkIn(image, inked.back()), 0) << perPage << " page " << page;
                    }
                for (const booklet::Placement& placed : content.places) {
                    const booklet::BoardPlace place =
                        booklet::boardPlace(placed.box, 5, 6, content.solutions, dotsPerMm);
                    EXPECT_GT(inkIn(image, onSheet(place.label, resolution)), 0) << perPage << " page " << page;
                    EXPECT_GT(inkIn(image, onSheet(place.board, resolution)), 0) << perPage << " page " << page;
                    inked.push_back(onSheet(placed.box, resolution).adjusted(-1, -1, 1, 1));
                }
                int stray = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (ink(image, x, y) &&
                            std::none_of(inked.begin(), inked.end(), [&](const QRect& r) { return r.contains(x, y); }))
                            ++stray;
                EXPECT_EQ(stray, 0) << perPage << " page " << page;
            }
        }
}

// The level names under the puzzles and the solutions' heading are printed
// in the language the application translates into, and in Dutch again once
// English is given up.
TEST(PageImage, LevelNamesAndHeadingFollowTheLanguage) {
    const booklet::Booklet b = withLayout(6, QString());
    const int resolution = 60;
    const int pages = booklet::pageCount(7, 6);
    std::vector<QImage> dutch;
    for (int page = 0; page < pages; ++page) dutch.push_back(booklet::pageImage(b, page, resolution));
    texts::useEnglish(true);
    texts::shareWithQt();
    std::vector<QImage> english;
    for (int page = 0; page < pages; ++page) english.push_back(booklet::pageImage(b, page, resolution));
    texts::useEnglish(false);
    EXPECT_TRUE(english.front() != dutch.front());
    EXPECT_TRUE(english.back() != dutch.back());
    EXPECT_TRUE(booklet::pageImage(b, 0, resolution) == dutch.front());
}

// The band at the foot of each page, as printed.
QImage footOf(const booklet::Booklet& b, int page, int resolution) {
    const QSizeF area = booklet::bookletPageLayout().paintRectPixels(resolution).size();
    const booklet::PageContent content =
        booklet::pageContent(page, static_cast<int>(b.puzzles.size()), b.perPage, !b.title.isEmpty(), area,
                             resolution / 25.4);
    return booklet::pageImage(b, page, resolution).copy(onSheet(content.pageNumber, resolution));
}

// Each page carries its own number at its foot, solutions' pages too: no
// two feet alike.
TEST(PageImage, EveryPageIsNumberedAtItsFoot) {
    const booklet::Booklet b = withLayout(2, QString());
    const int resolution = 100;
    std::vector<QImage> feet;
    for (int page = 0; page < booklet::pageCount(7, 2); ++page) {
        feet.push_back(footOf(b, page, resolution));
        for (int earlier = 0; earlier < page; ++earlier)
            EXPECT_TRUE(feet[earlier] != feet.back()) << earlier << " and " << page;
    }
}

// The first page's line of the rules is one line across the page in the
// language the application translates into.
TEST(PageImage, FirstPageStatesTheRulesOnOneLineInTheLanguage) {
    const int resolution = 150;
    const booklet::Booklet b = withLayout(4, QStringLiteral("Boekje"));
    const QSizeF area = booklet::bookletPageLayout().paintRectPixels(resolution).size();
    const booklet::PageContent content = booklet::pageContent(0, 7, 4, true, area, resolution / 25.4);
    const QRect band = onSheet(content.rules, resolution);
    const auto rulesLine = [&] { return booklet::pageImage(b, 0, resolution).copy(band); };
    const QImage dutch = rulesLine();
    texts::useEnglish(true);
    texts::shareWithQt();
    const QImage english = rulesLine();
    texts::useEnglish(false);
    EXPECT_TRUE(dutch != english);
    for (const QImage& line : {dutch, english}) {
        // Ink over most of the page's width, in one band of rows no taller
        // than a line of its letters.
        int top = line.height(), bottom = -1, left = line.width(), right = -1;
        for (int y = 0; y < line.height(); ++y)
            for (int x = 0; x < line.width(); ++x)
                if (ink(line, x, y)) {
                    top = std::min(top, y), bottom = std::max(bottom, y);
                    left = std::min(left, x), right = std::max(right, x);
                }
        EXPECT_GT(right - left, line.width() * 2 / 3);
        EXPECT_LT(bottom - top, 5 * resolution / 25.4);
    }
}

// Ink in the middle of a cell exactly where a digit belongs on every page:
// givens among the puzzles, every digit among the solutions.
void expectDigitsWhereShown(const booklet::Booklet& b, int rows, int cols) {
    const int resolution = 150;
    const double dotsPerMm = resolution / 25.4;
    const int count = static_cast<int>(b.puzzles.size());
    const QSizeF area = booklet::bookletPageLayout().paintRectPixels(resolution).size();
    for (int page = 0; page < booklet::pageCount(count, b.perPage); ++page) {
        const QImage image = booklet::pageImage(b, page, resolution);
        const booklet::PageContent content =
            booklet::pageContent(page, count, b.perPage, !b.title.isEmpty(), area, dotsPerMm);
        for (const booklet::Placement& placed : content.places) {
            const solver::Puzzle& p = b.puzzles[placed.index].puzzle;
            const booklet::BoardPlace place = booklet::boardPlace(placed.box, rows, cols, content.solutions, dotsPerMm);
            for (int i = 0; i < p.cellCount(); ++i) {
                // The middle of the cell, clear of its lines.
                const QRectF cell(place.board.left() + (i % cols) * place.cell,
                                  place.board.top() + (i / cols) * place.cell, place.cell, place.cell);
                const QRectF middle =
                    cell.adjusted(cell.width() * 0.3, cell.height() * 0.3, -cell.width() * 0.3, -cell.height() * 0.3);
                const bool shown = content.solutions || p.givens[i] != 0;
                EXPECT_EQ(inkIn(image, onSheet(middle, resolution)) > 0, shown)
                    << "puzzle " << placed.index << " cell " << i << (content.solutions ? " solution" : "");
            }
        }
    }
}

TEST(PageImage, PuzzlesShowTheGivensOnlySolutionsEveryDigit) {
    expectDigitsWhereShown(withLayout(4, {}), 5, 6);
}

// Groups of up to nine cells, digits 6..9 among them, print as the others.
TEST(PageImage, GroupsOfNineShowTheirDigitsLikeAnyOther) {
    booklet::BookletOptions o;
    o.count = 2;
    o.lowest = o.highest = solver::Level::rules12;
    o.largestGroup = 9;
    o.perPage = 1;
    o.seed = 11;
    const booklet::MadeBooklet made = booklet::makeBooklet(o);
    ASSERT_TRUE(made.ok) << made.why();
    expectDigitsWhereShown(made.booklet, 9, 9);
}

// Pages of a PDF document: its page objects.
int pdfPages(const QByteArray& pdf) {
    return static_cast<int>(pdf.count("/Type /Page\n"));
}

TEST(BookletPdf, OnePdfPageForEveryPageOfTheLayout) {
    for (const int perPage : {1, 6}) {
        const QByteArray pdf = booklet::bookletPdf(withLayout(perPage, QStringLiteral("Boekje")), 72);
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(pdfPages(pdf), booklet::pageCount(7, perPage)) << perPage;
    }
}

}  // namespace
