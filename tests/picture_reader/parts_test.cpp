// The reader's parts on small painted pictures: where the grid lies, walls
// at every line width, digits in every font, what it flags for a second
// look, and pictures it must refuse.
#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>

#include "model_load.h"
#include "picture_maker.h"
#include "reading_check.h"
#include "test_puzzles.h"

namespace picture_test {

namespace {

using picture_reader::readPicture;

const solver::Puzzle& fixture(const char* name) {
    static const std::vector<NamedPuzzle> fixtures = fixturePuzzles();
    for (const auto& f : fixtures)
        if (f.name == name) return f.puzzle;
    throw std::logic_error(name);
}

TEST(PictureParts, gridCornersFoundAmongTextAndPuzzleValueMade) {
    const solver::Puzzle& p = fixture("4x4");
    PictureStyle s;
    s.surroundingText = true;
    s.margin = 0.4;
    const QImage picture = paintPuzzle(p, s);
    const picture_reader::Reading r = readPicture(greyView(picture));
    ASSERT_EQ(readingDifference(p, r), "");
    // The outer edge of the frame, within a pixel or two.
    const QPointF topLeft = gridTopLeft(p, s) - QPointF(1.5, 1.5);
    const double side = 4 * s.cell + 3;
    const QPointF expected[] = {topLeft, topLeft + QPointF(side, 0), topLeft + QPointF(side, side), topLeft + QPointF(0, side)};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(r.corners[i].x, expected[i].x(), 2.5) << "hoek " << i;
        EXPECT_NEAR(r.corners[i].y, expected[i].y(), 2.5) << "hoek " << i;
    }
    // Grid units lead to the line crossings, which lie on the frame's centre.
    const picture_reader::Point centre = picture_reader::pictureLocation(r, 2, 2);
    EXPECT_NEAR(centre.x, gridTopLeft(p, s).x() + 2 * s.cell, 2.5);
    EXPECT_NEAR(centre.y, gridTopLeft(p, s).y() + 2 * s.cell, 2.5);
    const solver::Puzzle read = picture_reader::toPuzzle(r);
    EXPECT_TRUE(solver::loadProblem(read).fits()) << solver::loadProblem(read).why;
    EXPECT_EQ(read.givens, p.givens);
}

TEST(PictureParts, thickWallsToldFromThinLinesAtEveryWidth) {
    const solver::Puzzle& p = fixture("6x6");
    for (const double thin : {1.0, 2.0, 3.0})
        for (const double wallFactor : {2.0, 3.0, 4.0})
            for (const bool thickFrame : {false, true}) {
                PictureStyle s;
                s.thin = thin;
                s.cell = 30 + 12 * thin;
                s.wallFactor = wallFactor;
                s.frameFactor = thickFrame ? wallFactor : 1;
                const picture_reader::Reading r = readPicture(greyView(paintPuzzle(p, s)));
                EXPECT_EQ(readingDifference(p, r), "") << "lijn " << thin << ", muur " << wallFactor << "x, rand "
                                                       << (thickFrame ? "dik" : "dun");
            }
}

// Groups told by their tints alone, with every line thin: the colour
// tells tints of one brightness apart, and each wall is sure.
TEST(PictureParts, groupsShownByFillColourAloneAreRead) {
    for (const char* name : {"4x4", "6x6", "4x9"}) {
        PictureStyle s;
        s.fillsOnly = true;
        const Painted painted = paintPicture(fixture(name), s);
        const picture_reader::Reading r = readPicture(greyView(painted.grey), colourView(painted.colour));
        EXPECT_EQ(readingDifference(fixture(name), r), "") << name;
        EXPECT_EQ(errorCounts(fixture(name), r).doubtedRight, 0) << name;
    }
}

// Shaded cells that mark the givens, as apps draw them, are no groups:
// the walls stay those of the lines, in colour and in grey.
TEST(PictureParts, shadedGivenCellsAreNoGroups) {
    const solver::Puzzle& p = fixture("6x6");
    PictureStyle s;
    Painted painted = paintPicture(p, s);
    {
        QPainter painter(&painted.colour);
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        const QPointF origin = gridTopLeft(p, s);
        for (int i = 0; i < p.cellCount(); ++i)
            if (p.givens[i] != 0)
                painter.fillRect(QRectF(origin + QPointF(i % p.cols, i / p.cols) * s.cell, QSizeF(s.cell, s.cell)),
                                 QColor(225, 225, 235));
    }
    const QImage grey = painted.colour.convertToFormat(QImage::Format_Grayscale8);
    EXPECT_EQ(readingDifference(p, readPicture(greyView(grey), colourView(painted.colour))), "");
    EXPECT_EQ(readingDifference(p, readPicture(greyView(grey))), "");
}

TEST(PictureParts, everyDigitReadInEveryFont) {
    for (const char* name : {"4x9", "6x6"})
        for (const QString& family : pictureFamilies())
            for (const bool bold : {false, true}) {
                PictureStyle s;
                s.family = family;
                s.bold = bold;
                const picture_reader::Reading r = readPicture(greyView(paintPuzzle(fixture(name), s)));
                EXPECT_EQ(readingDifference(fixture(name), r), "")
                    << name << ' ' << family.toStdString() << (bold ? " vet" : "");
            }
}

// Marks drawn by hand in empty cells, a cross and a loop as a solver
// draws them, are left out and named; the printed givens stay sure.
TEST(PictureParts, handDrawnMarksLeftOutAndNamed) {
    const solver::Puzzle& p = fixture("4x4");
    PictureStyle s;
    QImage picture = paintPuzzle(p, s);
    const QPointF origin = gridTopLeft(p, s);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(90, 90, 90), 3, Qt::SolidLine, Qt::RoundCap));
        // A cross in row 0, column 1, and a loop in row 2, column 2.
        const QPointF cross = origin + QPointF(1.5 * s.cell, 0.5 * s.cell);
        painter.drawLine(cross + QPointF(-9, -11), cross + QPointF(10, 9));
        painter.drawLine(cross + QPointF(8, -10), cross + QPointF(-11, 12));
        QPainterPath loop;
        const QPointF at = origin + QPointF(2.5 * s.cell, 2.5 * s.cell);
        loop.moveTo(at + QPointF(-4, 12));
        loop.cubicTo(at + QPointF(-22, -4), at + QPointF(6, -20), at + QPointF(12, -6));
        loop.cubicTo(at + QPointF(16, 6), at + QPointF(0, 14), at + QPointF(-10, 6));
        painter.drawPath(loop);
    }
    const picture_reader::Reading r = readPicture(greyView(picture));
    ASSERT_EQ(readingDifference(p, r), "");
    EXPECT_EQ(r.unprinted, (std::vector<int>{1, 10}));
    EXPECT_EQ(errorCounts(p, r).silentlyWrong, 0);
    std::vector<int> namedCells;
    for (const picture_reader::Doubt& d : picture_reader::doubts(r))
        if (d.kind == picture_reader::DoubtKind::cell) namedCells.push_back(d.row * p.cols + d.col);
    EXPECT_EQ(namedCells, (std::vector<int>{1, 10}));
}

