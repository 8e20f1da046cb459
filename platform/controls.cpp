#include "platform/controls.h"

#include <QMouseEvent>

namespace platform {

void applySpec(QWidget* widget, const ControlSpec& spec)
{
    widget->setObjectName(QString::fromLatin1(spec.name));
    widget->setGeometry(spec.left, spec.top, spec.width, spec.height);
    widget->setFixedSize(spec.width, spec.height);
    widget->setFocusPolicy(Qt::NoFocus);
    if (!spec.hint.isEmpty())
        widget->setToolTip(spec.hint);

    QFont font(spec.font.face);
    font.setPixelSize(spec.font.height);
    font.setBold(spec.font.bold);
    widget->setFont(font);

    // An invalid colour keeps the system's window-text colour. Only the
    // enabled states get the caption colour, so a disabled control still
    // shows greyed.
    if (!spec.font.color.isValid())
        return;
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::ButtonText, spec.font.color);
        palette.setColor(group, QPalette::WindowText, spec.font.color);
    }
    widget->setPalette(palette);
}

LatchButton::LatchButton(QWidget* parent, QButtonGroup* group, const ControlSpec& spec)
    : QToolButton(parent)
{
    applySpec(this, spec);
    setText(spec.caption);
    setCheckable(true);
    group->addButton(this);
    connect(this, &QToolButton::clicked, this, [this] {
        if (onClick)
            onClick(this);
    });
}

SpeedButton::SpeedButton(QWidget* parent, const ControlSpec& spec, int tag)
    : QToolButton(parent), tag(tag)
{
    applySpec(this, spec);
    setText(spec.caption);
}

void SpeedButton::mousePressEvent(QMouseEvent* event)
{
    setDown(true);
    const QPoint p = event->position().toPoint();
    if (onMouseDown)
        onMouseDown(this, event->button(), p.x(), p.y());
}

void SpeedButton::mouseReleaseEvent(QMouseEvent* event)
{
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

PushButton::PushButton(QWidget* parent, const ControlSpec& spec) : QPushButton(parent)
{
    applySpec(this, spec);
    setText(spec.caption);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            onClick(this);
    });
}

CheckBox::CheckBox(QWidget* parent, const ControlSpec& spec) : QCheckBox(parent)
{
    applySpec(this, spec);
    setText(spec.caption);
    connect(this, &QCheckBox::clicked, this, [this] {
        if (onClick)
            onClick(this);
    });
}

Label::Label(QWidget* parent, const ControlSpec& spec) : QLabel(parent)
{
    applySpec(this, spec);
    setText(spec.caption);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

StaticText::StaticText(QWidget* parent, const ControlSpec& spec) : QLabel(parent)
{
    applySpec(this, spec);
    setText(spec.caption);
    setAlignment(Qt::AlignCenter);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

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
    if (on)
        timer_.start();
    else
        timer_.stop();
}

}  // namespace platform
