// The context menu of the window's free area: every command in it with its
// keys, the less used ones in submenus titled in the language in use, and
// one column that fits a screen 768 pixels high.
#include "window_fixture.h"

#include "Unit1/commands/command_table.h"
#include "Unit1/commands/language_choice.h"
#include "Unit1/window_state.h"
#include "platform/language.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include <functional>

using namespace window_test;
using unit1::TForm1;

namespace {

// True for the actions of the command table; a submenu of the table's
// (the view sizes, the languages) is a command, not a part of the menu.
bool isCommand(const QAction* action)
{
    for (const unit1::WindowCommand& command : unit1::windowCommands())
        if (unit1::commandAction(window().state, command.name) == action)
            return true;
    return false;
}

// Right-clicks `widget` at `at` and hands the menu that comes up, if any, to
// `read` before closing it.
void withContextMenu(QWidget* widget, QPoint at, const std::function<void(QMenu&)>& read)
{
    QTimer::singleShot(0, [&read] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            read(*menu);
            menu->close();
        }
    });
    // Through the window system, which turns the click into the request
    // for a context menu.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {}, widget->mapTo(widget->window(), at));
    QCoreApplication::processEvents();
}

// Presses `key` where the keyboard is and hands the menu it opens, if any,
// to `read` once the menu has settled, before closing it.
void withMenuByKey(QWidget* focus, Qt::Key key, Qt::KeyboardModifiers modifiers,
                   const std::function<void(QMenu&)>& read)
{
    QTimer::singleShot(0, [&read] {
        QTimer::singleShot(0, [&read] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                read(*menu);
                menu->close();
            }
        });
    });
    QTest::keyClick(focus, key, modifiers);
    QCoreApplication::processEvents();
}

// Each line of `menu` as "title > text<tab>key", into its own submenus.
QStringList linesOf(const QMenu& menu, const QString& path = {})
{
    QStringList lines;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu() != nullptr && !isCommand(action))
            lines << linesOf(*action->menu(), path + action->text() + QStringLiteral(" > "));
        else
            lines << path + action->text() + QLatin1Char('\t') + action->shortcut().toString();
    }
    return lines;
}

}  // namespace

class ContextMenuTests : public QObject {
    Q_OBJECT
    std::unique_ptr<TForm1> form;
    const QPoint freeArea{440, 40};

private slots:
    void init()
    {
        form = freshWindow();
        QVERIFY(activate(*form));
    }
    void cleanup()
    {
        form.reset();
        platform::useLanguage(platform::Language::dutch);
    }

    // A right click on the free area lists every command with its shortcut,
    // the most used at the top; one on the board shows no menu.
    void contextMenuListsTheCommands()
    {
        QStringList seen;
        withContextMenu(form->windowSurface, freeArea, [&seen](QMenu& menu) { seen = linesOf(menu); });
        QCOMPARE(seen, QStringList({
                           "Ongedaan maken\tCtrl+Z",
                           "Opnieuw\tCtrl+Y",
                           "Openen...\tCtrl+O",
                           "Opslaan...\tCtrl+S",
                           "Kopiëren\tCtrl+C",
                           "Plakken\tCtrl+V",
                           "Rooster tekenen\tF2",
                           "Cijfers invoeren\tF3",
                           "Puzzel oplossen\tF4",
                           "Hint\tF5",
                           "Opties tonen\tF6",
                           "Waarschuwingen\tF7",
                           "Bestand > Foto inlezen...\tCtrl+I",
                           "Bestand > Opslaan als tekstvorm...\tCtrl+Shift+S",
                           "Bestand > Vorige puzzel altijd openen\tCtrl+Shift+O",
                           "Bestand > Afbeelding exporteren...\tCtrl+E",
                           "Bestand > Afdrukken...\tCtrl+P",
                           "Bestand > Boekje maken...\tCtrl+Shift+P",
                           "Bewerken > Kopiëren als link\tCtrl+Shift+C",
                           "Bewerken > Opties herstellen\tF8",
                           "Bewerken > Alles wissen\tCtrl+Del",
                           "Bewerken > Kolom minder\tCtrl+Left",
                           "Bewerken > Kolom meer\tCtrl+Right",
                           "Bewerken > Rij minder\tCtrl+Up",
                           "Bewerken > Rij meer\tCtrl+Down",
                           "Tonen > Weergave\t",
                           "Tonen > Gelijke cijfers markeren\tF9",
                           "Tonen > Waar ben ik\tF12",
                           "Tonen > Foto tonen\tCtrl+Shift+I",
                           "Tonen > Ander rooster van de foto\tCtrl+Alt+I",
                           "Opzetten > Nieuwe puzzel...\tCtrl+N",
                           "Opzetten > Muren verbeteren\tShift+F2",
                           "Opzetten > Toon verschil\tCtrl+D",
                           "Opzetten > Cijfer voorstellen / zetten\tCtrl+G",
                           "Opzetten > Toon overbodige cijfers\tCtrl+R",
                           "Opzetten > Minimaal maken\tCtrl+M",
                           "Opzetten > Minimaal maken, symmetrisch\tCtrl+Shift+M",
                           "Taal\tCtrl+L",
                           "Help\tF1",
                       }));
        seen.clear();
        withContextMenu(form->PaintBox1, QPoint(200, 200), [&seen](QMenu&) { seen << QStringLiteral("menu"); });
        QVERIFY(seen.isEmpty());
    }

