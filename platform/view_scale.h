// The view scale: how many screen pixels one pixel of the window's layout
// takes. Controls and surfaces keep their layout bounds and font heights and
// show them at the current scale, so the window code works in layout pixels
// whatever the scale; at 1 every pixel is the layout's own. Also the screen
// area a window has to fit in, which each window is given as a function
// (platform/seams.h).
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace platform {

// The factor in use; 1 at program start.
double viewScale();
// Sets the factor for what is placed or rescaled from now on; `factor`
// must be positive.
void setViewScale(double factor);

// `layout` times `scale`, rounded to the nearest pixel; exact at scale 1.
int scaledEdge(int layout, double scale);
// A layout coordinate in screen pixels at the current scale. Rounding the
// edges (not the lengths) makes neighbouring spans meet without gaps or
// overlaps at any scale.
int toView(int layout);
// The layout rectangle whose edges are those of `layout` in screen pixels.
QRect toView(const QRect& layout);
// The layout coordinate whose pixel span holds screen coordinate `view`.
int fromView(int view);

// Places a child widget at its layout bounds (fixed size), now and at every
// rescale.
void placeScaled(QWidget* widget, const QRect& layoutBounds);
// Gives a window its fixed layout size, now and at every rescale.
void sizeScaled(QWidget* window, QSize layoutSize);
// Gives `widget` `font` with its pixel size scaled, now and at every
// rescale; `font` must have a pixel size.
void fontScaled(QWidget* widget, const QFont& font);
// Applies the current scale to `window` and every widget in it placed,
// sized or given a font by the functions above, and to its surfaces (which
// ask for a full repaint).
void rescaleWindow(QWidget* window);

// The screen area, in the desktop's coordinates, that `window` has to fit
// in.
using ScreenArea = std::function<QRect(const QWidget& window)>;
// The available geometry of the window's screen, else of the primary
// screen; empty without any screen.
QRect systemScreenArea(const QWidget& window);

}  // namespace platform
