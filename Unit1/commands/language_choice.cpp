// The language submenu and the retranslation of the window.
#include "Unit1/commands/language_choice.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/accessibility.h"
#include "Unit1/commands/command_table.h"
#include "Unit1/commands/view_size.h"
#include "Unit1/files/text_form_commands.h"
#include "Unit1/play/setter_status.h"
#include "Unit1/setter/new_puzzle_command.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace unit1 {

namespace {

using platform::Language;

// Checks the entry of the window's language and no other.
void checkInUse(TForm1& form)
{
    // Each entry carries its Language as an int in its data, so the match doesn't depend on the
    // entry's text. setChecked doesn't emit triggered, so marking an entry never calls
    // chooseLanguage again.
    for (QAction* entry : form.state.languageMenu->actions())
        entry->setChecked(entry->data().toInt() == static_cast<int>(form.state.language));
}

// The languages are named in their own words, so that either reader finds
// his own; these two are not translated.
void fillMenu(TForm1& form, QMenu* languages)
{
    struct Entry {
        Language language;
        const char* object;
        QString name;
    };
    // An action group is exclusive by default: checking one language unchecks the other. The menu
    // owns the group, so both go together.
    auto* group = new QActionGroup(languages);
    for (const Entry& item : {Entry{Language::dutch, "dutchAction", QStringLiteral("Nederlands")},
                              Entry{Language::english, "englishAction", QStringLiteral("English")}}) {
        QAction* entry = languages->addAction(item.name);
        entry->setObjectName(QLatin1String(item.object));
        entry->setData(static_cast<int>(item.language));
        entry->setCheckable(true);
        group->addAction(entry);
        // The language is copied because `item` ends with the loop; `form` can be held by
        // reference because the menu is its child and the connection ends with the menu.
        QObject::connect(entry, &QAction::triggered, languages,
                         [language = item.language, &form] { chooseLanguage(form, language); });
    }
}

}  // namespace

void installLanguageChoice(TForm1& form)
{
    // The state must hold the language before checkInUse compares the entries with it.
    form.state.language = platform::rememberedLanguage();
    platform::useLanguage(form.state.language);
    form.state.languageMenu = new QMenu(&form);
    fillMenu(form, form.state.languageMenu);
    checkInUse(form);
}

QAction* languageAction(TForm1& form)
{
    return form.state.languageMenu != nullptr ? form.state.languageMenu->menuAction() : nullptr;
}

void openLanguageMenu(TForm1& form)
{
    QMenu* languages = form.state.languageMenu;
    if (languages == nullptr)
        return;
    // Stays null when no entry is checked; openMenuByKeyboard then highlights the first entry that
    // works.
    QAction* inUse = nullptr;
    for (QAction* entry : languages->actions())
        if (entry->isChecked())
            inUse = entry;
    openMenuByKeyboard(form, *languages, inUse);
}

void chooseLanguage(TForm1& form, Language language)
{
    // The new language must be in use before the calls below, which fetch their texts again;
    // called earlier, they would show the old language.
    platform::rememberLanguage(language);
    form.state.language = language;
    platform::useLanguage(language);
    form.showCaptions();
    describeCommands(form);
    nameControls(form);
    announceSelection(form);
    nameViewSizes(form);
    installTextFormDialogs(form);
    recountSetterStatus(form);
    // Without a menu the language still changes; only the check marks are skipped.
    if (form.state.languageMenu != nullptr)
        checkInUse(form);
}

}  // namespace unit1
