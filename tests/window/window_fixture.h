// What every window test needs: a fresh board, fresh window state and a new
// window per test, the rendered images, and a registry so that one program
// runs every test class.
#pragma once

#include "Unit1/TForm1.h"
#include "Unit1/colours.h"
#include "game_unit/game_unit.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace window_test {

using game_unit::byte;

// Test classes add themselves here; main runs each one.
std::vector<std::function<std::unique_ptr<QObject>()>>& registry();

template <class T>
struct Register {
    Register() { registry().push_back([] { return std::make_unique<T>(); }); }
};

// Opens a new window with a fresh state (FormCreate runs), the quiet seams
// and fresh settings.
std::unique_ptr<unit1::TForm1> freshWindow();
// The one window that is open, which the tests drive; stops the test run
// when there is none or more than one.
unit1::TForm1& window();
// Its state: the puzzle shown and what the window keeps.
unit1::WindowState& state();
// Makes the window the active one, which shortcuts need; false when the
// platform did not.
bool activate(unit1::TForm1& form);
inline const QRect largeScreen{0, 0, 4000, 3000};
// The seams a test window starts with: the system's, except that the save
// question answers "don't save" and the replace question keeps the file
// without showing a dialog, and the screen is `largeScreen`, so every window
// starts at 100 %.
platform::Seams quietSeams();
// Makes the settings an empty file of the test run's own, so the user's
// settings stay untouched.
void freshSettings();

// Answers the file dialogs of a window from a queue, first in first out,
// and records the name each dialog started with; with the queue empty a
// dialog is cancelled. Must outlive the window it is installed in.
struct ScriptedDialogs {
    std::deque<std::optional<QString>> answers;
    std::vector<QString> offered;

    void install(unit1::TForm1& form);
};

// Everything a refused puzzle must leave as it was: the model, size, mode,
// caption and the board's pixels.
struct Position {
    std::vector<game_unit::TCell> model;
    byte width, height, mode;
    QString caption;
    QImage image;

    static Position take();
    bool operator==(const Position& o) const;
};

// The givens of the model and its groups, numbered by first appearance.
std::pair<std::vector<std::uint8_t>, std::vector<int>> givensAndGroups();

// The board as the user sees it: any pending full repaint done first.
QImage boardImage();
// The whole client area as shown: window surface, controls and board.
QImage windowImage();

// Names the open puzzle's file `name` in the caption, as an opened file
// would, without opening one.
void nameDocument(const QString& name);

// Sets the grid size and places the board for it, as a size step would.
void resize(byte width, byte height);

// While it lives, every write of a file fails as on a full disk.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString& path);
// Writes `bytes` as the whole file; fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes);

// Ids renumbered 0, 1, ... by first appearance, so that two numberings of
// one partition compare equal.
std::vector<int> byFirstAppearance(const std::vector<int>& ids);

// Pixel colour without alpha.
inline QRgb rgbAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}
inline bool isWhite(const QImage& image, int x, int y)
{
    return rgbAt(image, x, y) == 0xFFFFFF;
}

// The painting code's colours as pixel values.
inline QRgb rgbOf(const QColor& colour)
{
    return colour.rgb() & 0xFFFFFF;
}
inline const QRgb black = rgbOf(unit1::clBlack);
inline const QRgb red = rgbOf(unit1::clRed);
inline const QRgb gray = rgbOf(unit1::clGray);
inline const QRgb maroon = rgbOf(unit1::clMaroon);
inline const QRgb blue = rgbOf(unit1::clBlue);
inline const QRgb fuchsia = rgbOf(unit1::clFuchsia);
inline const QRgb green = rgbOf(unit1::clHintGreen);

// Pixels of `image` inside [left, right) x [top, bottom) whose colour is
// not white.
struct Box {
    int left, top, right, bottom;
};
int countNonWhite(const QImage& image, const Box& box);
int countColour(const QImage& image, const Box& box, QRgb colour);
// The smallest box holding every pixel of `colour` inside `within`; an empty
// box (right <= left) when there is none.
Box boundsOf(const QImage& image, const Box& within, QRgb colour);

// The square of `cell` from offset `from` to offset `to` (both included)
// each way from its origin; by default the whole 48 x 48 cell.
Box cellBox(byte cell, int from = 0, int to = 47);
// The whole of `image`.
Box wholeBoard(const QImage& image);
// Red pixels on the board as shown.
int redPixels();
// True when cells 1..N carry the board's frame walls and no other.
bool onlyOuterWalls();

}  // namespace window_test
