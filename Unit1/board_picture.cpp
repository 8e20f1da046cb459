/*
 * Renders the board away from the screen: as an image, as SVG bytes or on a printer page. Each
 * route wraps its target in a platform::Canvas and leaves the drawing to paintBoardPicture, so one
 * BoardPicture gives the same content in all three. They share boardSize, in unscaled screen
 * pixels; only printing scales it.
 */
#include "Unit1/board_picture.h"

#include "Unit1/colours.h"
#include "Unit1/window_state.h"

#include <QBuffer>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

namespace unit1 {

namespace {

QSize boardSize()
{
    // The extra pixel is the closing grid line: 15 columns give 15 * 48 + 1 = 721.
    return {cellPitch * board.gridWidth + 1, cellPitch * board.gridHeight + 1};
}

// A cell a pencil can write in.
constexpr double printedCellMm = 12.0;

}  // namespace

QImage boardImage(const BoardPicture& shown)
{
    QImage image(boardSize(), QImage::Format_RGB32);
    image.fill(clWhite);
    platform::Canvas canvas(&image, [] {});
    paintBoardPicture(canvas, shown);
    return image;
}

QByteArray boardSvg(const BoardPicture& shown)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(boardSize());
    // The screen's pixels at the usual desktop density, not the generator's
    // 72 dots an inch, give the drawing the size it has on screen.
    svg.setResolution(96);
    svg.setViewBox(QRect(QPoint(0, 0), boardSize()));
    svg.setTitle(QStringLiteral("brokkel-helper"));
    QPainter painter(&svg);
    platform::Canvas canvas(&painter);
    paintBoardPicture(canvas, shown);
    // The generator completes the document when painting ends, so this must come before the bytes
    // are returned.
    painter.end();
    return bytes;
}

bool printBoard(QPrinter& printer, const BoardPicture& shown)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QSize board = boardSize();
    // Printer dots per board pixel: at 300 dpi, 12 / 25.4 * 300 / 48 is about 2.95. A board too
    // large for the page gets the smaller scale that fits.
    const double wanted = printedCellMm / 25.4 * printer.resolution() / cellPitch;
    const double scale = std::min({wanted, page.width() / board.width(), page.height() / board.height()});
    painter.translate((page.width() - board.width() * scale) / 2, (page.height() - board.height() * scale) / 2);
    painter.scale(scale, scale);
    platform::Canvas canvas(&painter);
    paintBoardPicture(canvas, shown);
    return painter.end();
}

}  // namespace unit1
