// The view scale: how many screen pixels one pixel of a window's layout
// takes, kept by each window for itself. Controls and surfaces keep their
// layout bounds and font heights and show them at their window's scale, so
// the window code works in layout pixels whatever the scale; at 1 every
// pixel is the layout's own. Also the screen
// area a window has to fit in, which each window is given as a function
// (platform/seams.h).
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace platform {

// The scale of `widget`'s window: the factor rescaleWindow gave the widget
// or its nearest parent given one; 1 before any.
double viewScale(const QWidget* widget);

// A layout coordinate in screen pixels: `layout` times `scale`, rounded to
// the nearest pixel; exact at scale 1. Rounding the edges (not the
// lengths) makes neighbouring spans meet without gaps or overlaps at any
// scale.
int scaledEdge(int layout, double scale);
// The layout rectangle whose edges are those of `layout` in screen pixels.
QRect toView(const QRect& layout, double scale);
// The layout coordinate whose pixel span holds screen coordinate `view`;
// `scale` must be positive.
int fromView(int view, double scale);

// Places a child widget at its layout bounds (fixed size), now and at every
// rescale.
void placeScaled(QWidget* widget, const QRect& layoutBounds);
// Gives a window its fixed layout size, now and at every rescale.
void sizeScaled(QWidget* window, QSize layoutSize);
// Gives `widget` `font` with its pixel size scaled, now and at every
// rescale; `font` must have a pixel size.
void fontScaled(QWidget* widget, const QFont& font);
// Gives `window` the scale `factor` (positive) and applies it to the window
// and every widget in it placed, sized or given a font by the functions
// above, and to its surfaces (which ask for a full repaint).
void rescaleWindow(QWidget* window, double factor);

// The screen area, in the desktop's coordinates, that `window` has to fit
// in.
using ScreenArea = std::function<QRect(const QWidget& window)>;
// The available geometry of the window's screen, else of the primary
// screen; empty without any screen.
QRect systemScreenArea(const QWidget& window);

}  // namespace platform
