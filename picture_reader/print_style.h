// Telling the print of a grid's givens from digits written over it by
// hand: print shares one height, centring and stroke, handwriting does not.
#pragma once

#include <optional>
#include <vector>

namespace picture_reader {

// How a digit is written, in shares of the cell's side.
struct InkStyle {
    double height = 0;    // of the digit's box
    double offsetX = 0;   // of the box's middle from the cell's, right positive
    double offsetY = 0;   // down positive
    double stroke = 0;    // the strokes' width
    double darkness = 0;  // of the strokes' core against the paper, 0..1: 1 black
};

enum class Writing {
    print,        // like the grid's print
    doubtful,     // somewhat unlike it: kept, worth a look
    unlikePrint,  // far from it: handwriting or a mark, no given
};

// One verdict per cell of `cells`, one grid's cells as read: each digit's
// style, nothing where no digit was read (print). `cellPixels` is a
// cell's side in the caller's picture, which bounds how finely a small
// picture shows a digit. Fewer than three digits alike give no print to
// compare with: all print.
std::vector<Writing> judgeWriting(const std::vector<std::optional<InkStyle>>& cells, double cellPixels);

}  // namespace picture_reader
