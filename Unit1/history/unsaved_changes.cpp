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

TShownPosition saved;
// The caption as showChangedState last set it, and the caption as the
// window's commands last set it.
QString shownCaption;
QString unmarkedCaption;

// Qt turns "[*]" in a window title into its own modified mark; doubled, it
// shows as itself.
QString shownAsItIs(QString caption)
{
    return caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

}  // namespace

void markSaved(const TShownPosition& p)
{
    saved = p;
}

const TShownPosition& savedPosition()
{
    return saved;
}

bool hasUnsavedChanges()
{
    return !samePuzzle(capturePosition(QString()), saved);
}

// Any caption other than the one shown here was set by a command.
void watchCaption(TForm1* form)
{
    unmarkedCaption = form->windowTitle();
    shownCaption = unmarkedCaption;
    QObject::connect(form, &QWidget::windowTitleChanged, form, [](const QString& caption) {
        if (caption != shownCaption)
            unmarkedCaption = caption;
    });
}

void showCaption(const QString& caption)
{
    unmarkedCaption = caption;
    showChangedState();
}

QString captionWithoutMark()
{
    return unmarkedCaption;
}

// Every change ends up here, so the setter's status and views follow it.
void showChangedState()
{
    endStaleSetterView();
    followGivens();
    shownCaption = shownAsItIs(unmarkedCaption);
    if (hasUnsavedChanges())
        shownCaption += QLatin1Char('*');
    if (const QString status = setterStatus(); !status.isEmpty())
        shownCaption += QStringLiteral(" \u2013 ") + status;
    Form1->setWindowTitle(shownCaption);
}

bool mayDiscardChanges()
{
    settleChange();
    if (!hasUnsavedChanges())
        return true;
    switch (platform::saveQuestion()(Form1)) {
    case platform::SaveAnswer::save:
        return Form1->saveWithDialog();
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
    if (mayDiscardChanges()) {
        rememberLastPuzzle();
        cancelNewPuzzle();
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace unit1
