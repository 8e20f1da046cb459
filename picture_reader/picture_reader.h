// The picture reader: finds a puzzle's grid in a grey picture of a page
// (the largest grid of square cells among other print), straightens it,
// tells the walls from the thin grid lines, by their width or by a change
// of fill, and reads the given digits. Plain C++ on OpenCV's core and
// image processing, no Qt: the caller loads the picture and hands over its
// grey pixels, and its colour when it has it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "solver/puzzle.h"

namespace picture_reader {

// One byte a pixel, 0 black to 255 white; rows lie `stride` bytes apart.
// The reader only reads the pixels, and only during the call.
struct GreyPicture {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// The same picture in colour, when the caller has it: each pixel a 32-bit
// word 0xffRRGGBB, rows `stride` bytes apart, as wide and high as the
// grey one. Groups shown by their fill colour alone are told by it.
struct ColourPicture {
    const std::uint32_t* pixels = nullptr;
    std::ptrdiff_t stride = 0;
};

// Pictures with a side beyond this are refused; the caller scales down.
constexpr int maxPictureSide = 8000;
// A confidence below this marks a cell or wall worth a second look.
constexpr double doubtfulBelow = 0.5;

struct Point {
    double x = 0;
    double y = 0;
};

// What the reader made of a picture. Tables run row by row.
struct Reading {
    bool found = false;
    std::string message;  // Dutch, marked for translation: why no grid was read; empty when found
    int rows = 0;
    int cols = 0;
    std::vector<int> regions;          // rows*cols; groups numbered 0.. in reading order
    std::vector<std::uint8_t> givens;  // rows*cols; 0 empty, else the digit 1..9 read
    std::vector<double> cellConfidence;  // rows*cols; 0..1, for the digit or the blank
    // The cells (indices) holding ink unlike print, such as handwriting or
    // a drawn mark: read as blank, and doubtful.
    std::vector<int> unprinted;
    // The wall right of cell (r, c), rows*(cols-1), and below it,
    // (rows-1)*cols: true for a thick wall, with its confidence 0..1.
    std::vector<bool> wallRight;
    std::vector<bool> wallBelow;
    std::vector<double> wallRightConfidence;
    std::vector<double> wallBelowConfidence;
    // The grid's outer corners in picture pixels: top left, top right,
    // bottom right, bottom left.
    std::array<Point, 4> corners{};
    // Grid units (x = column, y = row, 0..cols and 0..rows) to picture
    // pixels, as a 3x3 perspective matrix row by row.
    std::array<double, 9> gridToPicture{};
    // Other grids on the same picture, read as this one, largest first,
    // none with alternatives of its own: the user may mean one of them.
    std::vector<Reading> alternatives;
};

// Reads the picture, with its colour when given; never throws. A picture
// that is empty, too small, beyond maxPictureSide or without a grid of
// 4..15 cells each way gives found == false and a message. Colour rows
// shorter than the grey ones are passed over.
Reading readPicture(const GreyPicture& picture, const ColourPicture& colour = {});

// A place a look is worth: a cell, or the wall right of or below a cell.
enum class DoubtKind { cell, wallRight, wallBelow };
struct Doubt {
    DoubtKind kind = DoubtKind::cell;
    int row = 0;
    int col = 0;
    double confidence = 0;
};
// The cells and walls read with a confidence below doubtfulBelow; none
// when nothing was found.
std::vector<Doubt> doubts(const Reading& reading);

// The cells (indices) whose digit read is larger than its group: the
// puzzle cannot hold them, so they are named rather than read as smaller.
std::vector<int> oversizedGivens(const Reading& reading);

// Where a point of the grid, in grid units, lies in the picture.
Point pictureLocation(const Reading& reading, double col, double row);

// The puzzle read: size, groups numbered from 1 and givens, no solution;
// givens larger than their group stay as read. Empty puzzle when nothing
// was found.
solver::Puzzle toPuzzle(const Reading& reading);

// The puzzle read, with the givens that cannot stand left out rather than
// the whole picture refused: a given is misread, or its neighbour is.
struct FittedReading {
    solver::Puzzle puzzle;
    // The cells (indices) left out: first those larger than their group,
    // then, in reading order, those clashing with a given before them.
    std::vector<int> leftOut;
};
// The one rule that fits a reading to a puzzle, for every reader of
// pictures. Empty puzzle when nothing was found.
FittedReading fitReading(const Reading& reading);

}  // namespace picture_reader
