// An image-backed widget: the image is what the user sees, drawing on its
// canvas shows at the next blit, and a full redraw from the owner's model
// happens only through the paint handler after `invalidate` (or a resize,
// or the first display). Bounds, drawing and mouse positions are in layout
// pixels; the image holds the surface at its window's view scale (at
// layout size below scale 1).
#pragma once

#include "platform/canvas.h"

#include <QImage>
#include <QWidget>

#include <functional>

namespace platform {

class Surface : public QWidget {
    Q_OBJECT
public:
    // `background` fills the image before anything is drawn and whenever it
    // grows.
    explicit Surface(QWidget* parent, QColor background = Qt::white);

    Canvas& canvas() { return canvas_; }
    const QImage& image() const { return image_; }

    // Moves and resizes at once; the image follows the new size (kept
    // contents are undefined) and a full repaint is requested.
    void setBounds(int left, int top, int width, int height);
    // The bounds last set, in layout pixels.
    QRect bounds() const { return bounds_; }
    // Shows the bounds at its window's view scale; a full repaint follows.
    void rescale();

    // Requests a full repaint through `onPaint` before the next blit.
    void invalidate();
    // Runs a requested full repaint now; nothing when none is pending.
    void flush();

    std::function<void()> onPaint;
    // Board coordinates; the press of any button, the release to the widget
    // that saw the press, moves with or without a button held.
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseDown;
    std::function<void(Qt::KeyboardModifiers, int x, int y)> onMouseMove;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y)> onMouseUp;
    // The pointer has left the widget (with a button held: at its release).
    std::function<void()> onMouseLeave;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void fitImage(QSize size);
    QSize imageSize(QSize viewSize) const;
    QPoint layoutPoint(const QMouseEvent& event) const;

    QColor background_;
    QRect bounds_;
    QImage image_;
    Canvas canvas_;
    bool invalid_ = true;
};

}  // namespace platform
