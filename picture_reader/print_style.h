// Telling the print of a grid's givens from digits written over it by
// hand: print shares one height, centring and stroke, handwriting does not.
#pragma once

#include <vector>

#include "digits.h"

namespace picture_reader {

enum class Writing {
    print,        // like the grid's print
    doubtful,     // somewhat unlike it: kept, worth a look
    unlikePrint,  // far from it: handwriting or a mark, no given
};

// One verdict per cell of `cells` (one grid's cells as read); cells
// without a digit are print. `cellPixels` is a cell's side in the
// caller's picture, which bounds how finely a small picture shows a
// digit. Fewer than three digits alike give no print to compare with:
// all print.
std::vector<Writing> judgeWriting(const std::vector<CellDigit>& cells, double cellPixels);

}  // namespace picture_reader
