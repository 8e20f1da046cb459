// The saved position, the changed-state mark and the save question, also
// when the window is closed.
#include "Unit1/history/unsaved_changes.h"

#include "Unit1/TForm1.h"
#include "Unit1/history/last_puzzle.h"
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

bool hasUnsavedChanges(TForm1& form)
{
    return form.state.puzzle.unsaved();
}

// Every change ends up here, so the setter's status and views follow it.
void showChangedState(TForm1& form)
{
    endStaleSetterView(form);
    followGivens(form);
    showCaption(form);
}

void showCaption(TForm1& form)
{
    QString caption = shownAsItIs(puzzle_core::captionOf(form.state.puzzle.document));
    if (hasUnsavedChanges(form))
        caption += QLatin1Char('*');
    if (const QString status = setterStatus(form); !status.isEmpty())
        caption += QStringLiteral(" \u2013 ") + status;
    form.state.shownCaption = caption;
    form.setWindowTitle(caption);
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
