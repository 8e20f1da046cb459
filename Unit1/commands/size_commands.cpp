// The size commands by key and menu: the key's press and release stand for
// the size button's.
#include "Unit1/commands/size_commands.h"

#include "Unit1/TForm1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace unit1 {

namespace {

// The size key whose press runs the command now (0: the menu runs it),
// whether that press is the held key repeating, and the key held (0: none).
int keyGoingDown = 0;
bool repeating = false;
int keyHeld = 0;
// A release of the held key waits this long for a press of the same key:
// some window systems repeat a held key as release and press pairs that
// are not flagged as repeats.
constexpr int releaseWait = 50;
QTimer* pendingRelease = nullptr;

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

platform::SpeedButton* buttonOf(int tag)
{
    for (auto* button : {Form1->hplusBtn, Form1->hminBtn, Form1->vplusBtn, Form1->vminBtn})
        if (button->tag == tag)
            return button;
    return nullptr;
}

void release()
{
    if (pendingRelease != nullptr)
        pendingRelease->stop();
    if (keyHeld == 0)
        return;
    keyHeld = 0;
    Form1->hplusBtnMouseUp(nullptr, Qt::LeftButton, 0, 0);
}

// A shortcut's key press is seen as its override request before the action
// runs; the release ends the hold, and so does the window losing the
// keyboard, which would keep the release from it.
class SizeKeyWatch : public QObject {
public:
    explicit SizeKeyWatch(TForm1* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::WindowDeactivate && watched == form_) {
            release();
            return false;
        }
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != form_ && !form_->isAncestorOf(widget)))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::ShortcutOverride) {
            // Arrows may come from the keypad, which adds its own flag.
            const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
            keyGoingDown = modifiers == Qt::ControlModifier && isArrow(key->key()) ? key->key() : 0;
            repeating = key->isAutoRepeat() || (keyGoingDown != 0 && keyGoingDown == keyHeld);
            if (repeating)
                pendingRelease->stop();
        } else if (!key->isAutoRepeat() && keyHeld != 0) {
            if (key->key() == Qt::Key_Control)
                release();
            else if (key->key() == keyHeld)
                pendingRelease->start();
        }
        return false;
    }

private:
    TForm1* form_;
};

}  // namespace

// A repeat of the held key is left to the button's own repeat.
void sizeCommand(int tag)
{
    const bool repeat = repeating && keyGoingDown != 0;
    repeating = false;
    if (repeat) {
        keyGoingDown = 0;
        return;
    }
    release();
    platform::SpeedButton* button = buttonOf(tag);
    if (button == nullptr || !button->isEnabled())
        return;
    Form1->hplusBtnMouseDown(button, Qt::LeftButton, 0, 0);
    keyHeld = keyGoingDown;
    keyGoingDown = 0;
    if (keyHeld == 0)
        Form1->hplusBtnMouseUp(button, Qt::LeftButton, 0, 0);
}

void installSizeKeys(TForm1* form)
{
    keyGoingDown = 0;
    repeating = false;
    keyHeld = 0;
    pendingRelease = new QTimer(form);
    pendingRelease->setSingleShot(true);
    pendingRelease->setInterval(releaseWait);
    QObject::connect(pendingRelease, &QTimer::timeout, form, release);
    QObject::connect(form, &QObject::destroyed, [] { pendingRelease = nullptr; });
    qApp->installEventFilter(new SizeKeyWatch(form));
}

}  // namespace unit1
