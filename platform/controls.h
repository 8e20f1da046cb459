// The controls the window is built from. None takes the keyboard focus, so
// every key reaches the window; handlers are plain callbacks that receive
// the control that sent them.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace platform {

// Character height in pixels (the em size), face, weight and colour of a
// control's caption; an invalid colour means the system's window text.
struct CaptionFont {
    QString face;
    int height;
    QColor color;
    bool bold = false;
};

// Name, bounds (layout pixels), caption, tooltip (empty: none) and font
// shared by all controls.
struct ControlLayout {
    const char* name;
    int left, top, width, height;
    QString caption;
    QString hint;
    CaptionFont font;
};

// Gives `widget` its name, bounds, caption font, colour and tooltip, and
// keeps it out of the focus chain; bounds and font follow the view scale.
void applyLayout(QWidget* widget, const ControlLayout& layout);

// Latching button: a click latches it (the others of its group come up,
// a latched one stays down) before `onClick` runs; every click runs it.
class LatchButton : public QToolButton {
    Q_OBJECT
public:
    LatchButton(QWidget* parent, QButtonGroup* group, const ControlLayout& layout);
    // Latches from the program; runs no handler.
    void latch() { setChecked(true); }
    bool latched() const { return isChecked(); }
    std::function<void(LatchButton*)> onClick;
};

// Plain speed button: reports the press and the release of any mouse
// button; the release goes to the button that saw the press even when the
// pointer has left it. Disabled, it shows greyed and reports nothing.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    SpeedButton(QWidget* parent, const ControlLayout& layout, int tag);
    int tag;
    std::function<void(SpeedButton*, Qt::MouseButton, int x, int y)> onMouseDown;
    std::function<void(SpeedButton*, Qt::MouseButton, int x, int y)> onMouseUp;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class PushButton : public QPushButton {
    Q_OBJECT
public:
    PushButton(QWidget* parent, const ControlLayout& layout);
    std::function<void(PushButton*)> onClick;
};

// A check box whose `onClick` runs after a click by the user has changed it.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const ControlLayout& layout);
    std::function<void(CheckBox*)> onClick;
};

// Text without a frame, left aligned.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const ControlLayout& layout);
};

// Centred text in a sunken frame of fixed size.
class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(QWidget* parent, const ControlLayout& layout);
};

// Runs `onTimer` every `interval` ms while enabled; enabling restarts the
// count.
class Timer : public QObject {
    Q_OBJECT
public:
    Timer(QObject* parent, int interval);
    void setEnabled(bool on);
    bool enabled() const { return timer_.isActive(); }
    int interval() const { return timer_.interval(); }
    std::function<void(Timer*)> onTimer;

private:
    QTimer timer_;
};

}  // namespace platform
