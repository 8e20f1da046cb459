// The English of the program's texts as a table, generated at build time
// from brokkel_en.ts (make_english_table.cpp); no Qt.
#pragma once

#include <span>
#include <string_view>

namespace texts {

struct EnglishText {
    std::string_view dutch;    // the marked source text, the key
    std::string_view english;  // never empty
};

// Every translated text, sorted by `dutch` in byte order, each key once.
std::span<const EnglishText> englishTexts();

}  // namespace texts
