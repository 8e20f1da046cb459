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

TEST(PageImage, PuzzlesShowTheGivensOnlySolutionsEveryDigit) {
    const int resolution = 150;
    const double dotsPerMm = resolution / 25.4;
    const booklet::Booklet b = withLayout(4, {});
    const QSizeF area = booklet::bookletPageLayout().paintRectPixels(resolution).size();
    for (int page = 0; page < booklet::pageCount(7, 4); ++page) {
        const QImage image = booklet::pageImage(b, page, resolution);
        const booklet::PageContent content = booklet::pageContent(page, 7, 4, false, area, dotsPerMm);
        for (const booklet::Placement& placed : content.places) {
            const solver::Puzzle& p = b.puzzles[placed.index].puzzle;
            const booklet::BoardPlace place = booklet::boardPlace(placed.box, 5, 6, content.solutions, dotsPerMm);
            for (int i = 0; i < p.cellCount(); ++i) {
                // The middle of the cell, clear of its lines.
                const QRectF cell(place.board.left() + (i % 6) * place.cell, place.board.top() + (i / 6) * place.cell,
                                  place.cell, place.cell);
                const QRectF middle =
                    cell.adjusted(cell.width() * 0.3, cell.height() * 0.3, -cell.width() * 0.3, -cell.height() * 0.3);
                const bool shown = content.solutions || p.givens[i] != 0;
                EXPECT_EQ(inkIn(image, onSheet(middle, resolution)) > 0, shown)
                    << "puzzle " << placed.index << " cell " << i << (content.solutions ? " solution" : "");
            }
        }
    }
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
