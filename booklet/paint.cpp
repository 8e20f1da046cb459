// Painting a booklet's pages: the headings, the labels and the boards, the
// same on a PDF writer and on an image.
#include "booklet/paint.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>

#include "booklet/layout.h"
#include "level_names.h"
#include "translations/texts.h"

namespace booklet {

namespace {

constexpr double mmPerInch = 25.4;

// Pen widths and font heights in millimetres on paper.
constexpr double gridLine = 0.2;
constexpr double puzzleWall = 0.8;
constexpr double solutionWall = 0.5;
constexpr double titleHeight = 7;
constexpr double headingHeight = 5;
constexpr double puzzleLabelHeight = 4.2;
constexpr double solutionLabelHeight = 3;
constexpr double rulesHeight = 3.5;
constexpr double pageNumberHeight = 3.5;

// The printed face at a height in device pixels; the fallback is any sans
// serif face, and a height rounds to at least one pixel.
QFont font(double pixels, bool bold) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, static_cast<int>(pixels + 0.5)));
    f.setBold(bold);
    return f;
}

// The face at up to `pixels` high, smaller where `text` would not fit in
// `width` on one line.
QFont fittingFont(const QPainter& painter, const QString& text, double pixels, double width) {
    const QFont wanted = font(pixels, false);
    const double wide = QFontMetricsF(wanted, painter.device()).horizontalAdvance(text);
    // Sizes round to whole pixels: a little to spare keeps the rounding in.
    return wide <= width ? wanted : font(pixels * width / wide * 0.95, false);
}

// "3 · gemiddeld"; the number alone for a solution or an unknown level.
QString labelOf(const BookletPuzzle& p, bool solution) {
    const QString name = translated(solver::levelName(p.level));
    if (solution || name.isEmpty()) return QString::number(p.number);
    return QString::number(p.number) + QStringLiteral(" \u00B7 ") + name;
}

// Every stretch of wall along the grid lines as one line of the path, so
// that the thick pen joins them without gaps or overlapping caps.
QPainterPath wallPath(const solver::Puzzle& p, const QRectF& board, double cell) {
    QPainterPath path;
    const auto region = [&](int r, int c) { return p.regions[r * p.cols + c]; };
    // Vertical lines between columns c-1 and c, then horizontal ones.
    for (int c = 1; c < p.cols; ++c)
        for (int r = 0; r < p.rows;) {
            if (region(r, c - 1) == region(r, c)) {
                ++r;
                continue;
            }
            const int start = r;
            while (r < p.rows && region(r, c - 1) != region(r, c)) ++r;
            path.moveTo(board.left() + c * cell, board.top() + start * cell);
            path.lineTo(board.left() + c * cell, board.top() + r * cell);
        }
    for (int r = 1; r < p.rows; ++r)
        for (int c = 0; c < p.cols;) {
            if (region(r - 1, c) == region(r, c)) {
                ++c;
                continue;
            }
            const int start = c;
            while (c < p.cols && region(r - 1, c) != region(r, c)) ++c;
            path.moveTo(board.left() + start * cell, board.top() + r * cell);
            path.lineTo(board.left() + c * cell, board.top() + r * cell);
        }
    return path;
}

// A board in its place; a solution shows every digit, givens bold.
void drawBoard(QPainter& painter, const solver::Puzzle& p, const BoardPlace& place, bool solution, double dotsPerMm) {
    const QRectF& board = place.board;
    const double cell = place.cell;
    painter.setPen(QPen(QColor(110, 110, 110), gridLine * dotsPerMm));
    for (int c = 1; c < p.cols; ++c)
        painter.drawLine(QPointF(board.left() + c * cell, board.top()),
                         QPointF(board.left() + c * cell, board.bottom()));
    for (int r = 1; r < p.rows; ++r)
        painter.drawLine(QPointF(board.left(), board.top() + r * cell), QPointF(board.right(), board.top() + r * cell));

    const QFont given = font(cell * 0.62, solution), played = font(cell * 0.62, false);
    painter.setPen(Qt::black);
    for (int i = 0; i < p.cellCount(); ++i) {
        const int digit = p.givens[i] != 0 ? p.givens[i] : solution ? p.solution[i] : 0;
        if (digit == 0) continue;
        painter.setFont(p.givens[i] != 0 ? given : played);
        const QRectF at(board.left() + (i % p.cols) * cell, board.top() + (i / p.cols) * cell, cell, cell);
        painter.drawText(at, Qt::AlignCenter, QString::number(digit));
    }

    QPen wall(Qt::black, (solution ? solutionWall : puzzleWall) * dotsPerMm, Qt::SolidLine, Qt::SquareCap,
              Qt::MiterJoin);
    painter.setPen(wall);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(wallPath(p, board, cell));
    painter.drawRect(board);
}

// One page on a painter whose origin is the paint area's top left.
void paintPage(QPainter& painter, const QSizeF& area, double dotsPerMm, const Booklet& booklet, int page) {
    const int count = static_cast<int>(booklet.puzzles.size());
    const PageContent content = pageContent(page, count, booklet.perPage, !booklet.title.isEmpty(), area, dotsPerMm);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (!content.heading.isEmpty()) {
        painter.setPen(Qt::black);
        painter.setFont(font((content.solutions ? headingHeight : titleHeight) * dotsPerMm, true));
        painter.drawText(content.heading, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine,
                         content.solutions ? Texts::tr("Oplossingen") : booklet.title);
    }
    painter.setPen(Qt::black);
    if (!content.rules.isEmpty()) {
        const QString rules = Texts::tr(
            "Vul elke groep van n vakjes met de cijfers 1 tot en met n; aangrenzende vakjes, ook schuin, hebben nooit hetzelfde cijfer.");
        painter.setFont(fittingFont(painter, rules, rulesHeight * dotsPerMm, content.rules.width()));
        painter.drawText(content.rules, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, rules);
    }
    painter.setFont(font(pageNumberHeight * dotsPerMm, false));
    painter.drawText(content.pageNumber, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextSingleLine,
                     QString::number(page + 1));
    for (const Placement& placed : content.places) {
        const BookletPuzzle& p = booklet.puzzles[placed.index];
        const BoardPlace place = boardPlace(placed.box, p.puzzle.rows, p.puzzle.cols, content.solutions, dotsPerMm);
        painter.setPen(Qt::black);
        painter.setFont(
            font((content.solutions ? solutionLabelHeight : puzzleLabelHeight) * dotsPerMm, content.solutions));
        painter.drawText(place.label, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, labelOf(p, content.solutions));
        drawBoard(painter, p.puzzle, place, content.solutions, dotsPerMm);
    }
}

}  // namespace

QPageLayout bookletPageLayout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

bool paintBooklet(QPagedPaintDevice& device, int resolution, const Booklet& booklet) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const QSizeF area = device.pageLayout().paintRectPixels(resolution).size();
    const int pages = pageCount(static_cast<int>(booklet.puzzles.size()), booklet.perPage);
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !device.newPage()) return false;
        paintPage(painter, area, resolution / mmPerInch, booklet, page);
    }
    return painter.end();
}

QImage pageImage(const Booklet& booklet, int page, int resolution) {
    const QPageLayout layout = bookletPageLayout();
    QImage image(layout.fullRectPixels(resolution).size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = static_cast<int>(resolution / mmPerInch * 1000 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    const QRect area = layout.paintRectPixels(resolution);
    painter.translate(area.topLeft());
    paintPage(painter, area.size(), resolution / mmPerInch, booklet, page);
    return image;
}

}  // namespace booklet
