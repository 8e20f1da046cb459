// The window's command table and what is made from it: the actions with
// their keys, the controls that run them, tooltips, accessible texts and the
// context menu of the window's free area.
#include "Unit1/commands/command_table.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/accessibility.h"
#include "Unit1/board/board_view.h"
#include "Unit1/board/same_digits.h"
#include "Unit1/commands/language_choice.h"
#include "Unit1/commands/size_commands.h"
#include "Unit1/commands/view_size.h"
#include "Unit1/files/booklet_command.h"
#include "Unit1/files/clipboard_commands.h"
#include "Unit1/files/picture_commands.h"
#include "Unit1/files/picture_compare.h"
#include "Unit1/files/picture_import.h"
#include "Unit1/files/text_form_commands.h"
#include "Unit1/history/last_puzzle.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/large_groups.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/setter/new_puzzle_command.h"
#include "Unit1/setter/setter_commands.h"
#include "platform/view_scale.h"
#include "translations/texts.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <map>
#include <string>

namespace unit1 {

namespace {

// Takes the platform's own redo keys and makes sure Ctrl+Y is among them. It is appended last, so
// the platform's keys come first, and only when absent, so it is not listed twice.
QList<QKeySequence> redoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlY(Qt::CTRL | Qt::Key_Y);
    if (!keys.contains(ctrlY))
        keys.append(ctrlY);
    return keys;
}

// One standard key can have several bindings or none on a platform. The whole list is kept, and an
// empty one simply leaves the command without a shortcut.
QList<QKeySequence> keys(QKeySequence::StandardKey key)
{
    return QKeySequence::keyBindings(key);
}

// Serves a plain key such as F2 as well as a combination such as Ctrl+E, since a Qt::Key converts
// to QKeyCombination. A command with two separate keys, like the hint's F5 and H, writes out its
// list in the table.
QList<QKeySequence> keys(QKeyCombination key)
{
    return {QKeySequence(key)};
}

// A check box's command flips the box as a click does; the action follows
// the box, whoever changed it.
void flip(TForm1& form, platform::CheckBox* box, void (TForm1::*clicked)())
{
    // toggle() emits toggled but not clicked, so the click handler has to be called by hand. The
    // box changes first, so that the handler finds the new state.
    box->toggle();
    (form.*clicked)();
}

// Builds the table from scratch, looking up each text at the time of the call; that is how a
// change of language reaches the menus. Designated initialisers must follow the order in which
// WindowCommand declares its fields, so a new entry has to keep to it.
std::vector<WindowCommand> makeTable()
{
    using enum MenuPlace;
    // The order of entries is the order in the context menu. A submenu appears where the first
    // entry of its place stands, so keep the entries of one place together. The name is the key
    // under which installCommands registers the action and commandAction finds it; it must be
    // unique, and renaming one means changing its lookups too, such as "sameDigitsAction".
    return {
        {.name = "undoAction", .menuText = Texts::tr("Ongedaan maken"), .keys = keys(QKeySequence::Undo),
         .run = [](TForm1& form) { undoChange(form); showGridOnBoard(form); }, .repeats = true},
        {.name = "redoAction", .menuText = Texts::tr("Opnieuw"), .keys = redoKeys(),
         .run = [](TForm1& form) { redoChange(form); showGridOnBoard(form); }, .repeats = true},
        {.name = "openAction", .menuText = Texts::tr("Openen..."),
         .description = Texts::tr("puzzel openen van schijf"), .keys = keys(QKeySequence::Open),
         .run = [](TForm1& form) { form.loadBtnClick(); }, .control = "loadBtn", .groupStart = true},
        {.name = "saveAction", .menuText = Texts::tr("Opslaan..."),
         .description = Texts::tr("puzzel opslaan op schijf"), .keys = keys(QKeySequence::Save),
         .run = [](TForm1& form) { form.storeBtnClick(); }, .control = "storeBtn"},
        {.name = "copyAction", .menuText = Texts::tr("Kopiëren"), .keys = keys(QKeySequence::Copy),
         .run = copyPuzzle, .groupStart = true},
        {.name = "pasteAction", .menuText = Texts::tr("Plakken"), .keys = keys(QKeySequence::Paste),
         .run = pastePuzzle},
        {.name = "gridAction", .menuText = Texts::tr("Rooster tekenen"),
         .description = Texts::tr("nieuw rooster tekenen"), .keys = keys(Qt::Key_F2),
         .run = [](TForm1& form) { form.gridBtnClick(); }, .control = "gridBtn", .groupStart = true},
        {.name = "digitsAction", .menuText = Texts::tr("Cijfers invoeren"),
         .description = Texts::tr("gegeven cijfers invoeren"), .keys = keys(Qt::Key_F3),
         .run = [](TForm1& form) { form.digitBtnClick(); }, .control = "digitBtn"},
        {.name = "playAction", .menuText = Texts::tr("Puzzel oplossen"),
         .description = Texts::tr("puzzel oplossen"), .keys = keys(Qt::Key_F4),
         .run = [](TForm1& form) { form.playBtnClick(); }, .control = "playBtn"},
        {.name = "hintAction", .menuText = Texts::tr("Hint"),
         .description = Texts::tr("hint uitvoeren of zoeken"),
         .keys = {QKeySequence(Qt::Key_F5), QKeySequence(Qt::Key_H)}, .run = [](TForm1& form) { form.hintBtnClick(); },
         .control = "hintBtn", .groupStart = true},
        {.name = "candidatesAction", .menuText = Texts::tr("Opties tonen"),
         .description = Texts::tr("opties (kandidaten) in de vakjes tonen"), .keys = keys(Qt::Key_F6),
         .run = [](TForm1& form) { flip(form, form.CheckBox1, &TForm1::CheckBox1Click); }, .control = "CheckBox1",
         .checkable = true},
        {.name = "warningsAction", .menuText = Texts::tr("Waarschuwingen"),
         .description = Texts::tr("waarschuwingen na elke zet"), .keys = keys(Qt::Key_F7),
         .run = [](TForm1& form) { flip(form, form.warningbox, &TForm1::warningboxClick); }, .control = "warningbox",
         .checkable = true},

        {.name = "readPictureAction", .menuText = Texts::tr("Foto inlezen..."),
         .description = Texts::tr("puzzel inlezen uit een foto of scan"), .keys = keys(Qt::CTRL | Qt::Key_I),
         .run = readPictureCommand, .place = file, .groupStart = true},
        {.name = "saveTextAction", .menuText = Texts::tr("Opslaan als tekstvorm..."),
         .keys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_S), .run = saveAsText, .place = file},
        {.name = "restoreAlwaysAction", .menuText = Texts::tr("Vorige puzzel altijd openen"),
         .keys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_O), .run = toggleAlwaysRestore, .checkable = true,
         .place = file},
        {.name = "exportAction", .menuText = Texts::tr("Afbeelding exporteren..."),
         .keys = keys(Qt::CTRL | Qt::Key_E), .run = exportPicture, .place = file, .groupStart = true},
        {.name = "printAction", .menuText = Texts::tr("Afdrukken..."), .keys = keys(QKeySequence::Print),
         .run = printPuzzle, .place = file},
        {.name = "bookletAction", .menuText = Texts::tr("Boekje maken..."),
         .keys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_P), .run = makeBookletCommand, .place = file},

        {.name = "copyLinkAction", .menuText = Texts::tr("Kopiëren als link"),
         .keys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_C), .run = copyLink, .place = edit},
        {.name = "resetOptionsAction", .menuText = Texts::tr("Opties herstellen"),
         .description = Texts::tr("opties in de vakjes herstellen"), .keys = keys(Qt::Key_F8),
         .run = [](TForm1& form) { form.optresetBtnClick(); }, .control = "optresetBtn", .place = edit,
         .groupStart = true},
        {.name = "clearAction", .menuText = Texts::tr("Alles wissen"),
         .description = Texts::tr("alles wissen"), .keys = keys(Qt::CTRL | Qt::Key_Delete),
         .run = [](TForm1& form) { form.clearBtnClick(); }, .control = "clearBtn", .place = edit},
        {.name = "fewerColumnsAction", .menuText = Texts::tr("Kolom minder"),
         .description = Texts::tr("een kolom minder"), .keys = keys(Qt::CTRL | Qt::Key_Left),
         .run = [](TForm1& form) { sizeCommand(form, sizeFewerColumns); }, .control = "hminBtn", .place = edit,
         .groupStart = true},
        {.name = "moreColumnsAction", .menuText = Texts::tr("Kolom meer"),
         .description = Texts::tr("een kolom meer"), .keys = keys(Qt::CTRL | Qt::Key_Right),
         .run = [](TForm1& form) { sizeCommand(form, sizeMoreColumns); }, .control = "hplusBtn", .place = edit},
        {.name = "fewerRowsAction", .menuText = Texts::tr("Rij minder"),
         .description = Texts::tr("een rij minder"), .keys = keys(Qt::CTRL | Qt::Key_Up),
         .run = [](TForm1& form) { sizeCommand(form, sizeFewerRows); }, .control = "vminBtn", .place = edit},
        {.name = "moreRowsAction", .menuText = Texts::tr("Rij meer"),
         .description = Texts::tr("een rij meer"), .keys = keys(Qt::CTRL | Qt::Key_Down),
         .run = [](TForm1& form) { sizeCommand(form, sizeMoreRows); }, .control = "vplusBtn", .place = edit},

        {.name = "viewSizeAction", .menuText = Texts::tr("Weergave"), .place = show, .given = viewSizeAction},
        {.name = "sameDigitsAction", .menuText = Texts::tr("Gelijke cijfers markeren"),
         .keys = keys(Qt::Key_F9), .run = toggleSameDigits, .checkable = true, .place = show},
        {.name = "statusAction", .menuText = Texts::tr("Waar ben ik"),
         .description = Texts::tr("titel, stand, bordgrootte en melding voorlezen"), .keys = keys(Qt::Key_F12),
         .run = speakStatus, .place = show},
        {.name = "pictureViewAction", .menuText = Texts::tr("Foto tonen"),
         .description = Texts::tr("de gelezen foto naast het bord tonen"),
         .keys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_I), .run = togglePictureView, .checkable = true, .place = show},
        {.name = "otherGridAction", .menuText = Texts::tr("Ander rooster van de foto"),
         .description = Texts::tr("het volgende rooster van de gelezen foto overnemen"),
         .keys = keys(Qt::CTRL | Qt::ALT | Qt::Key_I), .run = takeNextGrid, .place = show},

        {.name = "newPuzzleAction", .menuText = Texts::tr("Nieuwe puzzel..."), .keys = keys(QKeySequence::New),
         .run = startNewPuzzle, .place = setUp},
        {.name = "correctWallsAction", .menuText = Texts::tr("Muren verbeteren"),
         .description = Texts::tr("muren verbeteren, de gegeven cijfers blijven staan"),
         .keys = keys(Qt::SHIFT | Qt::Key_F2), .run = [](TForm1& form) { modeCommand(form, cmdWalls); },
         .place = setUp},
        {.name = "largeGroupsAction", .menuText = Texts::tr("grote groepen (tot 9 cellen)"),
         .description = Texts::tr("groepen van zes tot negen cellen en cijfers tot 9 toestaan"),
         .keys = keys(Qt::CTRL | Qt::Key_9), .run = toggleLargeGroups, .checkable = true, .place = setUp},
        {.name = "differenceAction", .menuText = Texts::tr("Toon verschil"),
         .keys = keys(Qt::CTRL | Qt::Key_D), .run = showDifference, .place = setUp, .groupStart = true},
        {.name = "proposeAction", .menuText = Texts::tr("Cijfer voorstellen / zetten"),
         .keys = keys(Qt::CTRL | Qt::Key_G), .run = proposeGiven, .place = setUp},
        {.name = "removableAction", .menuText = Texts::tr("Toon overbodige cijfers"),
         .keys = keys(Qt::CTRL | Qt::Key_R), .run = showRemovable, .place = setUp},
        {.name = "minimalAction", .menuText = Texts::tr("Minimaal maken"), .keys = keys(Qt::CTRL | Qt::Key_M),
         .run = [](TForm1& form) { makeMinimal(form, false); }, .place = setUp},
        {.name = "minimalSymmetricAction", .menuText = Texts::tr("Minimaal maken, symmetrisch"),
         .keys = keys(Qt::CTRL | Qt::SHIFT | Qt::Key_M), .run = [](TForm1& form) { makeMinimal(form, true); },
         .place = setUp},

        {.name = "languageAction", .menuText = Texts::tr("Taal"), .keys = keys(Qt::CTRL | Qt::Key_L),
         .run = openLanguageMenu, .given = languageAction},
        {.name = "helpAction", .menuText = Texts::tr("Help"),
         .description = Texts::tr("helppagina openen"), .keys = keys(Qt::Key_F1),
         .run = [](TForm1& form) { form.helpBtnClick(); }, .control = "helpBtn", .groupStart = true},
    };
}

