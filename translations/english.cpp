// The English of the program's texts, looked up in the table generated from
// brokkel_en.ts, without Qt.
#include "translations/english.h"

#include <algorithm>

#include "translations/english_table.h"
#include "translations/marked_text.h"

namespace texts {

namespace {

// The single language flag of the process, shared by the setter, the getter and translate().
bool& englishChosen() {
    static bool chosen = false;
    return chosen;
}

}  // namespace

void useEnglish(bool on) {
    englishChosen() = on;
}

bool usesEnglish() {
    return englishChosen();
}

std::string translate(const char* marked) {
    return englishChosen() ? english(marked) : std::string(marked);
}

std::string english(const char* marked) {
    const std::string_view dutch(marked);
    const std::span<const EnglishText> table = englishTexts();
    // Binary search, which works only while the table is sorted in the same byte order as
    // string_view compares.
    const auto found = std::lower_bound(table.begin(), table.end(), dutch,
                                        [](const EnglishText& t, std::string_view key) { return t.dutch < key; });
    // The search stops at the first key not less than `dutch`, which may be another text, so
    // equality is checked too.
    if (found == table.end() || found->dutch != dutch) return marked;
    return std::string(found->english);
}

std::string fill(std::string pattern, std::initializer_list<std::string> values) {
    return filled(pattern, std::vector<std::string>(values));
}

std::string translate(const MarkedText& text) {
    // The lambda picks the overload for a plain pattern, as the bare name would be ambiguous.
    return rendered(text, [](const char* pattern) { return translate(pattern); });
}

bool namesEnglish(const std::string& value) {
    // Matches only at position 0 and by case: "en_GB" passes, "EN" and an empty value do not.
    return value.rfind("en", 0) == 0;
}

}  // namespace texts
