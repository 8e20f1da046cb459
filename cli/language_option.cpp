// Reading the language option and the locale variables.
#include "language_option.h"

#include <cstdlib>

#include "options.h"

namespace cli {

namespace {

// False when args[i] is not the option; otherwise its value (empty when it
// has none) and how many arguments it takes.
bool optionAt(const std::vector<std::string>& args, std::size_t i, std::string& value, std::size_t& taken) {
    // Both spellings are tried on the same argument, first as a whole word and then with "="
    // attached.
    for (const std::string name : {"--taal", "--lang"}) {
        const std::string& a = args[i];
        if (a == name) {
            // As the last argument the option takes only itself, which keeps the caller's erase
            // within the vector. The empty value then fails the check for en or nl.
            taken = i + 1 < args.size() ? 2 : 1;
            value = taken == 2 ? args[i + 1] : std::string();
            return true;
        }
        // rfind from position 0 tests only the start of the argument. For "--taal=en" it skips 6 +
        // 1 characters and leaves "en".
        if (a.rfind(name + "=", 0) == 0) {
            taken = 1;
            value = a.substr(name.size() + 1);
            return true;
        }
    }
    return false;
}

bool localeIsEnglish() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return texts::namesEnglish(value);
    }
    return false;
}

}  // namespace

LanguageChoice chooseLanguage(std::vector<std::string>& args) {
    // The locale is read first, so a bad option still has a language for its message.
    LanguageChoice choice{localeIsEnglish(), {}};
    std::string asked;
    bool askedAny = false;
    for (std::size_t i = 0; i < args.size();) {
        std::string value;
        std::size_t taken = 0;
        if (!optionAt(args, i, value, taken)) {
            ++i;
            continue;
        }
        // `i` stays where it is, because the erase moves the next argument into its place:
        // {"--taal", "en", "solve"} becomes {"solve"} with i still 0.
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(i + taken));
        asked = value;
        askedAny = true;
    }
    if (!askedAny) return choice;
    // Only the last value is checked, so "--taal=fr --taal=en" is accepted as English.
    if (asked != "en" && asked != "nl") {
        choice.error = QT_TRANSLATE_NOOP("brokkel", "--taal (of --lang) vraagt en of nl");
        return choice;
    }
    choice.english = asked == "en";
    return choice;
}

}  // namespace cli
