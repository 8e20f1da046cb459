// The comparison view: the picture read last, with the grid found outlined,
// in a small tool window of its own beside the main window, so that the
// board can be compared with it and put right by hand. The main window's
// layout stays as it is.
#pragma once

#include <QImage>
#include <QPolygonF>

class QWidget;

namespace unit1 {

class TForm1;

// Takes `picture` with the grid's outline (picture pixels) as the one to
// compare with: a view shown now shows it at once, a hidden one when it is
// next shown. The view's command becomes available.
void showReadPicture(TForm1& form, const QImage& picture, const QPolygonF& outline);

// Shows the view beside the main window or closes it; its command's check
// mark follows. Nothing before a picture was read.
void togglePictureView(TForm1& form);

// The view's command stays off until a picture has been read with this
// window.
void installPictureView(TForm1& form);

// The view's window; null before a picture was read.
QWidget* pictureView(TForm1& form);

}  // namespace unit1
