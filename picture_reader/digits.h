// Reading the given digit of one cell.
#pragma once

#include <cstdint>

#include <opencv2/core.hpp>

#include "print_style.h"

namespace picture_reader {

struct CellDigit {
    std::uint8_t digit = 0;  // 0 blank, else 1..9
    double confidence = 1;   // 0..1
    // Ink unlike every printed digit (handwriting, a drawn mark): read as
    // blank, with no confidence.
    bool unlikePrint = false;
    InkStyle ink{};  // set when a digit was read
};

// The digit in `cell` (straightened pixels, from line centre to line
// centre) of `darkness` (CV_32F, 0..1) made from `grey` (8-bit, the same
// size), with the style it is written in. Ink that touches the cell's
// edge as a thin strip is what remains of a line and is passed over; ink
// whose shape is like no printed digit is no given.
CellDigit readDigit(const cv::Mat& darkness, const cv::Mat& grey, const cv::Rect2d& cell);

}  // namespace picture_reader
