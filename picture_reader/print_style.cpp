// The grid's print is the largest set of digits that agree with one of
// them in height, centring and stroke; each digit is then compared with
// the middle of that set. Height and centring decide, since print of
// another colour or weight (a solver's entries in an app, bold clues)
// keeps them; a stroke or darkness of its own only makes a smaller
// misplacement count. Tolerances grow where a picture has few pixels to
// a cell, and darkness is trusted less on strokes a pixel or two wide.
#include "print_style.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace picture_reader {

namespace {

// What print varies by within one grid, as shares of the cell's side or,
// for height and stroke, of their own size; and the least a picture
// shows, in its pixels.
constexpr double heightShare = 0.10;
constexpr double offsetShare = 0.045;
constexpr double strokeShare = 0.30;
constexpr double darknessShare = 0.12;
constexpr double finestPixels = 1.5;
// Beyond this many tolerances in height or centring a digit is unlike
// the print; beyond the second when its stroke or darkness differs too.
// At twice that it is no given at all.
constexpr double placeBar = 1.3;
constexpr double placeBarWithInk = 0.5;
constexpr double farBeyond = 2;
constexpr std::size_t fewestAlike = 3;

// How far `c` lies from `print` in tolerances; 1 and below is print.
double unlikeness(const InkStyle& c, const InkStyle& print, double cellPixels) {
    const double finest = finestPixels / cellPixels;
    const double strokePixels = std::max(print.stroke * cellPixels, 1e-9);
    const double place = std::max({std::abs(c.height - print.height) / std::max(heightShare * print.height, finest),
                                   std::abs(c.offsetX - print.offsetX) / std::max(offsetShare, finest),
                                   std::abs(c.offsetY - print.offsetY) / std::max(offsetShare, finest)});
    const double ink = std::max(std::abs(c.stroke - print.stroke) / std::max(strokeShare * print.stroke, finest),
                                std::abs(c.darkness - print.darkness) / (darknessShare * std::max(1.0, 2 / strokePixels)));
    return place / (ink > 1 ? placeBarWithInk : placeBar);
}

double median(std::vector<double> values) {
    const auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

std::vector<Writing> judgeWriting(const std::vector<std::optional<InkStyle>>& cells, double cellPixels) {
    std::vector<Writing> verdicts(cells.size(), Writing::print);
    std::vector<std::size_t> digits;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) digits.push_back(i);
    if (digits.size() < fewestAlike || cellPixels <= 0) return verdicts;
    std::vector<std::size_t> alike;
    for (const std::size_t d : digits) {
        std::vector<std::size_t> withD;
        for (const std::size_t e : digits)
            if (unlikeness(*cells[e], *cells[d], cellPixels) <= 1) withD.push_back(e);
        if (withD.size() > alike.size()) alike = std::move(withD);
    }
    if (alike.size() < fewestAlike) return verdicts;
    const auto middleOf = [&](double InkStyle::*feature) {
        std::vector<double> values;
        for (const std::size_t a : alike) values.push_back((*cells[a]).*feature);
        return median(std::move(values));
    };
    InkStyle print;
    print.height = middleOf(&InkStyle::height);
    print.offsetX = middleOf(&InkStyle::offsetX);
    print.offsetY = middleOf(&InkStyle::offsetY);
    print.stroke = middleOf(&InkStyle::stroke);
    print.darkness = middleOf(&InkStyle::darkness);
    for (const std::size_t d : digits) {
        const double u = unlikeness(*cells[d], print, cellPixels);
        if (u > farBeyond) verdicts[d] = Writing::unlikePrint;
        else if (u > 1) verdicts[d] = Writing::doubtful;
    }
    return verdicts;
}

}  // namespace picture_reader
