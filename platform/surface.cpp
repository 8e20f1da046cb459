/*
 * Keeps a widget's picture in an image and copies it to the screen on paint events. A request for
 * a redraw only sets a flag and schedules an update; the paint event then lets the owner's handler
 * draw before it blits. Changes of bounds or scale refit the image and the canvas together, and
 * mouse positions travel the opposite way, from screen to layout pixels.
 */
#include "platform/surface.h"

#include "platform/view_scale.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace platform {

Surface::Surface(QWidget* parent, QColor background)
    : QWidget(parent),
      background_(background),
      canvas_(&image_, [this] { update(); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    fitImage(size());
}

void Surface::fitImage(QSize size)
{
    // An image of the right size keeps its contents; a new one starts as plain background, so
    // callers that change the size need a repaint.
    if (image_.size() == size)
        return;
    QImage next(size, QImage::Format_RGB32);
    next.fill(background_);
    image_ = next;
}

void Surface::setBounds(int left, int top, int width, int height)
{
    bounds_ = QRect(left, top, width, height);
    rescale();
}

// Below scale 1 some layout pixels would get no screen pixel at all and thin
// lines would vanish, so the image stays at layout size and is shown
// smoothed down instead.
QSize Surface::imageSize(QSize viewSize) const
{
    return viewScale(this) >= 1.0 ? viewSize : bounds_.size();
}

void Surface::rescale()
{
    const double scale = viewScale(this);
    const QRect view = toView(bounds_, scale);
    setGeometry(view);
    fitImage(imageSize(view.size()));
    // The canvas scale stops at 1 to match imageSize: at scale 0.5, bounds of 100 by 80 keep a 100
    // by 80 image.
    canvas_.setView(std::max(scale, 1.0), bounds_.topLeft());
    invalidate();
}

void Surface::invalidate()
{
    invalid_ = true;
    update();
}

void Surface::flush()
{
    if (!invalid_)
        return;
    // Cleared before the handler runs, so an invalidate made while painting stays pending instead
    // of being lost.
    invalid_ = false;
    if (onPaint)
        onPaint();
}

void Surface::paintEvent(QPaintEvent* event)
{
    flush();
    QPainter painter(this);
    if (image_.size() == size()) {
        painter.drawImage(event->rect(), image_, event->rect());
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), image_);
    }
}

void Surface::resizeEvent(QResizeEvent* event)
{
    const QSize wanted = imageSize(event->size());
    if (image_.size() != wanted) {
        fitImage(wanted);
        invalidate();
    }
}

// A screen position inside the surface as a layout position in it.
QPoint Surface::layoutPoint(const QMouseEvent& event) const
{
    const double scale = viewScale(this);
    const QPoint p = event.position().toPoint();
    // Rounding depends on the position in the parent, so the origin is added before converting.
    // With left 1 and scale 1.5 the origin is 2; p.x 1 gives 3, layout 2, result 1, where
    // converting 1 alone would give 0.
    const QPoint origin = toView(bounds_, scale).topLeft();
    return QPoint(fromView(origin.x() + p.x(), scale) - bounds_.left(),
                  fromView(origin.y() + p.y(), scale) - bounds_.top());
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = layoutPoint(*event);
    if (onMouseDown)
        onMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = layoutPoint(*event);
    if (onMouseMove)
        onMouseMove(event->modifiers(), p.x(), p.y());
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint p = layoutPoint(*event);
    if (onMouseUp)
        onMouseUp(event->button(), event->modifiers(), p.x(), p.y());
}

void Surface::leaveEvent(QEvent*)
{
    if (onMouseLeave)
        onMouseLeave();
}

}  // namespace platform
