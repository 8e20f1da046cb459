// Pictures of the board away from the screen: an image pixel for pixel as
// the screen shows it, an SVG drawing, and a printed page.
#pragma once

#include "Unit1/board/board_view.h"

#include <QByteArray>
#include <QImage>

class QPagedPaintDevice;
class QPrinter;

namespace unit1 {

class TForm1;

// The board as the screen shows it within its frame; no cursor.
QImage boardImage(TForm1& form, const BoardPicture& shown);
// The same as an SVG document, in the board's pixels as units.
QByteArray boardSvg(TForm1& form, const BoardPicture& shown);
// One page with the board centred, cells of about 12 mm (smaller when the
// page is too small); `resolution` is the device's dots an inch. False when
// the device cannot be painted on.
bool printBoard(TForm1& form, QPagedPaintDevice& device, int resolution, const BoardPicture& shown);
// The same page as a PDF document in `pdf`, with the page layout,
// resolution and document name of `printer`.
bool printPdf(TForm1& form, const QPrinter& printer, const BoardPicture& shown, QByteArray& pdf);

}  // namespace unit1