TEST(PictureParts, digitsWrittenByHandOverThePrintAreNamedNeverGivens) {
    const solver::Puzzle& p = fixture("6x6");
    // The seed picks the handwriting face: each of them once.
    for (std::uint32_t seed = 0; seed < handwritingFamilies().size(); ++seed) {
        PictureStyle s;
        s.handwriting = true;
        s.seed = seed;
        const picture_reader::Reading r = readPicture(greyView(paintPuzzle(p, s)));
        EXPECT_EQ(errorCounts(p, r).silentlyWrong, 0) << handwritingFamilies()[static_cast<int>(seed)].toStdString();
        EXPECT_FALSE(r.unprinted.empty()) << handwritingFamilies()[static_cast<int>(seed)].toStdString();
    }
}

TEST(PictureParts, printOfAnotherColourAndWeightIsReadAsGivens) {
    // A solved grid as apps show it: the clues in black, the solver's
    // digits in light blue bold, in the same face, size and place.
    const solver::Puzzle& p = fixture("4x9");
    solver::Puzzle solved = p;
    PictureStyle s;
    QImage picture = paintPuzzle(p, s);
    {
        QPainter painter(&picture);
        QFont font(s.family);
        font.setPixelSize(static_cast<int>(s.cell * 0.62));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(90, 160, 230));
        for (int i = 0; i < p.cellCount(); ++i) {
            if (p.givens[i] != 0) continue;
            solved.givens[i] = static_cast<std::uint8_t>(1 + i % 2);
            const QPointF at = gridTopLeft(p, s) + QPointF(i % p.cols * s.cell, i / p.cols * s.cell);
            painter.drawText(QRectF(at, QSizeF(s.cell, s.cell)), Qt::AlignCenter, QString::number(solved.givens[i]));
        }
    }
    const picture_reader::Reading r = readPicture(greyView(picture));
    EXPECT_EQ(readingDifference(solved, r), "");
    EXPECT_EQ(errorCounts(solved, r).doubtedRight, 0);
    EXPECT_TRUE(r.unprinted.empty());
}

