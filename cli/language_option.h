// The language of one run of `brokkel`: the option --taal (or --lang) wins
// over the locale variables; Dutch by default.
#pragma once

#include <string>
#include <vector>

namespace cli {

struct LanguageChoice {
    bool english = false;
    const char* error = nullptr;  // a bad option's message, marked for translation
};

// Takes every "--taal X", "--taal=X", "--lang X" and "--lang=X" out of
// `args`, wherever it stands; the last one counts. X is "en" or "nl"; any
// other value or a missing one gives `error`, in the language of the
// locale variables. Without the option the first
// of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides: a value
// starting with "en" means English, anything else (C, POSIX, nl_NL...)
// Dutch, as does none set.
LanguageChoice chooseLanguage(std::vector<std::string>& args);

}  // namespace cli
