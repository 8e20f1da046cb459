// The shape of a digit as the classifier compares it: the directions of
// its edges, pooled over a few cells of the digit's box scaled to a small
// square with its aspect kept, of unit length. The reader and the tool
// that trains the table both go through here.
#pragma once

#include <array>

namespace picture_reader {

// The square the digit's box is scaled into, the cells across it over
// which edges are pooled, and the edge directions told apart.
constexpr int shapeSide = 24;
constexpr int shapeCells = 6;
constexpr int shapeDirections = 8;
constexpr int shapeLength = shapeCells * shapeCells * shapeDirections;
using DigitShape = std::array<float, shapeLength>;

// `darkness` holds width*height values, row by row, 0 paper .. 1 ink,
// cropped tightly around the digit; width and height at least 1. An
// all-paper crop gives all zeros.
DigitShape digitShape(const float* darkness, int width, int height);

// The cosine of the angle between two shapes; 0 when either is zero.
float similarity(const DigitShape& a, const DigitShape& b);

}  // namespace picture_reader
