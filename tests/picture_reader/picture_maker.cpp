// The painting of test pictures and the ways they are spoilt.
#include "picture_maker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

namespace picture_test {

namespace {

// Paints a puzzle on a page with QPainter and then spoils the result the way a scan or photo
// would. paintPicture drives it all: it fits the style to the page, sets one transform for
// everything drawn, paints text, grid and extras, and turns the image to grey. The spoiling steps
// work in place on one byte a pixel, so they must come after that conversion. A single generator,
// seeded from the style, is passed through the random steps, so their order decides what each of
// them draws. The views at the end point into an image's pixels and do not own them.
const char* const fillerText =
    "Vul de groepen met de cijfers 1 tot en met de grootte van de groep. "
    "Gelijke cijfers raken elkaar nergens, ook niet schuin. Oplossing volgende week. "
    "Puzzel 17 uit de reeks, ingezonden door een lezer uit Zwolle, 2024.";

// A tint out of `tints` for each group, none shared by two groups that
// touch along a side, taken greedily in the order of the cells.
std::map<int, int> groupTints(const solver::Puzzle& p, int tints) {
    // A group gets its tint at its first cell in row order. Only tinted groups are in the map, so
    // a group's own cells never count as neighbours while its tint is chosen.
    std::map<int, int> tint;
    for (int i = 0; i < p.cellCount(); ++i) {
        if (tint.count(p.regions[i]) != 0) continue;
        std::vector<bool> taken(static_cast<std::size_t>(tints), false);
        // A group can touch others at each of its cells, so the whole grid is searched for its
        // members before a tint is picked.
        for (int j = 0; j < p.cellCount(); ++j) {
            if (p.regions[j] != p.regions[i]) continue;
            const int r = j / p.cols, c = j % p.cols;
            for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {0, -1}, {-1, 0}}) {
                if (r + dr < 0 || r + dr >= p.rows || c + dc < 0 || c + dc >= p.cols) continue;
                // Looked up with find, since operator[] would insert the neighbour with tint 0 and
                // the outer loop would then skip that group as done.
                const auto near = tint.find(p.regions[(r + dr) * p.cols + c + dc]);
                if (near != tint.end()) taken[static_cast<std::size_t>(near->second)] = true;
            }
        }
        // The first free tint wins: with 0 and 1 taken it is 2. The modulo keeps the index within
        // the tints when all are taken, 6 % 6 giving 0.
        tint[p.regions[i]] = static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin()) % tints;
    }
    return tint;
}