TEST(PictureParts, digitLargerThanItsGroupIsNamedNotReadSmaller) {
    const solver::Puzzle& p = fixture("6x6");
    const picture_reader::Reading r = readPicture(greyView(paintPuzzle(p, {})));
    ASSERT_EQ(readingDifference(p, r), "");
    std::vector<int> size(p.cellCount(), 0), expected;
    for (const int g : p.regions) ++size[g];
    for (int i = 0; i < p.cellCount(); ++i)
        if (p.givens[i] > size[p.regions[i]]) expected.push_back(i);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(picture_reader::oversizedGivens(r), expected);
}

TEST(PictureParts, fittingLeavesOutOversizedThenClashingGivensInReadingOrder) {
    picture_reader::Reading r;
    r.found = true;
    r.rows = 4;
    r.cols = 4;
    r.regions = {0, 0, 1, 1, 0, 0, 1, 1, 2, 2, 3, 3, 2, 2, 3, 3};
    // Cell 0's 5 is too large for its group. Cell 6's 1 shares a group with
    // cell 2's; cell 11's 1 touches only cell 6's, which is gone by then, so
    // it stays. Cell 9's 2 touches cell 4's across a wall.
    r.givens = {5, 0, 1, 0, 2, 0, 1, 0, 0, 2, 0, 1, 0, 0, 0, 0};
    const picture_reader::FittedReading fitted = picture_reader::fitReading(r);
    EXPECT_EQ(fitted.leftOut, (std::vector<int>{0, 6, 9}));
    const std::vector<std::uint8_t> kept = {0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0};
    EXPECT_EQ(fitted.puzzle.givens, kept);
    EXPECT_EQ(fitted.puzzle.regions, (std::vector<int>{1, 1, 2, 2, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}));
}

// The window refuses a read group with the window's limit and the command
// line a group beyond nine cells; both name the first group "groep 1".
TEST(PictureParts, groupsOfTheReadPuzzleCountFromOneInMessages) {
    const struct {
        int cells;  // of the first group
        std::string window, shape;
    } cases[] = {
        {6, "een groep heeft hoogstens 5 cellen, groep 1 heeft er meer", ""},
        {10, "een groep heeft hoogstens 5 cellen, groep 1 heeft er meer", "groep 1 heeft meer dan 9 cellen"},
    };
    for (const auto& c : cases) {
        picture_reader::Reading r;
        r.found = true;
        r.rows = r.cols = 4;
        for (int i = 0; i < 16; ++i) r.regions.push_back(i < c.cells ? 0 : i);
        r.givens.assign(16, 0);
        const solver::Puzzle p = picture_reader::fitReading(r).puzzle;
        EXPECT_EQ(solver::modelProblem(p), c.window) << c.cells;
        EXPECT_EQ(solver::shapeProblem(p), c.shape) << c.cells;
    }
}

