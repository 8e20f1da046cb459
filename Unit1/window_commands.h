// The window's commands beyond its buttons: actions on Form1 with Dutch
// texts and standard shortcuts, listed in order by the context menu of the
// window's free area. Each add function appends its actions to Form1.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>

class QAction;

namespace unit1 {

// An action on Form1 whose shortcut works in the whole window; `run` is
// called after the window has taken the keyboard back.
QAction* addWindowCommand(const QString& text, const QKeySequence& keys, std::function<void()> run);
// The same with several shortcuts, the first shown in the menu.
QAction* addWindowCommand(const QString& text, const QList<QKeySequence>& keys, std::function<void()> run);
// A line between groups of commands in the menu.
void addCommandSeparator();

void addNewPuzzleCommand();
void addTextFormCommands();
void addClipboardCommands();
void addPictureCommands();
void addBookletCommand();
void addSetterCommands();
// True while a booklet is being made.
bool bookletRunning();

// A right click on the window's free area (not the board, not a control)
// shows Form1's actions.
void installContextMenu();

}  // namespace unit1
