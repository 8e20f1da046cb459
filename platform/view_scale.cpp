#include "platform/view_scale.h"

#include "platform/surface.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

double scale = 1.0;

// Where each widget keeps what it was given in layout pixels.
const char* const boundsKey = "layoutBounds";
const char* const sizeKey = "layoutSize";
const char* const fontKey = "layoutFontHeight";

void applyBounds(QWidget* widget, const QRect& layout)
{
    const QRect view = toView(layout);
    widget->setGeometry(view);
    widget->setFixedSize(view.size());
}

void applyFont(QWidget* widget, int layoutHeight)
{
    QFont font = widget->font();
    font.setPixelSize(std::max(1, toView(layoutHeight)));
    widget->setFont(font);
}

void applyStored(QWidget* widget)
{
    if (const QVariant v = widget->property(boundsKey); v.isValid())
        applyBounds(widget, v.toRect());
    if (const QVariant v = widget->property(sizeKey); v.isValid())
        widget->setFixedSize(toView(QRect(QPoint(0, 0), v.toSize())).size());
    if (const QVariant v = widget->property(fontKey); v.isValid())
        applyFont(widget, v.toInt());
    if (auto* surface = qobject_cast<Surface*>(widget))
        surface->rescale();
}

QRect systemScreenArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace

double viewScale()
{
    return scale;
}

void setViewScale(double factor)
{
    scale = factor;
}

int scaledEdge(int layout, double scale)
{
    return scale == 1.0 ? layout : static_cast<int>(std::lround(layout * scale));
}

int toView(int layout)
{
    return scaledEdge(layout, scale);
}

QRect toView(const QRect& layout)
{
    const int left = toView(layout.left());
    const int top = toView(layout.top());
    return QRect(left, top, toView(layout.left() + layout.width()) - left,
                 toView(layout.top() + layout.height()) - top);
}

int fromView(int view)
{
    // The inverse of rounding: the span of layout pixel p is
    // [round(p * s), round((p + 1) * s)).
    int p = static_cast<int>(std::floor(view / scale));
    while (toView(p) > view)
        --p;
    while (toView(p + 1) <= view)
        ++p;
    return p;
}

void placeScaled(QWidget* widget, const QRect& layoutBounds)
{
    widget->setProperty(boundsKey, layoutBounds);
    applyBounds(widget, layoutBounds);
}

void sizeScaled(QWidget* window, QSize layoutSize)
{
    window->setProperty(sizeKey, layoutSize);
    window->setFixedSize(toView(QRect(QPoint(0, 0), layoutSize)).size());
}

void fontScaled(QWidget* widget, const QFont& font)
{
    widget->setProperty(fontKey, font.pixelSize());
    widget->setFont(font);
    applyFont(widget, font.pixelSize());
}

void rescaleWindow(QWidget* window)
{
    applyStored(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        applyStored(child);
}

ScreenArea& screenArea()
{
    static ScreenArea area = systemScreenArea;
    return area;
}

void useSystemScreenArea()
{
    screenArea() = systemScreenArea;
}

}  // namespace platform
