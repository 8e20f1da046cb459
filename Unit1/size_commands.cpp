// The size commands by key and menu: the key's press and release stand for
// the size button's.
#include "Unit1/size_commands.h"

#include "Unit1/TForm1.h"

#include <QApplication>
#include <QKeyEvent>

namespace unit1 {

namespace {

// The size key whose press runs the command now (0: the menu runs it) and
// the key held since then (0: none).
int keyGoingDown = 0;
int keyHeld = 0;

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
        if (key->isAutoRepeat())
            return false;
        if (type == QEvent::ShortcutOverride)
            keyGoingDown = key->modifiers() == Qt::ControlModifier && isArrow(key->key()) ? key->key() : 0;
        else if (key->key() == keyHeld || key->key() == Qt::Key_Control)
            release();
        return false;
    }

private:
    TForm1* form_;
};

}  // namespace

void sizeCommand(int tag)
{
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
    keyHeld = 0;
    qApp->installEventFilter(new SizeKeyWatch(form));
}

}  // namespace unit1
