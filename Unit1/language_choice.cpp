// The language submenu and the retranslation of the window.
#include "Unit1/language_choice.h"

#include "Unit1/TForm1.h"
#include "Unit1/accessibility.h"
#include "Unit1/command_table.h"
#include "Unit1/setter_status.h"
#include "Unit1/view_size.h"
#include "Unit1/window_commands.h"
#include "translations/texts.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

namespace unit1 {

namespace {

using platform::Language;

// Owned by the form it is made for; the QPointer turns null when the form deletes the menu, which
// the null tests below rely on.
QPointer<QMenu> menu;

// The languages are named in their own words, so that either reader finds
// his own; these two are not translated.
void fillMenu(QMenu* languages)
{
    auto* group = new QActionGroup(languages);
    for (const auto& [language, name] : {std::pair{Language::dutch, QStringLiteral("Nederlands")},
                                         std::pair{Language::english, QStringLiteral("English")}}) {
        QAction* entry = languages->addAction(name);
        // The object name stays the same in either language, so chooseLanguage can find the entry
        // to check by it.
        entry->setObjectName(language == Language::english ? QStringLiteral("englishAction")
                                                           : QStringLiteral("dutchAction"));
        entry->setCheckable(true);
        entry->setChecked(platform::languageInUse() == language);
        group->addAction(entry);
        // With the menu as context object, the connection ends when the menu is destroyed.
        QObject::connect(entry, &QAction::triggered, languages, [language] { chooseLanguage(language); });
    }
}

}  // namespace

void installLanguageChoice(TForm1* form)
{
    // Must come before fillMenu, which checks the entry of the language in use at that moment.
    platform::useLanguage(platform::rememberedLanguage());
    menu = new QMenu(form);
    fillMenu(menu);
}

QAction* languageAction()
{
    return menu != nullptr ? menu->menuAction() : nullptr;
}

void chooseLanguage(Language language)
{
    platform::rememberLanguage(language);
    platform::useLanguage(language);
    // Without a window the choice is still remembered and in use; only the refresh of shown texts
    // is skipped.
    if (Form1 == nullptr)
        return;
    Form1->showCaptions();
    describeCommands(Form1);
    nameControls(Form1);
    announceSelection();
    nameViewSizes();
    installTextFormDialogs();
    recountSetterStatus();
    // Sets the marks here too, for a call that did not come from the menu. setChecked does not
    // emit triggered, so this does not call chooseLanguage again.
    if (menu != nullptr)
        for (QAction* entry : menu->actions())
            entry->setChecked(entry->objectName() == (language == Language::english ? "englishAction" : "dutchAction"));
}

}  // namespace unit1
