// The choice between Dutch and English in the context menu: remembered in
// the settings, and taking effect at once on every text of the window.
#pragma once

#include "platform/language.h"

class QAction;

namespace unit1 {

class TForm1;

// Gives the window the remembered language, installs its translators and
// makes the "Taal" submenu; runs before the window's controls get their
// texts.
void installLanguageChoice(TForm1& form);

// The submenu's action for the command table; null before
// installLanguageChoice.
QAction* languageAction(TForm1& form);

// Opens the language submenu as a key opens a menu, the language in use
// highlighted.
void openLanguageMenu(TForm1& form);

// Remembers `language`, installs it and gives the window's captions,
// commands, accessible names and menus their texts in it. The message line
// keeps its text until the next message.
void chooseLanguage(TForm1& form, platform::Language language);

}  // namespace unit1
