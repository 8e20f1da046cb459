/*
 * Builds the window's controls from layout records and passes their events on to callbacks. Each
 * widget constructor applies the shared layout first and then sets its own caption and behaviour.
 * A callback is looked up when its event arrives, so the owner may set or replace it after
 * construction, and an unset one is skipped.
 */
#include "platform/controls.h"

#include "platform/view_scale.h"

#include <QMouseEvent>

namespace platform {

// The caption is left to the constructors, since a plain QWidget has no text. Without a focus
// policy, clicking a control leaves the keyboard focus where it was.
void applyLayout(QWidget* widget, const ControlLayout& layout)
{
    widget->setObjectName(QString::fromLatin1(layout.name));
    placeScaled(widget, QRect(layout.left, layout.top, layout.width, layout.height));
    widget->setFocusPolicy(Qt::NoFocus);
    if (!layout.hint.isEmpty())
        widget->setToolTip(layout.hint);

    QFont font(layout.font.face);
    font.setPixelSize(layout.font.height);
    font.setBold(layout.font.bold);
    fontScaled(widget, font);

    // An invalid colour keeps the system's window-text colour. Only the
    // enabled states get the caption colour, so a disabled control still
    // shows greyed.
    if (!layout.font.color.isValid())
        return;
    QPalette palette = widget->palette();
    // Both roles are set because buttons draw their caption in ButtonText and labels in
    // WindowText.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, layout.font.color);
        palette.setColor(group, QPalette::WindowText, layout.font.color);
    }
    widget->setPalette(palette);
}

LatchButton::LatchButton(QWidget* parent, QButtonGroup* group, const ControlLayout& layout)
    : QToolButton(parent)
{
    applyLayout(this, layout);
    setText(layout.caption);
    setCheckable(true);
    group->addButton(this);
    // Uses clicked and not toggled, so setChecked from code does not call back, while a click on a
    // button already down does.
    connect(this, &QToolButton::clicked, this, [this] {
        if (onClick)
            onClick(this);
    });
}

SpeedButton::SpeedButton(QWidget* parent, const ControlLayout& layout, int tag)
    : QToolButton(parent), tag(tag)
{
    applyLayout(this, layout);
    setText(layout.caption);
}

// The base class is not called: it would react to the left button only and emit clicked. Here any
// mouse button presses the control down.
void SpeedButton::mousePressEvent(QMouseEvent* event)
{
    setDown(true);
    const QPoint p = event->position().toPoint();
    if (onMouseDown)
        onMouseDown(this, event->button(), p.x(), p.y());
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
    // On release, buttons() holds those still pressed. With left and right both down, releasing
    // left keeps the control down until right follows; onMouseUp runs for each.
    if (event->buttons() == Qt::NoButton)
        setDown(false);
    const QPoint p = event->position().toPoint();
    if (onMouseUp)
        onMouseUp(this, event->button(), p.x(), p.y());
}

// A quick second click is one more press, not a different event.
void SpeedButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    mousePressEvent(event);
}

PushButton::PushButton(QWidget* parent, const ControlLayout& layout) : QPushButton(parent)
{
    applyLayout(this, layout);
    setText(layout.caption);
    // Keeps Enter in a dialog from triggering this button.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick(this);
    });
}

CheckBox::CheckBox(QWidget* parent, const ControlLayout& layout) : QCheckBox(parent)
{
    applyLayout(this, layout);
    setText(layout.caption);
    // The box has already changed state when clicked arrives, so the callback reads the new one.
    connect(this, &QCheckBox::clicked, this, [this] {
        if (onClick)
            onClick(this);
    });
}

Label::Label(QWidget* parent, const ControlLayout& layout) : QLabel(parent)
{
    applyLayout(this, layout);
    setText(layout.caption);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

StaticText::StaticText(QWidget* parent, const ControlLayout& layout) : QLabel(parent)
{
    applyLayout(this, layout);
    setText(layout.caption);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

// The timer starts out stopped; setEnabled(true) sets it going.
Timer::Timer(QObject* parent, int interval) : QObject(parent)
{
    timer_.setInterval(interval);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer(this);
    });
}

void Timer::setEnabled(bool on)
{
    // Starting a running timer begins its interval anew: at 1000 ms, a call after 600 ms delays
    // the next tick to 1600 ms.
    if (on)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace platform
