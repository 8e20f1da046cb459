// Reading the given digit of one cell.
#pragma once

#include <cstdint>

#include <opencv2/core.hpp>

namespace picture_reader {

// How a digit is written, in fractions of the cell's side (darkness
// 0..1): the print of one page shares all of it, handwriting does not.
struct InkStyle {
    double height = 0;    // of the digit's box
    double offsetX = 0;   // of the box's middle from the cell's, right positive
    double offsetY = 0;   // down positive
    double stroke = 0;    // the strokes' width
    double darkness = 0;  // of the strokes' core against the paper, 0..1: 1 black
};

struct CellDigit {
    std::uint8_t digit = 0;  // 0 blank, else 1..9
    double confidence = 1;   // 0..1
    // Ink unlike every printed digit (handwriting, a drawn mark): read as
    // blank, with no confidence.
    bool unlikePrint = false;
    InkStyle ink;  // set when a digit was read
};

// The digit in `cell` (straightened pixels, from line centre to line
// centre) of `darkness` (CV_32F, 0..1) made from `grey` (8-bit, the
// same size). Ink that touches the cell's edge
// as a thin strip is what remains of a line and is passed over; ink whose
// shape is like no printed digit is no given.
CellDigit readDigit(const cv::Mat& darkness, const cv::Mat& grey, const cv::Rect2d& cell);

}  // namespace picture_reader
