// The saved position, the changed-state mark and the save question, also
// when the window is closed.
#include "Unit1/history/unsaved_changes.h"

#include "Unit1/TForm1.h"
#include "Unit1/history/last_puzzle.h"
#include "Unit1/history/shown_position.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/setter/new_puzzle_command.h"
#include "Unit1/setter/setter_status.h"
#include "Unit1/setter/setter_view.h"

#include <QCloseEvent>

namespace unit1 {

namespace {

// Qt turns "[*]" in a window title into its own modified mark; doubled, it
// shows as itself.
QString shownAsItIs(QString caption)
{
    return caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace

void markSaved(TForm1& form, const TShownPosition& p)
{
    form.state.unsaved.saved = p;
}

const TShownPosition& savedPosition(TForm1& form)
{
    return form.state.unsaved.saved;
}

bool hasUnsavedChanges(TForm1& form)
{
    return !samePuzzle(capturePosition(form, QString()), form.state.unsaved.saved);
}

// Any caption other than the one shown here was set by a command.
void watchCaption(TForm1& form)
{
    UnsavedState& unsaved = form.state.unsaved;
    unsaved.unmarkedCaption = form.windowTitle();
    unsaved.shownCaption = unsaved.unmarkedCaption;
    QObject::connect(&form, &QWidget::windowTitleChanged, &form, [&form](const QString& caption) {
        if (caption != form.state.unsaved.shownCaption)
            form.state.unsaved.unmarkedCaption = caption;
    });
}

void showCaption(TForm1& form, const QString& caption)
{
    form.state.unsaved.unmarkedCaption = caption;
    showChangedState(form);
}

QString captionWithoutMark(TForm1& form)
{
    return form.state.unsaved.unmarkedCaption;
}

// Every change ends up here, so the setter's status and views follow it.
void showChangedState(TForm1& form)
{
    UnsavedState& unsaved = form.state.unsaved;
    endStaleSetterView(form);
    followGivens(form);
    unsaved.shownCaption = shownAsItIs(unsaved.unmarkedCaption);
    if (hasUnsavedChanges(form))
        unsaved.shownCaption += QLatin1Char('*');
    if (const QString status = setterStatus(form); !status.isEmpty())
        unsaved.shownCaption += QStringLiteral(" \u2013 ") + status;
    form.setWindowTitle(unsaved.shownCaption);
}

bool mayDiscardChanges(TForm1& form)
{
    settleChange(form);
    if (!hasUnsavedChanges(form))
        return true;
    switch (platform::saveQuestion()(&form)) {
    case platform::SaveAnswer::save: return form.saveWithDialog();
    case platform::SaveAnswer::discard:
        return true;
    default:
        return false;
    }
}

// A new puzzle still being made is given up once the window may close;
// what the user kept is offered again at the next start.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (mayDiscardChanges(*this)) {
        rememberLastPuzzle(*this);
        cancelNewPuzzle(*this);
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace unit1