TEST(PictureParts, smudgeAndHalfThickLineFlaggedForASecondLook) {
    const solver::Puzzle& p = fixture("4x4");
    PictureStyle s;
    QImage picture = paintPuzzle(p, s);
    const QPointF origin = gridTopLeft(p, s);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        // A blot off the middle of the empty cell at row 1, column 0.
        painter.drawEllipse(origin + QPointF(0.3 * s.cell, 1.3 * s.cell), 0.07 * s.cell, 0.07 * s.cell);
        // Between thin and thick: the line right of row 3, column 0.
        painter.setPen(QPen(QColor(20, 20, 20), 2));
        painter.drawLine(origin + QPointF(s.cell, 3 * s.cell), origin + QPointF(s.cell, 4 * s.cell));
    }
    const picture_reader::Reading r = readPicture(greyView(picture));
    ASSERT_TRUE(r.found);
    bool smudge = false, line = false;
    for (const picture_reader::Doubt& d : picture_reader::doubts(r)) {
        smudge |= d.kind == picture_reader::DoubtKind::cell && d.row == 1 && d.col == 0;
        line |= d.kind == picture_reader::DoubtKind::wallRight && d.row == 3 && d.col == 0;
    }
    EXPECT_TRUE(smudge);
    EXPECT_TRUE(line);
    EXPECT_EQ(r.givens[4], 0);
}

TEST(PictureParts, picturesWithoutAGridGiveAMessage) {
    const solver::Puzzle small3 = [] {
        solver::Puzzle p;
        p.rows = p.cols = 3;
        p.givens.assign(9, 0);
        p.regions = {0, 0, 1, 0, 1, 1, 2, 2, 2};
        return p;
    }();
    QImage text(600, 400, QImage::Format_Grayscale8);
    text.fill(255);
    {
        QPainter painter(&text);
        QFont font("DejaVu Serif");
        font.setPixelSize(18);
        painter.setFont(font);
        painter.drawText(text.rect().adjusted(20, 20, -20, -20), Qt::TextWordWrap,
                         QString("Vul de groepen met de cijfers 1 tot en met de grootte van de groep. ").repeated(8));
        painter.fillRect(QRect(400, 250, 120, 90), QColor(60, 60, 60));
    }
    QImage blank(300, 300, QImage::Format_Grayscale8);
    blank.fill(200);
    const std::pair<const char*, QImage> pictures[] = {
        {"tekst en een vlak", text}, {"leeg papier", blank}, {"rooster van 3 x 3", paintPuzzle(small3, {})}};
    for (const auto& [name, picture] : pictures) {
        const picture_reader::Reading r = readPicture(greyView(picture));
        EXPECT_FALSE(r.found) << name;
        EXPECT_NE(r.message.find("Geen puzzelrooster"), std::string::npos) << name << ": " << r.message;
        EXPECT_TRUE(picture_reader::doubts(r).empty());
        EXPECT_EQ(picture_reader::toPuzzle(r).cellCount(), 0);
    }
}

TEST(PictureParts, emptyTinyAndOversizedPicturesRefusedUnread) {
    const std::uint8_t pixel[16] = {};
    const std::pair<picture_reader::GreyPicture, const char*> cases[] = {
        {{nullptr, 100, 100, 100}, "leeg"},
        {{pixel, 0, 0, 0}, "leeg"},
        {{pixel, 4, 4, 4}, "te klein"},
        // Never read: the size alone refuses it.
        {{pixel, 9000, 9000, 9000}, "te groot"},
        {{pixel, 100, 100, 50}, "te groot"},
    };
    for (const auto& [picture, words] : cases) {
        const picture_reader::Reading r = readPicture(picture);
        EXPECT_FALSE(r.found);
        EXPECT_NE(r.message.find(words), std::string::npos) << r.message;
    }
}

}  // namespace

}  // namespace picture_test