// The grid and its digits on a page of `page` pixels, with the grid's top
// left at `origin`.
void paintPage(QPainter& painter, const solver::Puzzle& p, const PictureStyle& s, QPointF origin) {
    const double cell = s.cell;
    const QColor ink(20, 20, 20);
    auto line = [&](QPointF a, QPointF b, double width, const QColor& colour = QColor(20, 20, 20),
                    Qt::PenStyle style = Qt::SolidLine) {
        painter.setPen(QPen(colour, width, style, Qt::SquareCap));
        painter.drawLine(a, b);
    };
    // Takes the column first, then the row, and accepts whole steps only as a matter of use: at(2,
    // 1) with cells of 40 is 80 right and 40 down from the origin.
    const auto at = [&](double col, double row) { return origin + QPointF(col * cell, row * cell); };
    if (s.fills || s.fillsOnly) {
        // Pastel tints as magazines and sites use them, one per group.
        const QColor tints[] = {{244, 204, 204}, {204, 220, 244}, {214, 236, 200}, {240, 214, 240}, {250, 236, 190}, {200, 236, 230}};
        const std::map<int, int> tint = groupTints(p, 6);
        // With walls drawn, the tint is just the group number modulo 6, so groups 1 and 7 look
        // alike and the wall tells them apart. Without walls the tint is all that separates
        // groups, hence groupTints. Both sixes must match the length of the array.
        for (int i = 0; i < p.cellCount(); ++i)
            painter.fillRect(QRectF(at(i % p.cols, i / p.cols), QSizeF(cell, cell)),
                             tints[s.fillsOnly ? tint.at(p.regions[i]) : p.regions[i] % 6]);
    }
    const QColor thinColour(s.thinGrey, s.thinGrey, s.thinGrey);
    // Thin lines run the full width and height and come after the fills, which would cover them,
    // and before the walls, which must lie on top. The outer lines are left to the frame.
    for (int c = 1; c < p.cols; ++c) line(at(c, 0), at(c, p.rows), s.thin, thinColour, s.thinStyle);
    for (int r = 1; r < p.rows; ++r) line(at(0, r), at(p.cols, r), s.thin, thinColour, s.thinStyle);
    const double wall = s.thin * s.wallFactor;
    if (!s.fillsOnly) {
        // Each wall is a segment one cell long on the right side of its left cell: a change of
        // group between columns 2 and 3 draws at column 3. The square caps lengthen it by half its
        // width at both ends, so that walls meeting at a corner leave no notch.
        for (int r = 0; r < p.rows; ++r)
            for (int c = 0; c + 1 < p.cols; ++c)
                if (p.regions[r * p.cols + c] != p.regions[r * p.cols + c + 1]) line(at(c + 1, r), at(c + 1, r + 1), wall);
        for (int r = 0; r + 1 < p.rows; ++r)
            for (int c = 0; c < p.cols; ++c)
                if (p.regions[r * p.cols + c] != p.regions[(r + 1) * p.cols + c]) line(at(c, r + 1), at(c + 1, r + 1), wall);
    }
    const double frame = s.thin * s.frameFactor;
    // The pen is centred on the grid's outline, so half of the frame falls outside the grid; a
    // frame of 3 pixels reaches 1.5 into the margin.
    painter.setPen(QPen(ink, frame, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(at(0, 0), at(p.cols, p.rows)));

    QFont font(s.family);
    // Truncated to whole pixels, 24 for a cell of 40. The floor of 4 keeps the size positive, as
    // Qt requires, for very small cells.
    font.setPixelSize(std::max(4, static_cast<int>(cell * 0.62)));
    font.setBold(s.bold);
    if (s.condensed) font.setStretch(QFont::Condensed);
    painter.setFont(font);
    painter.setPen(s.digitColour);
    for (int i = 0; i < p.cellCount(); ++i)
        if (p.givens[i] != 0)
            painter.drawText(QRectF(at(i % p.cols, i / p.cols), QSizeF(cell, cell)), Qt::AlignCenter,
                             QString::number(p.givens[i]));
}

// Digits written over the print in a third of the empty cells: a pencil
// grey or a pen's blue, in a handwriting face, each a little turned,
// shifted and of its own size.
void paintHandwriting(QPainter& painter, const solver::Puzzle& p, const PictureStyle& s, QPointF origin,
                      std::mt19937& random) {
    std::uniform_real_distribution<double> u(-1, 1);
    const QColor pens[] = {{110, 110, 110}, {150, 150, 150}, {40, 60, 160}, {60, 60, 70}};
    const QColor pen = pens[random() % 4];
    // The face follows the seed alone, so that a run of seeds meets each.
    QFont font(handwritingFamilies()[static_cast<int>(s.seed % handwritingFamilies().size())]);
    for (int i = 0; i < p.cellCount(); ++i) {
        // A given is skipped before the generator is asked, so only empty cells use up a draw
        // here.
        if (p.givens[i] != 0 || random() % 3 != 0) continue;
        // Between 0.48 and 0.72 of a cell: 19 to 28 pixels for a cell of 40.
        font.setPixelSize(std::max(4, static_cast<int>(s.cell * (0.6 + 0.12 * u(random)))));
        // The origin is moved to just about the cell's middle so that the rotation turns the digit
        // about itself. The save and restore keep these moves from adding up from cell to cell,
        // and keep the page's bend underneath them.
        painter.save();
        painter.translate(origin + QPointF((i % p.cols + 0.5 + 0.08 * u(random)) * s.cell,
                                           (i / p.cols + 0.5 + 0.08 * u(random)) * s.cell));
        painter.rotate(10 * u(random));
        painter.setFont(font);
        painter.setPen(pen);
        // The rectangle is centred on the moved origin. The digit is drawn from 1 to 9 whatever
        // the size of the group.
        painter.drawText(QRectF(-s.cell / 2, -s.cell / 2, s.cell, s.cell), Qt::AlignCenter,
                         QString::number(1 + random() % 9));
        painter.restore();
    }
}

// A 9x9 sudoku grid of `box` with thick lines round its 3x3 boxes and a
// few digits: a grid of another puzzle on the same page.
void paintSudoku(QPainter& painter, const QRectF& box, double thin) {
    const double cell = box.width() / 9;
    for (int i = 0; i <= 9; ++i) {
        painter.setPen(QPen(QColor(20, 20, 20), i % 3 == 0 ? 3 * thin : thin));
        painter.drawLine(box.topLeft() + QPointF(i * cell, 0), box.topLeft() + QPointF(i * cell, 9 * cell));
        painter.drawLine(box.topLeft() + QPointF(0, i * cell), box.topLeft() + QPointF(9 * cell, i * cell));
    }
    QFont font("DejaVu Sans");
    font.setPixelSize(std::max(4, static_cast<int>(cell * 0.6)));
    painter.setFont(font);
    // Steps of seven scatter twelve digits over the rows; cell 14, for one, is row 1, column 5 and
    // shows a 6. They take the pen colour left by the last line drawn.
    for (int i = 0; i < 81; i += 7)
        painter.drawText(QRectF(box.topLeft() + QPointF(i % 9 * cell, i / 9 * cell), QSizeF(cell, cell)), Qt::AlignCenter,
                         QString::number(i % 9 + 1));
}

// Both blocks keep a quarter of the margin clear of the grid and end at 0.85 of it: with a margin
// of 60 the text lies between 15 and 51 pixels from the grid's edge.
void addText(QPainter& painter, const QRectF& gridRect, double margin) {
    QFont font("DejaVu Serif");
    font.setPixelSize(std::max(6, static_cast<int>(margin / 6)));
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    const QRectF above(gridRect.left(), gridRect.top() - margin * 0.85, gridRect.width(), margin * 0.6);
    const QRectF below(gridRect.left(), gridRect.bottom() + margin * 0.25, gridRect.width(), margin * 0.6);
    painter.drawText(above, Qt::TextWordWrap, QString("Brokkel nr. 42 — moeilijk. ") + fillerText);
    painter.drawText(below, Qt::TextWordWrap, fillerText);
}

// A column of running text beside the grid, as on a newspaper page.
void addColumn(QPainter& painter, const QRectF& column) {
    QFont font("DejaVu Serif");
    font.setPixelSize(std::max(8, static_cast<int>(column.height() / 40)));
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 30));
    painter.drawText(column, Qt::TextWordWrap, QString(fillerText).repeated(12));
}