// The control runs the command as its click; a check box keeps its own
// click and the action follows it. Size buttons report press and release
// themselves, since holding one repeats.
void attachControl(TForm1& form, const WindowCommand& command, QAction* action)
{
    // The control is found by its object name, so the table's text must equal that name exactly.
    // When there is no such widget the command still works by its keys and from the menu.
    auto* control = form.findChild<QWidget*>(QLatin1String(command.control));
    if (control == nullptr)
        return;
    // A click goes through the action instead of calling the command directly. Button, key and
    // menu line thus share one path, and a disabled action ignores the click as well.
    if (auto* push = qobject_cast<platform::PushButton*>(control))
        push->onClick = [action](auto*) { action->trigger(); };
    else if (auto* latch = qobject_cast<platform::LatchButton*>(control))
        latch->onClick = [action](auto*) { action->trigger(); };
    else if (auto* box = qobject_cast<platform::CheckBox*>(control)) {
        // toggled reports later changes only, so the state at the start is copied once by hand.
        action->setChecked(box->isChecked());
        // The link runs from box to action alone. setChecked emits toggled, not triggered, so
        // following the box does not run the command again.
        QObject::connect(box, &QCheckBox::toggled, action, &QAction::setChecked);
    }
}

// The command's texts on its action and its control, in the language in
// use; a given action gets its menu line only.
void describe(TForm1& form, const WindowCommand& command, QAction* action)
{
    // Runs at installation and again through describeCommands, so it only sets texts and may be
    // repeated on the same action.
    action->setText(command.menuText);
    auto* control = command.control != nullptr ? form.findChild<QWidget*>(QLatin1String(command.control)) : nullptr;
    if (control == nullptr)
        return;
    // The keys follow the description in brackets, as in "hint uitvoeren of zoeken (F5, H)"; a
    // command without keys shows the description alone.
    const QString keys = keysText(command.keys);
    control->setToolTip(keys.isEmpty() ? command.description : command.description + QStringLiteral(" (") + keys + u')');
    QString name = command.menuText;
    // The dots belong to the menu line only: the button of "Openen..." is named "Openen".
    name.remove(QStringLiteral("..."));
    control->setAccessibleName(name);
    control->setAccessibleDescription(command.description);
}

