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

TShownPosition shownNow(TForm1& form)
{
    return capturePosition(form, captionWithoutMark(form));
}

// Before the commands exist there is nothing to update.
void updateActions(TForm1& form)
{
    if (QAction* undo = commandAction(form, "undoAction"))
        undo->setEnabled(!form.state.undo.undoStack.empty());
    if (QAction* redo = commandAction(form, "redoAction"))
        redo->setEnabled(!form.state.undo.redoStack.empty());
}

// Shows the last position of `from` and takes it as the settled one; the
// position shown before goes onto `to`. False when `from` is empty.
bool stepTo(TForm1& form, std::deque<TShownPosition>& from, std::deque<TShownPosition>& to)
{
    settleChange(form);
    if (from.empty())
        return false;
    to.push_back(std::move(form.state.undo.settled));
    const TShownPosition shown = std::move(from.back());
    from.pop_back();
    showPosition(form, shown);
    form.state.unsaved.ownFile = shown.file;
    showCaption(form, shown.caption);
    form.state.undo.settled = shownNow(form);
    updateActions(form);
    return true;
}

// A user action begins with a press or a key and ends with the release or
// once the key has been handled. A change made since the last settle is
// recorded before a new action begins, and again once an action has ended,
// so that the caption shows the changed state at once. A press alone ends
// nothing: a wall stroke and a held size button are one change each.
class ActionWatch : public QObject {
public:
    explicit ActionWatch(TForm1& form) : QObject(&form), form_(form) {}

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
        if (widget == nullptr || (widget != &form_ && !form_.isAncestorOf(widget)))
            return false;
        if (begins)
            settleChange(form_);
        if (ends && !settlePosted_) {
            settlePosted_ = true;
            QTimer::singleShot(0, this, [this] {
                settlePosted_ = false;
                settleChange(form_);
            });
        }
        return false;
    }

private:
    TForm1& form_;
    bool settlePosted_ = false;
};

}  // namespace

// Installed after the window's own key preview, so that this watch sees a
// key before the preview takes it.
void installUndo(TForm1& form)
{
    qApp->installEventFilter(new ActionWatch(form));
    watchCaption(form);
    startHistory(form);
}

void startHistory(TForm1& form)
{
    UndoState& history = form.state.undo;
    history.undoStack.clear();
    history.redoStack.clear();
    history.settled = shownNow(form);
    markSaved(form, history.settled);
    followGivensQuietly(form);
    showChangedState(form);
    updateActions(form);
}

void settleChange(TForm1& form)
{
    UndoState& history = form.state.undo;
    TShownPosition now = shownNow(form);
    if (!samePuzzle(now, history.settled)) {
        history.undoStack.push_back(std::move(history.settled));
        if (history.undoStack.size() > historyDepth)
            history.undoStack.pop_front();
        history.redoStack.clear();
    }
    history.settled = std::move(now);
    showChangedState(form);
    updateActions(form);
}

bool undoChange(TForm1& form)
{
    return stepTo(form, form.state.undo.undoStack, form.state.undo.redoStack);
}

bool redoChange(TForm1& form)
{
    return stepTo(form, form.state.undo.redoStack, form.state.undo.undoStack);
}

std::size_t undoCount(TForm1& form)
{
    return form.state.undo.undoStack.size();
}

std::size_t redoCount(TForm1& form)
{
    return form.state.undo.redoStack.size();
}

}  // namespace unit1
