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

#include <optional>

namespace unit1 {

namespace {

// Before the commands exist there is nothing to update.
void updateActions(TForm1& form)
{
    const puzzle_core::History& history = form.state.puzzle.history;
    if (QAction* undo = commandAction(form, "undoAction"))
        undo->setEnabled(history.undoCount() != 0);
    if (QAction* redo = commandAction(form, "redoAction"))
        redo->setEnabled(history.redoCount() != 0);
}

// Shows the position the history stepped to, if any, and settles there.
bool showStep(TForm1& form, const std::optional<puzzle_core::Position>& step)
{
    if (!step) {
        showChangedState(form);
        updateActions(form);
        return false;
    }
    showPosition(form, *step);
    settleChange(form);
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
    startHistory(form);
}

void startHistory(TForm1& form)
{
    form.state.puzzle.history.start(form.state.puzzle.position());
    followGivensQuietly(form);
    showChangedState(form);
    updateActions(form);
}

void settleChange(TForm1& form)
{
    form.state.puzzle.record();
    showChangedState(form);
    updateActions(form);
}

bool undoChange(TForm1& form)
{
    puzzle_core::PuzzleCore& puzzle = form.state.puzzle;
    return showStep(form, puzzle.history.undo(puzzle.position()));
}

bool redoChange(TForm1& form)
{
    puzzle_core::PuzzleCore& puzzle = form.state.puzzle;
    return showStep(form, puzzle.history.redo(puzzle.position()));
}

std::size_t undoCount(TForm1& form)
{
    return form.state.puzzle.history.undoCount();
}

std::size_t redoCount(TForm1& form)
{
    return form.state.puzzle.history.redoCount();
}

}  // namespace unit1