    void keysOpenTheMenuAtTheSelectionWithItsFirstEntryHighlighted_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void keysOpenTheMenuAtTheSelectionWithItsFirstEntryHighlighted()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QString active;
        QPoint at;
        withMenuByKey(form->focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers), [&](QMenu& menu) {
            active = menu.activeAction() != nullptr ? menu.activeAction()->text() : QString();
            at = menu.pos();
        });
        // Nothing to undo or redo yet: their lines are greyed.
        QCOMPARE(active, QString("Openen..."));
        QCOMPARE(at, form->PaintBox1->mapToGlobal(QPoint(24, 24)));
        QVERIFY(form->PaintBox1->hasFocus());
    }

    // Ctrl+L opens the languages with the one in use highlighted; the keys
    // choose another.
    void theLanguageHasAKey()
    {
        QString active;
        withMenuByKey(form->focusWidget(), Qt::Key_L, Qt::ControlModifier, [&](QMenu& menu) {
            active = menu.activeAction() != nullptr ? menu.activeAction()->text() : QString();
            QTest::keyClick(&menu, Qt::Key_Down);
            QTest::keyClick(&menu, Qt::Key_Return);
        });
        QCOMPARE(active, QString("Nederlands"));
        QCOMPARE(state().language, platform::Language::english);
        QCOMPARE(form->gridBtn->text(), QString("grid"));
    }

    void menuFitsInOneColumnInEitherLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("Nederlands") << QStringLiteral("dutchAction")
                                    << QStringList{"Bestand", "Bewerken", "Tonen", "Opzetten"};
        QTest::newRow("English") << QStringLiteral("englishAction")
                                 << QStringList{"File", "Edit", "Show", "Set up"};
    }
    // The language chosen in the menu titles its submenus at once; every
    // command stays in reach with its keys, and no menu needs a second
    // column or more than 768 pixels.
    void menuFitsInOneColumnInEitherLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, titles);
        unit1::languageAction(window())->menu()->findChild<QAction*>(language)->trigger();
        QStringList shownTitles;
        QList<QAction*> reached;
        withContextMenu(form->windowSurface, freeArea, [&](QMenu& top) {
            std::function<void(QMenu&)> walk = [&](QMenu& menu) {
                QVERIFY2(menu.sizeHint().height() <= 768, qPrintable(menu.title()));
                int left = -1;
                for (QAction* action : menu.actions()) {
                    if (action->isSeparator())
                        continue;
                    const int x = menu.actionGeometry(action).x();
                    QVERIFY2(left == -1 || x == left, qPrintable(action->text()));
                    left = x;
                    reached << action;
                    if (action->menu() != nullptr && !isCommand(action)) {
                        shownTitles << action->text();
                        walk(*action->menu());
                    }
                }
            };
            walk(top);
        });
        QCOMPARE(shownTitles, titles);
        for (const unit1::WindowCommand& command : unit1::windowCommands()) {
            QAction* action = unit1::commandAction(state(), command.name);
            QVERIFY2(reached.contains(action), command.name);
            QCOMPARE(action->shortcuts(), command.keys);
        }
    }
};

static Register<ContextMenuTests> registerContextMenuTests;

#include "context_menu_tests.moc"
