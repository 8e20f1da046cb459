#include "platform/canvas.h"

#include "platform/view_scale.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace platform {

QFont fontForCellHeight(const QString& face, int cellHeight, bool bold)
{
    static std::map<std::tuple<QString, int, bool>, QFont> cache;
    const auto key = std::make_tuple(face, cellHeight, bold);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    QFont font(face);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    int size = std::max(cellHeight, 1);
    for (; size > 1; --size) {
        font.setPixelSize(size);
        const QFontMetrics metrics(font);
        if (metrics.ascent() + metrics.descent() <= cellHeight)
            break;
    }
    font.setPixelSize(size);
    cache.emplace(key, font);
    return font;
}

namespace {

// Solid fill of columns left..right-1, rows top..bottom-1, clipped to the
// image; straight memory writes keep the many small fills of a repaint cheap.
void fillPixels(QImage& image, int left, int top, int right, int bottom, QRgb colour)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, image.width());
    bottom = std::min(bottom, image.height());
    if (left >= right || top >= bottom)
        return;
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(row + left, row + right, colour);
    }
}

void preparePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
}

// The pixels a text covers, relative to the top-left of its character cell.
// Text is drawn without antialiasing, so a pixel is either covered or not;
// rendering each text once and replaying its pixels keeps the many small
// digits of a repaint cheap and gives exactly the same result.
const std::vector<QPoint>& textPixels(const QString& face, int height, bool bold, const QString& text)
{
    static std::map<std::tuple<QString, int, bool, QString>, std::vector<QPoint>> cache;
    const auto key = std::make_tuple(face, height, bold, text);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;

    const QFont qfont = fontForCellHeight(face, height, bold);
    const QFontMetrics metrics(qfont);
    // A margin of a whole cell height on every side catches overhanging
    // glyph parts.
    const int margin = std::max(height, 1);
    QImage scratch(metrics.horizontalAdvance(text) + 2 * margin, height + 2 * margin,
                   QImage::Format_ARGB32);
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        preparePainter(painter);
        painter.setFont(qfont);
        painter.setPen(Qt::black);
        painter.drawText(margin, margin + metrics.ascent(), text);
    }
    std::vector<QPoint> pixels;
    for (int sy = 0; sy < scratch.height(); ++sy)
        for (int sx = 0; sx < scratch.width(); ++sx)
            if (qAlpha(scratch.pixel(sx, sy)) >= 128)
                pixels.emplace_back(sx - margin, sy - margin);
    return cache.emplace(key, std::move(pixels)).first->second;
}

}  // namespace

Canvas::Canvas(QImage* image, std::function<void()> changed)
    : image_(image), changed_(std::move(changed))
{
}

Canvas::Canvas(QPainter* painter) : painter_(painter), changed_([] {}) {}

void Canvas::setView(double scale, QPoint origin)
{
    scale_ = scale;
    origin_ = origin;
}

int Canvas::viewX(int x) const
{
    return scaledEdge(origin_.x() + x, scale_) - scaledEdge(origin_.x(), scale_);
}

int Canvas::viewY(int y) const
{
    return scaledEdge(origin_.y() + y, scale_) - scaledEdge(origin_.y(), scale_);
}

// A painter takes layout pixels as they are: its own transform scales them.
void Canvas::fill(int left, int top, int right, int bottom, const QColor& colour)
{
    if (painter_ != nullptr) {
        if (left < right && top < bottom)
            painter_->fillRect(QRect(left, top, right - left, bottom - top), colour);
        return;
    }
    fillPixels(*image_, viewX(left), viewY(top), viewX(right), viewY(bottom), colour.rgb());
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    const int w = std::max(pen.width, 1);
    if (x1 == x2 || y1 == y2) {
        const int lo = (w - 1) / 2;  // a wide pen centres on the line
        fill(std::min(x1, x2) - lo, std::min(y1, y2) - lo, std::max(x1, x2) - lo + w,
             std::max(y1, y2) - lo + w, pen.color);
    } else if (painter_ != nullptr) {
        painter_->setPen(QPen(pen.color, w, Qt::SolidLine, Qt::SquareCap));
        painter_->drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    } else {
        QPainter painter(image_);
        preparePainter(painter);
        painter.setPen(QPen(pen.color, std::max(1, scaledEdge(w, scale_)), Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(viewX(x1), viewY(y1), viewX(x2), viewY(y2));
        painter.end();
        fill(x2, y2, x2 + 1, y2 + 1, pen.color);
    }
    changed_();
}

void Canvas::fillRect(int left, int top, int right, int bottom)
{
    fill(left, top, right, bottom, brush.color);
    changed_();
}

void Canvas::rectangle(int left, int top, int right, int bottom)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    if (brush.style == BrushStyle::solid)
        fill(left, top, right, bottom, brush.color);
    const int w = std::max(pen.width, 1);
    fill(left, top, right, top + w, pen.color);
    fill(left, bottom - w, right, bottom, pen.color);
    fill(left, top, left + w, bottom, pen.color);
    fill(right - w, top, right, bottom, pen.color);
    changed_();
}

void Canvas::ellipse(int left, int top, int right, int bottom)
{
    if (right - left < 1 || bottom - top < 1)
        return;
    const QBrush fillBrush = brush.style == BrushStyle::solid ? QBrush(brush.color) : QBrush(Qt::NoBrush);
    const int w = std::max(pen.width, 1);
    if (painter_ != nullptr) {
        // The outline runs through the middle of the pixels an image gets.
        painter_->setPen(QPen(pen.color, w));
        painter_->setBrush(fillBrush);
        painter_->drawEllipse(QRectF(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1));
        return;
    }
    QPainter painter(image_);
    preparePainter(painter);
    painter.setPen(QPen(pen.color, std::max(1, scaledEdge(w, scale_))));
    painter.setBrush(fillBrush);
    // An aliased QRect outline covers width+1 columns, so the box shrinks by
    // one to keep right and bottom outside the drawn pixels.
    painter.drawEllipse(QRect(viewX(left), viewY(top), viewX(right) - viewX(left) - 1,
                              viewY(bottom) - viewY(top) - 1));
    changed_();
}

void Canvas::textOut(int x, int y, const QString& text)
{
    if (painter_ != nullptr) {
        QFont smooth = fontForCellHeight(font.face, font.height, font.bold);
        smooth.setStyleStrategy(QFont::PreferAntialias);
        painter_->setFont(smooth);
        painter_->setPen(font.color);
        painter_->drawText(x, y + QFontMetrics(smooth).ascent(), text);
        return;
    }
    const QRgb colour = font.color.rgb();
    const int height = scaledEdge(font.height, scale_);
    const int vx = viewX(x), vy = viewY(y);
    for (const QPoint& p : textPixels(font.face, height, font.bold, text))
        fillPixels(*image_, vx + p.x(), vy + p.y(), vx + p.x() + 1, vy + p.y() + 1, colour);
    changed_();
}

}  // namespace platform
