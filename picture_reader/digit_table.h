// The trained table of digit shapes: digits 1..9 rendered from the fonts
// the set-up installs, made by picture_reader/train (target digit_table).
#pragma once

#include <span>

namespace picture_reader {

// One shape of a digit, shapeLength levels 0..15 as hexadecimal
// characters, row by row.
struct DigitTemplate {
    int digit;
    const char* levels;
};

std::span<const DigitTemplate> digitTemplates();

}  // namespace picture_reader
