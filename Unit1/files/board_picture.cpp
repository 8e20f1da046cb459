// Pictures of the board for export and print.
#include "Unit1/files/board_picture.h"

#include "Unit1/TForm1.h"

#include "Unit1/colours.h"
#include "Unit1/window_state.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>

namespace unit1 {

namespace {

QSize boardSize(TForm1& form)
{
    return {cellPitch * form.state.puzzle.board.gridWidth + 1, cellPitch * form.state.puzzle.board.gridHeight + 1};
}

// A cell a pencil can write in.
constexpr double printedCellMm = 12.0;

// The band of a wall across grid line `line` of one cell: the grid line and
// the half of each side that carries the wall, as the screen draws it (one
// pixel on either side). Empty when neither side does.
struct Band {
    int from = 0, to = 0;  // [from, to) across the line
    bool operator==(const Band&) const = default;
};

Band bandAt(int line, bool before, bool after)
{
    if (!before && !after)
        return {};
    return {cellPitch * line - (before ? 1 : 0), cellPitch * line + 1 + (after ? 1 : 0)};
}

// Every wall run along the grid lines as one filled path, the lines across
// each end included, so that a scaled drawing shows no seam inside a run.
// `vertical` picks the vertical lines, else the horizontal ones.
void drawWallRuns(TForm1& form, QPainter& painter, bool vertical)
{
    const int lines = vertical ? form.state.puzzle.board.gridWidth : form.state.puzzle.board.gridHeight;
    const int along = vertical ? form.state.puzzle.board.gridHeight : form.state.puzzle.board.gridWidth;
    const auto wallOf = [&](int line, int at, bool before) {
        const int col = vertical ? line - (before ? 1 : 0) : at;
        const int row = vertical ? at : line - (before ? 1 : 0);
        if (col < 0 || row < 0 || col >= form.state.puzzle.board.gridWidth || row >= form.state.puzzle.board.gridHeight)
            return false;
        const byte bit = vertical ? (before ? game_unit::wallRight : game_unit::wallLeft)
                                  : (before ? game_unit::wallBottom : game_unit::wallTop);
        return (form.state.puzzle.board.cells[row * form.state.puzzle.board.gridWidth + col + 1].walls & bit) != 0;
    };
    for (int line = 0; line <= lines; ++line) {
        for (int at = 0; at < along;) {
            const Band band = bandAt(line, wallOf(line, at, true), wallOf(line, at, false));
            int end = at + 1;
            while (end < along && bandAt(line, wallOf(line, end, true), wallOf(line, end, false)) == band)
                ++end;
            if (band.to > band.from) {
                const QRectF run = vertical ? QRectF(band.from, cellPitch * at, band.to - band.from, cellPitch * (end - at) + 1)
                                            : QRectF(cellPitch * at, band.from, cellPitch * (end - at) + 1, band.to - band.from);
                QPainterPath path;
                path.addRect(run);
                painter.fillPath(path, clBlack);
            }
            at = end;
        }
    }
}

}  // namespace

QImage boardImage(TForm1& form, const BoardPicture& shown)
{
    QImage image(boardSize(form), QImage::Format_RGB32);
    image.fill(clWhite);
    platform::Canvas canvas(&image, [] {});
    paintBoardPicture(form, canvas, shown);
    return image;
}

QByteArray boardSvg(TForm1& form, const BoardPicture& shown)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(boardSize(form));
    // The screen's pixels at the usual desktop density, not the generator's
    // 72 dots an inch, give the drawing the size it has on screen.
    svg.setResolution(96);
    svg.setViewBox(QRect(QPoint(0, 0), boardSize(form)));
    svg.setTitle(QStringLiteral("brokkel-helper"));
    QPainter painter(&svg);
    platform::Canvas canvas(&painter);
    BoardPicture drawing = shown;
    drawing.wallsInCells = false;
    paintBoardPicture(form, canvas, drawing);
    drawWallRuns(form, painter, true);
    drawWallRuns(form, painter, false);
    painter.end();
    return bytes;
}

bool printBoard(TForm1& form, QPagedPaintDevice& device, int resolution, const BoardPicture& shown)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page = device.pageLayout().paintRectPixels(resolution);
    const QSize board = boardSize(form);
    const double wanted = printedCellMm / 25.4 * resolution / cellPitch;
    const double scale = std::min({wanted, page.width() / board.width(), page.height() / board.height()});
    painter.translate((page.width() - board.width() * scale) / 2, (page.height() - board.height() * scale) / 2);
    painter.scale(scale, scale);
    platform::Canvas canvas(&painter);
    paintBoardPicture(form, canvas, shown);
    return painter.end();
}

bool printPdf(TForm1& form, const QPrinter& printer, const BoardPicture& shown, QByteArray& pdf)
{
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(printer.pageLayout());
    writer.setResolution(printer.resolution());
    writer.setTitle(printer.docName());
    writer.setCreator(QStringLiteral("brokkel-helper"));
    return printBoard(form, writer, writer.resolution(), shown);
}

}  // namespace unit1