// A given action (a submenu) runs its command only by its keys: a click on
// it opens the submenu.
QAction* makeAction(TForm1& form, const WindowCommand& command)
{
    // An action made here has the form as its parent, which deletes it. For a given action the
    // function named in the table supplies the object, and its name and check state are left as
    // that function set them.
    QAction* action = command.given != nullptr ? command.given(form) : new QAction(command.menuText, &form);
    if (command.given == nullptr) {
        action->setObjectName(QLatin1String(command.name));
        action->setCheckable(command.checkable);
        // QAction repeats by default while its key is held, so this must be set for every command;
        // undo and redo are the ones that ask for it.
        action->setAutoRepeat(command.repeats);
        // Commands with a control describe it there; the others describe
        // their menu line.
        if (command.control == nullptr && !command.description.isEmpty())
            action->setToolTip(command.description);
    }
    // Given actions take their keys from the table too, which is what lets Ctrl+L reach the
    // language command.
    action->setShortcuts(command.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // An entry without a command, such as viewSizeAction, only offers its submenu, so nothing is
    // connected.
    if (!command.run)
        return action;
    // A command is one user action.
    QObject::connect(action, &QAction::triggered, &form, [&form, run = command.run] {
        // The keyboard focus is dropped before the command starts. The lambda holds its own copy
        // of run because command belongs to a table that is gone once installCommands returns.
        form.setActiveControlNone();
        // Must stay a named variable: it lives until the lambda ends and so spans the whole of
        // run, where an unnamed temporary would be destroyed before the command began.
        const UserAction action(form);
        run(form);
    });
    return action;
}

// The menu is made anew each time, so its titles are in the language in
// use.
void fillContextMenu(TForm1& form, QMenu& menu)
{
    // The top place is entered beforehand as the main menu itself, so its entries land there and
    // no submenu is made for it.
    std::map<MenuPlace, QMenu*> submenus{{MenuPlace::top, &menu}};
    for (const WindowCommand& command : windowCommands()) {
        // Looking up a new place inserts a null pointer. Because this is a reference, the
        // assignment below stores the new submenu in the map for the later entries of that place.
        QMenu*& into = submenus[command.place];
        if (into == nullptr) {
            // For the first entry of a place, groupStart puts the line in the main menu, above the
            // submenu: readPictureAction separates "Bestand" from what precedes it. On a later
            // entry, such as exportAction, the line falls inside the submenu.
            if (command.groupStart)
                menu.addSeparator();
            into = menu.addMenu(menuTitle(command.place));
        } else if (command.groupStart && !into->isEmpty()) {
            // The test for an empty menu keeps a line from standing above the very first entry.
            into->addSeparator();
        }
        // The menu borrows the registered action, so check mark, enabled state and keys are the
        // current ones, and destroying the menu leaves the action alive.
        into->addAction(commandAction(form.state, command.name));
    }
}

// The surface lies behind every control and the board, so only a click on
// the free area reaches it.
void installContextMenu(TForm1& form)
{
    platform::Surface* surface = form.windowSurface;
    // Without this policy the widget does not emit customContextMenuRequested.
    surface->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(surface, &QWidget::customContextMenuRequested, &form, [&form, surface](const QPoint& at) {
        QMenu menu(&form);
        fillContextMenu(form, menu);
        // exec returns only when the menu has closed, so the local menu lives long enough. The
        // focus is dropped afterwards even when nothing was chosen.
        menu.exec(surface->mapToGlobal(at));
        form.setActiveControlNone();
    });
}

// The centre of the selected cell, else the board's top-left corner.
QPoint keyboardMenuPoint(TForm1& form)
{
    std::int16_t x = 0, y = 0;
    if (form.state.puzzle.selCell != 0) {
        // The origin is in unscaled board pixels, so half a cell, 24, is added before the view
        // scale is applied. At scale 1.5 a centre at 24 lands on widget pixel 36.
        cellOrigin(form, form.state.puzzle.selCell, x, y);
        x += cellPitch / 2;
        y += cellPitch / 2;
    }
    const double scale = platform::viewScale(form.PaintBox1);
    return form.PaintBox1->mapToGlobal(QPoint(qRound(x * scale), qRound(y * scale)));
}

}  // namespace

