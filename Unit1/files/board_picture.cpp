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

// The screen draws one more line around the board, just outside it, which
// makes the frame as thick as a wall inside; a picture holds that line too.
constexpr int frameLine = 1;

QSize framedSize(TForm1& form)
{
    return boardSize(form) + QSize(2 * frameLine, 2 * frameLine);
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
        // Beyond the board lies the frame, a wall all round.
        if (col < 0 || row < 0 || col >= form.state.puzzle.board.gridWidth || row >= form.state.puzzle.board.gridHeight)
            return true;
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
                // A run that meets the frame reaches across it, so the frame's corners are filled.
                const int from = cellPitch * at - (at == 0 ? frameLine : 0);
                const int to = cellPitch * end + 1 + (end == along ? frameLine : 0);
                const QRectF run = vertical ? QRectF(band.from, from, band.to - band.from, to - from)
                                            : QRectF(from, band.from, to - from, band.to - band.from);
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
    QImage board(boardSize(form), QImage::Format_RGB32);
    board.fill(clWhite);
    platform::Canvas canvas(&board, [] {});
    paintBoardPicture(form, canvas, shown);
    QImage framed(framedSize(form), QImage::Format_RGB32);
    framed.fill(clBlack);
    QPainter painter(&framed);
    painter.drawImage(frameLine, frameLine, board);
    painter.end();
    return framed;
}

QByteArray boardSvg(TForm1& form, const BoardPicture& shown)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(framedSize(form));
    // The screen's pixels at the usual desktop density, not the generator's
    // 72 dots an inch, give the drawing the size it has on screen.
    svg.setResolution(96);
    svg.setViewBox(QRect(QPoint(0, 0), framedSize(form)));
    svg.setTitle(QStringLiteral("brokkel-helper"));
    QPainter painter(&svg);
    painter.translate(frameLine, frameLine);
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
