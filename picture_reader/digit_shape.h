// The shape of a digit as the classifier compares it: the digit's box
// scaled to a small square, its aspect kept, smoothed and of unit length.
// The reader and the tool that trains the table both go through here.
#pragma once

#include <array>

namespace picture_reader {

constexpr int shapeSide = 16;
using DigitShape = std::array<float, shapeSide * shapeSide>;

// `darkness` holds width*height values, row by row, 0 paper .. 1 ink,
// cropped tightly around the digit; width and height at least 1. An
// all-paper crop gives all zeros.
DigitShape digitShape(const float* darkness, int width, int height);

// The cosine of the angle between two shapes; 0 when either is zero.
float similarity(const DigitShape& a, const DigitShape& b);

}  // namespace picture_reader
