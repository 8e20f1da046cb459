// Small helpers for the commands' options.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace cli {

// A whole decimal number within [lo, hi]; false for anything else.
template <typename T>
bool parseNumber(const std::string& s, T lo, T hi, T& value) {
    T v{};
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi) return false;
    value = v;
    return true;
}

}  // namespace cli
