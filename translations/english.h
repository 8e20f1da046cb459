// The English translation of the program's texts, embedded in the program,
// for the command line: no Qt, neither in its interface nor at run time.
#pragma once

#include <initializer_list>
#include <string>

#include "translations/marked_text.h"

namespace texts {

// English on or off for translate(); off (Dutch) at start.
void useEnglish(bool on);
bool usesEnglish();

// A text marked with QT_TRANSLATE_NOOP("brokkel", ...) in the language
// chosen by useEnglish, in UTF-8; unknown texts stay as they are.
std::string translate(const char* marked);

// A marked text in English whatever useEnglish chose, for words the command
// line takes in either language; unknown texts stay as they are.
std::string english(const char* marked);

// A library's message in the language chosen by useEnglish: its pattern
// and inner texts translated, its values as they are.
std::string translate(const MarkedText& text);

// `pattern` with %1 .. %9 replaced by `values` in order of number, so
// that a translation may put them in another order; a placeholder without
// a value stays.
std::string fill(std::string pattern, std::initializer_list<std::string> values);

// True when `value` (a language option's value or a locale variable's)
// names English: it starts with "en".
bool namesEnglish(const std::string& value);

}  // namespace texts
