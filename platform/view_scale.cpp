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

double scale = 1.0;

// Where each widget keeps what it was given in layout pixels.
const char* const boundsKey = "layoutBounds";
const char* const sizeKey = "layoutSize";
const char* const fontKey = "layoutFontHeight";

// Text grows a little faster than the scale (whole-pixel font sizes and
// hinting), so away from scale 1 a plain label widens to keep the text it
// has, within its window.
void applyBounds(QWidget* widget, const QRect& layout)
{
    QRect view = toView(layout);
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
    font.setPixelSize(std::max(1, toView(layoutHeight)));
    widget->setFont(font);
}

// The style draws a check box's box at a fixed size; at other scales a
// style sheet sizes it with the text.
void sizeIndicator(QCheckBox* box)
{
    // Measured without the sheet, which would report its own last size.
    box->setStyleSheet(QString());
    if (scale == 1.0)
        return;
    const int side = toView(box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box));
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(side));
}

void applyStored(QWidget* widget)
{
    if (const QVariant v = widget->property(fontKey); v.isValid())
        applyFont(widget, v.toInt());
    if (const QVariant v = widget->property(boundsKey); v.isValid())
        applyBounds(widget, v.toRect());
    if (const QVariant v = widget->property(sizeKey); v.isValid())
        widget->setFixedSize(toView(QRect(QPoint(0, 0), v.toSize())).size());
    if (auto* surface = qobject_cast<Surface*>(widget))
        surface->rescale();
    if (auto* box = qobject_cast<QCheckBox*>(widget); box != nullptr && widget->property(fontKey).isValid())
        sizeIndicator(box);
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

QRect systemScreenArea(const QWidget& window)
{
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

}  // namespace platform
