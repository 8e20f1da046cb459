// A drawing canvas over a QImage with the pixel rules of the classic GDI
// calls the window code is written against: every operation changes the
// image at once, nothing is antialiased, and outlines and text land on
// exactly the pixels stated below. Coordinates are layout pixels; at a view
// scale other than 1 each layout pixel covers the screen pixels of its
// rounded span, text is drawn at the scaled height and outlines keep their
// edges, so the picture stays sharp. A canvas over a QPainter draws the same
// shapes as vectors, for pictures that are scaled (SVG, print).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <functional>

class QPainter;

namespace platform {

enum class BrushStyle { solid, clear };

struct Pen {
    QColor color = Qt::black;
    int width = 1;
};

struct Brush {
    QColor color = Qt::white;
    BrushStyle style = BrushStyle::solid;
};

// `height` is the pixel height of the whole character cell (ascent plus
// descent, internal leading included), not an em or point size.
struct Font {
    QString face = QStringLiteral("arial");
    int height = 16;
    QColor color = Qt::black;
    bool bold = false;
};

// The font of `face` whose ascent + descent equals `cellHeight`; when no
// size gives it exactly, the largest size that stays below it (or size 1).
// Results are cached, so asking again is cheap.
QFont fontForCellHeight(const QString& face, int cellHeight, bool bold = false);

class Canvas {
public:
    // `image` must outlive the canvas; `changed` runs after every drawing
    // operation so the owner can schedule a blit.
    Canvas(QImage* image, std::function<void()> changed);
    // Draws through `painter`, which must outlive the canvas: filled areas
    // cover the same pixel squares as on an image, text is the same font
    // at the same place, smoothed for scaling.
    explicit Canvas(QPainter* painter);

    Pen pen;
    Brush brush;
    Font font;

    // Line from (x1, y1) to (x2, y2), both end pixels included.
    void line(int x1, int y1, int x2, int y2);
    // Brush colour over columns left..right-1 and rows top..bottom-1, solid
    // whatever the brush style.
    void fillRect(int left, int top, int right, int bottom);
    // Outline over columns left..right-1 and rows top..bottom-1 in the pen
    // colour, so right and bottom lie just outside it; the inside is filled
    // with the brush unless the brush is clear.
    void rectangle(int left, int top, int right, int bottom);
    // Ellipse inscribed in the same box as `rectangle`; inside as there.
    void ellipse(int left, int top, int right, int bottom);
    // Transparent text; (x, y) is the top-left of the character cell.
    void textOut(int x, int y, const QString& text);

    // Only for a canvas over an image.
    QImage& image() { return *image_; }

    // The view scale and the image's layout position in its window; the
    // position keeps the image's pixels in step with the window's own.
    void setView(double scale, QPoint origin);

private:
    int viewX(int x) const;
    int viewY(int y) const;
    void fill(int left, int top, int right, int bottom, const QColor& colour);

    QImage* image_ = nullptr;
    QPainter* painter_ = nullptr;
    double scale_ = 1.0;
    QPoint origin_;
    std::function<void()> changed_;
};

}  // namespace platform
