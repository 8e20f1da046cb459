#include "platform/view_scale.h"

#include "platform/surface.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace platform {

namespace {

// Where a window keeps its scale, and each widget what it was given in
// layout pixels.
const char* const scaleKey = "viewScale";
const char* const boundsKey = "layoutBounds";
const char* const sizeKey = "layoutSize";
const char* const fontKey = "layoutFontHeight";

// Text grows a little faster than the scale (whole-pixel font sizes and
// hinting), so away from scale 1 a plain label widens to keep the text it
// has, within its window.
void applyBounds(QWidget* widget, const QRect& layout)
{
    const double scale = viewScale(widget);
    QRect view = toView(layout, scale);
    auto* label = qobject_cast<QLabel*>(widget);
    if (label != nullptr && scale != 1.0 && label->frameShape() == QFrame::NoFrame) {
        const int room = widget->parentWidget() != nullptr ? widget->parentWidget()->width() - view.left() : view.width();
        view.setWidth(std::max(view.width(), std::min(label->sizeHint().width(), room)));
    }
    widget->setGeometry(view);
    widget->setFixedSize(view.size());
}

void applyFont(QWidget* widget, int layoutHeight)
{
    QFont font = widget->font();
    font.setPixelSize(std::max(1, scaledEdge(layoutHeight, viewScale(widget))));
    widget->setFont(font);
}

// The style draws a check box's box at a fixed size; at other scales a
// style sheet sizes it with the text.
void sizeIndicator(QCheckBox* box)
{
    // Measured without the sheet, which would report its own last size.
    box->setStyleSheet(QString());
    const double scale = viewScale(box);
    if (scale == 1.0)
        return;
    const int side = scaledEdge(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box), scale);
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(side));
}

void applyStored(QWidget* widget)
{
    if (const QVariant v = widget->property(fontKey); v.isValid())
        applyFont(widget, v.toInt());
    if (const QVariant v = widget->property(boundsKey); v.isValid())
        applyBounds(widget, v.toRect());
    if (const QVariant v = widget->property(sizeKey); v.isValid())
        widget->setFixedSize(toView(QRect(QPoint(0, 0), v.toSize()), viewScale(widget)).size());
    if (auto* surface = qobject_cast<Surface*>(widget))
        surface->rescale();
    if (auto* box = qobject_cast<QCheckBox*>(widget); box != nullptr && widget->property(fontKey).isValid())
        sizeIndicator(box);
}

}  // namespace

double viewScale(const QWidget* widget)
{
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (const QVariant v = w->property(scaleKey); v.isValid())
            return v.toDouble();
    return 1.0;
}

int scaledEdge(int layout, double scale)
{
    return scale == 1.0 ? layout : static_cast<int>(std::lround(layout * scale));
}

QRect toView(const QRect& layout, double scale)
{
    const int left = scaledEdge(layout.left(), scale);
    const int top = scaledEdge(layout.top(), scale);
    return QRect(left, top, scaledEdge(layout.left() + layout.width(), scale) - left,
                 scaledEdge(layout.top() + layout.height(), scale) - top);
}

int fromView(int view, double scale)
{
    // The inverse of rounding: the span of layout pixel p is
    // [round(p * s), round((p + 1) * s)).
    int p = static_cast<int>(std::floor(view / scale));
    while (scaledEdge(p, scale) > view)
        --p;
    while (scaledEdge(p + 1, scale) <= view)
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
    window->setFixedSize(toView(QRect(QPoint(0, 0), layoutSize), viewScale(window)).size());
}

void fontScaled(QWidget* widget, const QFont& font)
{
    widget->setProperty(fontKey, font.pixelSize());
    widget->setFont(font);
    applyFont(widget, font.pixelSize());
}

void rescaleWindow(QWidget* window, double factor)
{
    window->setProperty(scaleKey, factor);
    applyStored(window);
    for (QWidget* child : window->findChildren<QWidget*>())
        applyStored(child);
}

QRect systemScreenArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace platform
