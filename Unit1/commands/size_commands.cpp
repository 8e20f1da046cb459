// The size commands by key and menu: the key's press and release stand for
// the size button's.
#include "Unit1/commands/size_commands.h"

#include "Unit1/TForm1.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace unit1 {

namespace {

// A release of the held key waits this long for a press of the same key:
// some window systems repeat a held key as release and press pairs that
// are not flagged as repeats.
constexpr int releaseWait = 50;

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

platform::SpeedButton* buttonOf(TForm1& form, int tag)
{
    for (auto* button : {form.hplusBtn, form.hminBtn, form.vplusBtn, form.vminBtn})
        if (button->tag == tag)
            return button;
    return nullptr;
}

void release(TForm1& form)
{
    SizeKeyState& keys = form.state.sizeKeys;
    if (keys.pendingRelease != nullptr)
        keys.pendingRelease->stop();
    if (keys.keyHeld == 0)
        return;
    keys.keyHeld = 0;
    form.hplusBtnMouseUp(nullptr, Qt::LeftButton, 0, 0);
}

// A shortcut's key press is seen as its override request before the action
// runs; the release ends the hold, and so does the window losing the
// keyboard, which would keep the release from it.
class SizeKeyWatch : public QObject {
public:
    explicit SizeKeyWatch(TForm1& form) : QObject(&form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::WindowDeactivate && watched == &form_) {
            release(form_);
            return false;
        }
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyRelease)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != &form_ && !form_.isAncestorOf(widget)))
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (type == QEvent::ShortcutOverride) {
            // Arrows may come from the keypad, which adds its own flag.
            const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
            form_.state.sizeKeys.keyGoingDown =
                modifiers == Qt::ControlModifier && isArrow(key->key()) ? key->key() : 0;
            SizeKeyState& keys = form_.state.sizeKeys;
            keys.repeating = key->isAutoRepeat() || (keys.keyGoingDown != 0 && keys.keyGoingDown == keys.keyHeld);
            if (keys.repeating)
                keys.pendingRelease->stop();
        } else if (!key->isAutoRepeat() && form_.state.sizeKeys.keyHeld != 0) {
            if (key->key() == Qt::Key_Control)
                release(form_);
            else if (key->key() == form_.state.sizeKeys.keyHeld)
                form_.state.sizeKeys.pendingRelease->start();
        }
        return false;
    }

private:
    TForm1& form_;
};

}  // namespace

// A repeat of the held key is left to the button's own repeat.
void sizeCommand(TForm1& form, int tag)
{
    SizeKeyState& keys = form.state.sizeKeys;
    const bool repeat = keys.repeating && keys.keyGoingDown != 0;
    keys.repeating = false;
    if (repeat) {
        keys.keyGoingDown = 0;
        return;
    }
    release(form);
    platform::SpeedButton* button = buttonOf(form, tag);
    if (button == nullptr || form.state.puzzle.gameMode != modeGrid)
        return;
    form.hplusBtnMouseDown(button, Qt::LeftButton, 0, 0);
    keys.keyHeld = keys.keyGoingDown;
    keys.keyGoingDown = 0;
    if (keys.keyHeld == 0)
        form.hplusBtnMouseUp(button, Qt::LeftButton, 0, 0);
}

void installSizeKeys(TForm1& form)
{
    SizeKeyState& keys = form.state.sizeKeys;
    keys.pendingRelease = new QTimer(&form);
    keys.pendingRelease->setSingleShot(true);
    keys.pendingRelease->setInterval(releaseWait);
    QObject::connect(keys.pendingRelease, &QTimer::timeout, &form, [&form] { release(form); });
    qApp->installEventFilter(new SizeKeyWatch(form));
}

}  // namespace unit1
