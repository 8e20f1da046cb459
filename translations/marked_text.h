// A message of a library without Qt as its marked Dutch pattern and the
// values that fill it, so that whoever shows it (the window, the command
// line) puts the pattern into the language in use first. Qt-free.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace texts {

struct MarkedText {
    MarkedText() = default;
    MarkedText(const char* pattern, std::vector<std::string> values = {}, std::vector<MarkedText> inner = {})
        : pattern(pattern), values(std::move(values)), inner(std::move(inner))
    {
    }

    // Marked with QT_TRANSLATE_NOOP("brokkel", ...); %1 .. %9 stand for the
    // values and then the inner texts, in that order.
    const char* pattern = "";
    std::vector<std::string> values;  // data: never read as a pattern
    std::vector<MarkedText> inner;    // texts of their own, each translated first

    // True for the text that says nothing: no fault to report.
    bool empty() const { return *pattern == '\0'; }
};

// `pattern` with %1 .. %9 replaced by `values` in order of number, in one
// pass from left to right, so a value that holds "%2" comes out as it is;
// a placeholder without a value stays.
inline std::string filled(std::string_view pattern, const std::vector<std::string>& values)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t number = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '0') : 0;
        if (pattern[i] == '%' && number >= 1 && number <= values.size() && number <= 9) {
            result += values[number - 1];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

// The text in the language `translate` gives for a marked pattern (a
// callable const char* -> std::string); inner texts go the same way.
template <typename Translate>
std::string rendered(const MarkedText& text, const Translate& translate)
{
    std::vector<std::string> all = text.values;
    for (const MarkedText& part : text.inner)
        all.push_back(rendered(part, translate));
    return filled(translate(text.pattern), all);
}

// "1 cel", "3 cellen": the count with the word its number asks for,
// singular for exactly 1; `one` and `many` are marked words.
inline MarkedText counted(unsigned long long n, const char* one, const char* many)
{
    return {"%1 %2", {std::to_string(n)}, {MarkedText(n == 1 ? one : many)}};
}

// The text in Dutch, the language of the patterns.
inline std::string dutch(const MarkedText& text)
{
    return rendered(text, [](const char* pattern) { return std::string(pattern); });
}

}  // namespace texts

namespace texts {

// The text in Dutch, for logs and test failures.
inline std::ostream& operator<<(std::ostream& out, const MarkedText& text)
{
    return out << dutch(text);
}

}  // namespace texts
