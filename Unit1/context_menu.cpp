// The window's commands as actions and the context menu that lists them.
#include "Unit1/window_commands.h"

#include "Unit1/TForm1.h"

#include <QAction>
#include <QMenu>

namespace unit1 {

QAction* addWindowCommand(const QString& text, const QKeySequence& keys, std::function<void()> run)
{
    return addWindowCommand(text, QList<QKeySequence>{keys}, std::move(run));
}

QAction* addWindowCommand(const QString& text, const QList<QKeySequence>& keys, std::function<void()> run)
{
    auto* action = new QAction(text, Form1);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, Form1, [run = std::move(run)] {
        Form1->setActiveControlNone();
        run();
    });
    Form1->addAction(action);
    return action;
}

void addCommandSeparator()
{
    auto* line = new QAction(Form1);
    line->setSeparator(true);
    Form1->addAction(line);
}

// The window surface lies behind every control and the board, so only a
// click on the free area reaches it; the menu is built when shown, so that
// actions added later are listed too.
void installContextMenu()
{
    platform::Surface* surface = Form1->windowSurface;
    surface->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(surface, &QWidget::customContextMenuRequested, Form1, [surface](const QPoint& at) {
        QMenu menu(Form1);
        menu.addActions(Form1->actions());
        menu.exec(surface->mapToGlobal(at));
        Form1->setActiveControlNone();
    });
}

}  // namespace unit1
