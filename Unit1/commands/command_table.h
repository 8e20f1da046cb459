// Every command of the window in one table: its action, menu line, keys,
// tooltip and accessible texts, and the control of the layout that runs it
// too. The context menu, the controls' tooltips and the help page's list of
// keys all come from here.
#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QMenu;

namespace unit1 {

class TForm1;

// Where a command stands in the context menu: at its top, where the most
// used ones are, or in one of its submenus.
enum class MenuPlace { top, file, edit, show, setUp };

struct WindowCommand {
    const char* name;            // object name of its action
    QString menuText{};          // its line in the context menu, in the language in use
    QString description{};       // tooltip and accessible description, keys left out
    QList<QKeySequence> keys{};  // the first is the one the menu shows
    std::function<void(TForm1&)> run{};  // runs after the window has taken the keyboard back
    const char* control = nullptr;  // object name of the layout's control for it
    bool checkable = false;      // shows a check mark; follows the check box it names
    bool repeats = false;        // a held key runs it again and again
    MenuPlace place = MenuPlace::top;
    bool groupStart = false;     // a line above it in its menu, or above its
                                 // submenu when it comes first there
    QAction* (*given)(TForm1&) = nullptr;  // an action its concern makes, listed as it is
};

// The table, in the order of the context menu, its texts in the language
// in use. A submenu stands where its first command is.
std::vector<WindowCommand> windowCommands();
// The title of a submenu of the context menu, in the language in use;
// empty for the top.
QString menuTitle(MenuPlace place);

// Makes the actions of every command on `form`, lets its controls run them,
// gives the controls their tooltips and accessible texts, and shows the
// menu on a right click on the window's free area.
void installCommands(TForm1& form);

// Gives the actions and controls the texts of the language in use again.
void describeCommands(TForm1& form);

// Opens `menu` as a key opens a menu: at the selected cell (the board's
// corner without one), with `active` highlighted, else its first entry that
// works, so
// that a screen reader speaks it at once. Returns when the menu closes.
void openMenuByKeyboard(TForm1& form, QMenu& menu, QAction* active = nullptr);
// The context menu opened by the Menu key or Shift+F10.
void openContextMenuByKeyboard(TForm1& form);
// True for the keys that open the context menu.
bool opensContextMenu(int key, Qt::KeyboardModifiers modifiers);


// The keys of a command as the tooltips and the help page show them:
// "F5, H"; empty when it has none.
QString keysText(const QList<QKeySequence>& keys);

}  // namespace unit1