// Blurs in two passes, along the rows and then down the columns, which gives the same result as a
// square kernel for far less work. The image must have one byte a pixel and sigma must be above
// zero, since it is divided by.
void gaussianBlur(QImage& image, double sigma) {
    // Beyond three sigmas the weights are negligible. A sigma of 1 gives radius 3 and a kernel of
    // 7.
    const int radius = static_cast<int>(std::ceil(sigma * 3));
    std::vector<float> kernel(2 * radius + 1);
    float sum = 0;
    for (int i = -radius; i <= radius; ++i) sum += kernel[i + radius] = std::exp(-i * i / (2 * sigma * sigma));
    // With the weights summing to 1, an even area keeps its brightness.
    for (auto& k : kernel) k /= sum;
    const int w = image.width(), h = image.height();
    std::vector<float> a(static_cast<std::size_t>(w) * h), b(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[y * w + x] = image.constScanLine(y)[x];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = 0;
            // Positions past the edge repeat the edge pixel, so the borders do not darken.
            for (int i = -radius; i <= radius; ++i) v += kernel[i + radius] * a[y * w + std::clamp(x + i, 0, w - 1)];
            b[y * w + x] = v;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float v = 0;
            for (int i = -radius; i <= radius; ++i) v += kernel[i + radius] * b[std::clamp(y + i, 0, h - 1) * w + x];
            // Rounding happens only here, as the first pass keeps its result in floats. The clamp
            // guards the conversion to a byte.
            image.scanLine(y)[x] = static_cast<uchar>(std::clamp(v + 0.5f, 0.0f, 255.0f));
        }
}

// Light falling off from one corner and a soft shadow across a band.
void unevenLight(QImage& image, std::mt19937& random) {
    std::uniform_real_distribution<double> u(0, 1);
    // The brightest point may fall anywhere in the picture.
    const double cx = u(random) * image.width(), cy = u(random) * image.height();
    // The diagonal is the longest distance possible, so the light never falls below 0.6, or 0.6 *
    // 0.78 = 0.468 in the shadow: a grey of 200 stays at 93 or more.
    const double reach = std::hypot(image.width(), image.height());
    const double shadowAt = (0.3 + 0.4 * u(random)) * image.width();
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            double light = 1 - 0.4 * std::hypot(x - cx, y - cy) / reach;
            if (x > shadowAt) light *= 0.78;
            row[x] = static_cast<uchar>(row[x] * light);
        }
    }
}