// Every call makes a new table, so a caller needing several entries should keep the result and not
// hold pointers into a temporary one.
std::vector<WindowCommand> windowCommands()
{
    return makeTable();
}

QString menuTitle(MenuPlace place)
{
    switch (place) {
    case MenuPlace::file: return Texts::tr("Bestand");
    case MenuPlace::edit: return Texts::tr("Bewerken");
    case MenuPlace::show: return Texts::tr("Tonen");
    case MenuPlace::setUp: return Texts::tr("Opzetten");
    // The main menu has no title of its own, so this place falls through to the empty string
    // below.
    case MenuPlace::top: break;
    }
    return {};
}

// Makes, registers and describes the action of every command. Call it once, after the controls
// exist with their object names: attachControl looks them up, and a second run would give two
// actions the same keys, which Qt treats as ambiguous and does not trigger.
void installCommands(TForm1& form)
{
    for (const WindowCommand& command : windowCommands()) {
        QAction* action = makeAction(form, command);
        // A shortcut works only while its action belongs to a widget; the context menu exists just
        // while it is open, so the form has to carry the actions.
        form.addAction(action);
        // Menus, describeCommands and check marks elsewhere find the action here by its name.
        form.state.actions[command.name] = action;
        if (command.control != nullptr)
            attachControl(form, command, action);
        describe(form, command, action);
    }
    // Comes after the loop, when the actions of the size commands are registered; the sizes start
    // enabled only in grid mode.
    enableSizeButtons(form, form.state.puzzle.gameMode == modeGrid);
    installContextMenu(form);
}

