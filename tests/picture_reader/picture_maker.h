// Test pictures of puzzles: a page painted with QPainter (grid, walls,
// givens, text around it), then bent and spoilt as a scan or photo would
// be. Every picture follows from its style, random parts from its seed.
#pragma once

#include <cstdint>

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include "picture_reader/picture_reader.h"
#include "solver/puzzle.h"

namespace picture_test {

struct PictureStyle {
    QString family = "DejaVu Sans";
    bool bold = false;
    bool condensed = false;
    double cell = 40;       // pixels a cell, before bending
    double thin = 1;        // width of a grid line
    double wallFactor = 3;  // a wall's width in grid lines
    double frameFactor = 3; // the frame's width in grid lines
    double margin = 0.25;   // paper around the grid, in grid sides
    bool surroundingText = false;
    double rotation = 0;     // degrees
    double perspective = 0;  // how much shorter the far side is, 0..0.3
    int paperGrey = 255;     // the paper's brightness
    bool yellowed = false;
    bool unevenLight = false;
    double noise = 0;        // standard deviation in grey levels
    double blur = 0;         // Gaussian sigma in pixels
    int jpegQuality = 0;     // 0: no JPEG round trip
    int longSide = 0;        // 0: as painted; else scaled to this
    Qt::PenStyle thinStyle = Qt::SolidLine;  // of the grid lines: solid, dotted or dashed
    int thinGrey = 20;       // the grid lines' grey level; walls and frame stay dark
    QColor digitColour = QColor(20, 20, 20);
    bool fills = false;      // each group filled with a pastel tint of its own
    // Groups shown by their tint alone: no two touching groups share one,
    // and the walls are drawn as thin lines.
    bool fillsOnly = false;
    bool cutFrame = false;   // the picture cut at the frame's middle on every side
    bool sudokuBeside = false;  // a larger 9x9 sudoku grid painted beside the puzzle
    // Digits written by hand in pencil or pen over the print, in about a
    // third of the empty cells, as a solver fills in a printed sheet; they
    // are no givens.
    bool handwriting = false;
    QSize page;              // when valid: a page of this size, the grid as large as fits beside text
    std::uint32_t seed = 1;
};

// The picture of a puzzle in grey (Format_Grayscale8) and, when nothing
// but painting, cutting and scaling made it, in colour (Format_RGB32) as
// a PNG keeps it; else the colour is null, as for a JPEG.
struct Painted {
    QImage grey;
    QImage colour;
};
Painted paintPicture(const solver::Puzzle& puzzle, const PictureStyle& style);

// The grey picture of the puzzle in `style`.
QImage paintPuzzle(const solver::Puzzle& puzzle, const PictureStyle& style);

// Where the grid's top left line crossing lies in a picture painted
// unbent (no rotation, perspective or scaling).
QPointF gridTopLeft(const solver::Puzzle& puzzle, const PictureStyle& style);

// The grey picture as a phone would save it: warm paper and bluish ink in
// three channels, so that a JPEG of it holds colour as a photo's does.
QImage inColour(const QImage& grey);

// A view of a Format_Grayscale8 image for the reader.
picture_reader::GreyPicture greyView(const QImage& image);
// A view of a 32-bit image for the reader; none of a null one.
picture_reader::ColourPicture colourView(const QImage& image);

// The families the pictures are painted in: sans and serif, regular and
// condensed; bold is a style of its own.
const QStringList& pictureFamilies();

// The handwriting-like families digits are written by hand in.
const QStringList& handwritingFamilies();

}  // namespace picture_test
