// The comparison view: the picture read last, with the grid on the board
// outlined in red and any other grid found on it in blue, in a small tool
// window of its own beside the main window, so that the board can be
// compared with it and put right by hand, and another grid picked by a
// click. The main window's layout stays as it is.
#pragma once

#include <QImage>
#include <QPolygonF>

#include <cstddef>
#include <functional>
#include <vector>

class QWidget;

namespace unit1 {

class TForm1;

// Takes `picture` with the outlines of its grids (picture pixels), grid
// `shown` being the one on the board, as the one to compare with: a view
// shown now shows it at once, a hidden one when it is next shown. A click
// inside a grid's outline calls `pick` with its index. The view's
// command becomes available.
void showReadPicture(TForm1& form, const QImage& picture, const std::vector<QPolygonF>& outlines, std::size_t shown,
                     std::function<void(std::size_t)> pick);

// Shows the view beside the main window or closes it; its command's check
// mark follows. Nothing before a picture was read.
void togglePictureView(TForm1& form);

// The view's command, and the one that takes another grid, stay off until
// a picture has been read with this window.
void installPictureView(TForm1& form);

// The view's window; null before a picture was read.
QWidget* pictureView(TForm1& form);

}  // namespace unit1