// Qt highlights nothing in a menu it opens; the entry is highlighted once
// the menu shows. A greyed entry cannot be highlighted, so the first is the
// first that works.
void openMenuByKeyboard(TForm1& form, QMenu& menu, QAction* active)
{
    // Queued before exec, which blocks, and run by the menu's own event loop once it is open. With
    // the menu as context object the call is dropped if the menu is destroyed first.
    QTimer::singleShot(0, &menu, [&menu, active] {
        QAction* first = nullptr;
        // Separators and hidden or disabled entries are passed over; if no entry is left, first
        // stays null and nothing is highlighted.
        for (QAction* action : menu.actions())
            if (!action->isSeparator() && action->isVisible() && action->isEnabled()) {
                first = action;
                break;
            }
        // An entry asked for by the caller takes precedence and is used without the tests above.
        menu.setActiveAction(active != nullptr ? active : first);
    });
    menu.exec(keyboardMenuPoint(form));
    form.setActiveControlNone();
}

void openContextMenuByKeyboard(TForm1& form)
{
    QMenu menu(&form);
    fillContextMenu(form, menu);
    openMenuByKeyboard(form, menu);
}

bool opensContextMenu(int key, Qt::KeyboardModifiers modifiers)
{
    // The modifiers must match exactly, so Ctrl+Shift+F10 does not open the menu, nor does F10
    // alone.
    return (key == Qt::Key_Menu && modifiers == Qt::NoModifier)
           || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

void describeCommands(TForm1& form)
{
    // Renews the texts on the existing actions and controls from a fresh table; keys and
    // connections stay as they were. Names without a registered action are skipped.
    for (const WindowCommand& command : windowCommands())
        if (QAction* action = commandAction(form.state, command.name))
            describe(form, command, action);
}

QString keysText(const QList<QKeySequence>& keys)
{
    // No keys give an empty string, which describe relies on to leave out the brackets.
    QStringList texts;
    for (const QKeySequence& key : keys)
        texts << key.toString(QKeySequence::NativeText);
    return texts.join(QStringLiteral(", "));
}

}  // namespace unit1
