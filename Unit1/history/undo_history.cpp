// The undo history, the commands Undo and Redo, and the watch on the
// window's input that finds where a user action ends.
#include "Unit1/history/undo_history.h"

#include "Unit1/TForm1.h"
#include "Unit1/commands/command_table.h"
#include "Unit1/history/shown_position.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/setter/setter_status.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <deque>
#include <utility>

namespace unit1 {

namespace {

std::deque<TShownPosition> undoStack;
std::deque<TShownPosition> redoStack;
// The position shown at the last settle, undo or redo: where the next
// change starts from.
TShownPosition settled;

TShownPosition shownNow()
{
    return capturePosition(captionWithoutMark());
}

// Before the commands exist there is nothing to update.
void updateActions()
{
    if (QAction* undo = commandAction("undoAction"))
        undo->setEnabled(!undoStack.empty());
    if (QAction* redo = commandAction("redoAction"))
        redo->setEnabled(!redoStack.empty());
}

// Shows the last position of `from` and takes it as the settled one; the
// position shown before goes onto `to`. False when `from` is empty.
bool stepTo(std::deque<TShownPosition>& from, std::deque<TShownPosition>& to)
{
    settleChange();
    if (from.empty())
        return false;
    to.push_back(std::move(settled));
    const TShownPosition shown = std::move(from.back());
    from.pop_back();
    showPosition(shown);
    showCaption(shown.caption);
    settled = shownNow();
    updateActions();
    return true;
}

// A user action begins with a press or a key and ends with the release or
// once the key has been handled. A change made since the last settle is
// recorded before a new action begins, and again once an action has ended,
// so that the caption shows the changed state at once. A press alone ends
// nothing: a wall stroke and a held size button are one change each.
class ActionWatch : public QObject {
public:
    explicit ActionWatch(TForm1* form) : QObject(form), form_(form) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        const bool begins = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
                            || type == QEvent::KeyPress || type == QEvent::ShortcutOverride;
        const bool ends = type == QEvent::MouseButtonRelease || type == QEvent::KeyPress;
        if (!begins && !ends)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || (widget != form_ && !form_->isAncestorOf(widget)))
            return false;
        if (begins)
            settleChange();
        if (ends && !settlePosted_) {
            settlePosted_ = true;
            QTimer::singleShot(0, this, [this] {
                settlePosted_ = false;
                settleChange();
            });
        }
        return false;
    }

private:
    TForm1* form_;
    bool settlePosted_ = false;
};

}  // namespace

// Installed after the window's own key preview, so that this watch sees a
// key before the preview takes it.
void installUndo(TForm1* form)
{
    qApp->installEventFilter(new ActionWatch(form));
    watchCaption(form);
    startHistory();
}

void startHistory()
{
    undoStack.clear();
    redoStack.clear();
    settled = shownNow();
    markSaved(settled);
    followGivensQuietly();
    showChangedState();
    updateActions();
}

void settleChange()
{
    if (Form1 == nullptr)
        return;
    TShownPosition now = shownNow();
    if (!samePuzzle(now, settled)) {
        undoStack.push_back(std::move(settled));
        if (undoStack.size() > historyDepth)
            undoStack.pop_front();
        redoStack.clear();
    }
    settled = std::move(now);
    showChangedState();
    updateActions();
}

bool undoChange()
{
    return stepTo(undoStack, redoStack);
}

bool redoChange()
{
    return stepTo(redoStack, undoStack);
}

std::size_t undoCount()
{
    return undoStack.size();
}

std::size_t redoCount()
{
    return redoStack.size();
}

}  // namespace unit1