// Each pixel gets its own draw. Clamping before the conversion keeps white paper with positive
// noise at 255. Sigma must be above zero for the distribution.
void addNoise(QImage& image, double sigma, std::mt19937& random) {
    std::normal_distribution<double> n(0, sigma);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) row[x] = static_cast<uchar>(std::clamp(row[x] + n(random), 0.0, 255.0));
    }
}

// Encodes and decodes in memory to get real compression marks. The last conversion guarantees one
// byte a pixel whatever format the decoder hands back.
QImage jpegRoundTrip(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", quality);
    QImage back;
    back.loadFromData(bytes, "JPG");
    return back.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace

// Qt quietly falls back on another face when a family is not installed, so a test over this list
// then sees that face twice or more only under a different name.
const QStringList& pictureFamilies() {
    static const QStringList families = {"DejaVu Sans",     "DejaVu Serif", "Liberation Sans", "Liberation Serif",
                                         "FreeSans",        "FreeSerif",    "Liberation Mono", "DejaVu Serif Condensed",
                                         "Liberation Sans Narrow", "DejaVu Sans Condensed"};
    return families;
}

// The seed modulo the length picks the face: seed 1 gives the second, seed 4 the first again.
// Adding or moving a name changes the pictures of existing seeds.
const QStringList& handwritingFamilies() {
    static const QStringList families = {"DkgHandwriting", "Breip", "Humor Sans", "femkeklaver"};
    return families;
}

// The margin is a share of the longer side plus one frame width, which leaves room for the half of
// the frame outside the grid. A 5x5 puzzle in the default style gives 0.25 * 5 * 40 + 3 = 53. For
// a style with a page, cell and margin must first be set by fittedToPage, as paintPicture does.
QPointF gridTopLeft(const solver::Puzzle& p, const PictureStyle& s) {
    const double margin = s.margin * std::max(p.cols, p.rows) * s.cell + s.thin * s.frameFactor;
    return {margin, margin};
}

// A style whose cell size fills the page it asks for: the grid 80 % of
// the page's height or half its width, whichever is smaller.
PictureStyle fittedToPage(const solver::Puzzle& p, PictureStyle s) {
    if (!s.page.isValid()) return s;
    // For a 10x10 puzzle on a page of 1000 by 1000 this is min(80, 50) = 50.
    s.cell = std::min(0.8 * s.page.height() / p.rows, 0.5 * s.page.width() / p.cols);
    // Solves gridTopLeft's formula for a margin of a tenth of the page's height: 100 / (50 * 10) =
    // 0.2 in the same example.
    s.margin = 0.1 * s.page.height() / (s.cell * std::max(p.rows, p.cols));
    return s;
}

Painted paintPicture(const solver::Puzzle& p, const PictureStyle& asked) {
    const PictureStyle s = fittedToPage(p, asked);
    // Handwriting, light and noise draw from this in turn, so switching one on changes what the
    // later ones get for the same seed.
    std::mt19937 random(s.seed);
    const QSizeF grid(p.cols * s.cell, p.rows * s.cell);
    const double margin = gridTopLeft(p, s).x();
    // The sudoku takes 1.2 grid widths and half a margin beside the puzzle; 2.3 widths and two
    // margins hold both with some paper to spare.
    const QSize page = s.page.isValid() ? s.page
                                        : QSize(static_cast<int>(grid.width() * (s.sudokuBeside ? 2.3 : 1) + 2 * margin),
                                                static_cast<int>(grid.height() * (s.sudokuBeside ? 1.2 : 1) + 2 * margin));
    QImage image(page, QImage::Format_RGB32);
    // Paper of 255 becomes 255, 247, 210. A yellowed paper needs a grey of at least 45, or the
    // blue part goes negative and the colour is invalid.
    const QColor paper = s.yellowed ? QColor(s.paperGrey, s.paperGrey - 8, s.paperGrey - 45)
                                    : QColor(s.paperGrey, s.paperGrey, s.paperGrey);
    image.fill(paper);
    {
        // The block ends the painter before the image is cut and converted below.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Bend the page: the far side shortened, then turned about the centre.
        const QRectF pageRect(QPointF(0, 0), QSizeF(page));
        // Taken off at both ends of the top side: at 0.2 a page 400 wide loses 40 on each, leaving
        // 320.
        const double shrink = s.perspective * page.width() / 2;
        QPolygonF bent;
        bent << QPointF(shrink, 0) << QPointF(page.width() - shrink, 0) << QPointF(page.width(), page.height())
             << QPointF(0, page.height());
        QTransform toBent;
        QTransform::quadToQuad(QPolygonF(pageRect), bent, toBent);
        QTransform turn;
        // Qt applies the last call first: the centre goes to the origin, the page is turned, and
        // the centre goes back.
        turn.translate(page.width() / 2.0, page.height() / 2.0);
        turn.rotate(s.rotation);
        turn.translate(-page.width() / 2.0, -page.height() / 2.0);
        // In Qt's order of multiplication the left factor works first, so the page is bent and
        // then turned.
        painter.setTransform(toBent * turn);
        const QPointF origin(margin, margin);
        if (s.surroundingText) addText(painter, QRectF(origin, grid), margin);
        // Three margins come off the width: left of the grid, between grid and column, and right
        // of the column.
        if (s.page.isValid()) addColumn(painter, QRectF(origin.x() + grid.width() + margin, origin.y(),
                                                        page.width() - grid.width() - 3 * margin, grid.height()));
        paintPage(painter, p, s, origin);
        if (s.handwriting) paintHandwriting(painter, p, s, origin, random);
        if (s.sudokuBeside) paintSudoku(painter, QRectF(origin.x() + grid.width() + margin * 0.5, origin.y(), grid.width() * 1.2, grid.height() * 1.2), s.thin);
    }
    // Cuts where the unbent grid lies, so it fits the grid only without rotation or perspective.
    // The grid's corner is then at 0, 0 and no longer where gridTopLeft puts it.
    if (s.cutFrame) image = image.copy(QRectF(QPointF(margin, margin), grid).toRect());
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // Blur follows the light, so it softens the hard edge of the shadow; noise follows the blur,
    // which would otherwise smooth it away.
    if (s.unevenLight) unevenLight(grey, random);
    if (s.blur > 0) gaussianBlur(grey, s.blur);
    if (s.noise > 0) addNoise(grey, s.noise, random);
    // The spoiling touches the grey alone, so after any of it the colour image would show a
    // different picture and is withheld.
    const bool painted = !s.unevenLight && s.blur <= 0 && s.noise <= 0 && s.jpegQuality <= 0;
    if (s.longSide > 0) {
        grey = grey.scaled(QSize(s.longSide, s.longSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Scaled to the size the grey came out at, so that rounding cannot leave the two a pixel
        // apart.
        image = image.scaled(grey.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Comes last so that scaling does not smooth the compression marks.
    if (s.jpegQuality > 0) grey = jpegRoundTrip(grey, s.jpegQuality);
    return {grey, painted ? image : QImage()};
}

QImage paintPuzzle(const solver::Puzzle& p, const PictureStyle& style) { return paintPicture(p, style).grey; }

QImage inColour(const QImage& grey) {
    QImage colour(grey.size(), QImage::Format_RGB32);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* in = grey.constScanLine(y);
        QRgb* out = reinterpret_cast<QRgb*>(colour.scanLine(y));
        for (int x = 0; x < grey.width(); ++x) {
            const int v = in[x];
            // Green keeps the grey value: 200 becomes 206, 200, 190. The bounds keep the red of
            // bright pixels and the blue of dark ones within a byte.
            out[x] = qRgb(std::min(255, v + 6), v, std::max(0, v - 22 + v / 16));
        }
    }
    return colour;
}

// The pointer leads into the image's own pixels, so the image must outlive the view and stay
// unchanged. The row length is passed because Qt pads rows to four bytes, making it differ from
// the width.
picture_reader::GreyPicture greyView(const QImage& image) {
    return {image.constBits(), image.width(), image.height(), image.bytesPerLine()};
}

// The row length is in bytes, not in pixels of four bytes. No width or height goes with it.
picture_reader::ColourPicture colourView(const QImage& image) {
    if (image.isNull()) return {};
    return {reinterpret_cast<const std::uint32_t*>(image.constBits()), image.bytesPerLine()};
}

}  // namespace picture_test
