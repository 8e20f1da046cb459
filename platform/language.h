// The language the program speaks: Dutch, its own, or English. With it go
// the program's English texts and Qt's own texts for its file, print and
// message dialogs and standard buttons. The choice is remembered in the
// settings.
#pragma once

namespace platform {

enum class Language { dutch, english };

// The remembered choice; Dutch when none or an unknown one is stored.
Language rememberedLanguage();
void rememberLanguage(Language language);

// Installs the translators of `language` in place of those installed
// before; every window gets a LanguageChange event. Dutch: Qt's Dutch
// texts from the folder Qt keeps them in; English: the program's English
// texts, Qt's own are English already. Needs a QCoreApplication. False
// when Qt's Dutch texts are not installed (Qt's texts then stay English).
bool useLanguage(Language language);

}  // namespace platform
