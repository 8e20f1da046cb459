/*
 * Opens a puzzle window for a test, drives it and measures what it paints. The helpers that act on
 * the open window hold no pointer to it: they look it up through window() on each call, so exactly
 * one must exist when they run, and the previous one must be gone before the next test uses them.
 * Board pixels come from boardImage(), which flushes the paint box first, and the counting and
 * bounding functions then work on that picture alone.
 */
#include "window_fixture.h"

#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "io_unit/write_seam.h"
#include "platform/settings.h"
#include "solver/model_load.h"

#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace window_test {

// The list is a local static, built at the first call, so Register objects in other source files
// can add to it during static initialization in whatever order those files start.
std::vector<std::function<std::unique_ptr<QObject>()>>& registry()
{
    static std::vector<std::function<std::unique_ptr<QObject>()>> tests;
    return tests;
}

std::unique_ptr<unit1::TForm1> freshWindow()
{
    // Comes before the window is constructed, so that settings read from then on come from the
    // emptied file.
    freshSettings();
    auto form = std::make_unique<unit1::TForm1>(quietSeams());
    form->show();
    return form;
}

unit1::TForm1& window()
{
    unit1::TForm1* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // Other kinds of top-level widget give null here and are passed over.
        if (auto* form = qobject_cast<unit1::TForm1*>(widget)) {
            if (found != nullptr)
                qFatal("more than one window is open");
            found = form;
        }
    }
    if (found == nullptr)
        qFatal("no window is open");
    return *found;
}

unit1::WindowState& state()
{
    return window().state;
}

Position Position::take()
{
    const game_unit::Board& board = state().puzzle.board;
    // Cells are numbered from 1, so the copy skips index 0 and ends with the cell whose number is
    // the cell count.
    return {std::vector<game_unit::TCell>(board.cells + 1, board.cells + 1 + game_unit::cellCount(board)),
            board.gridWidth,
            board.gridHeight,
            state().puzzle.gameMode,
            window().windowTitle(),
            boardImage()};
}

bool Position::operator==(const Position& o) const
{
    // The four-iterator form of std::equal also returns false for models of different length,
    // without reading past the shorter one.
    return width == o.width && height == o.height && mode == o.mode && caption == o.caption && image == o.image
           && std::equal(model.begin(), model.end(), o.model.begin(), o.model.end(),
                         [](const game_unit::TCell& a, const game_unit::TCell& b) {
                             return std::memcmp(&a, &b, sizeof a) == 0;
                         });
}

std::pair<std::vector<std::uint8_t>, std::vector<int>> givensAndGroups()
{
    const solver::Puzzle p = solver::puzzleFromBoard(state().puzzle.board);
    return {p.givens, byFirstAppearance(p.regions)};
}

namespace {

ssize_t diskFull(int, const void*, std::size_t)
{
    // Mimics a failing ::write, which returns -1 and leaves the reason in errno.
    errno = ENOSPC;
    return -1;
}

}  // namespace

FullDisk::FullDisk()
{
    io_unit::seam::writeStep = diskFull;
}

FullDisk::~FullDisk()
{
    // Puts back ::write itself, not the step found at construction, so when two of these overlap,
    // the first to end lets writes through again.
    io_unit::seam::writeStep = ::write;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure these macros return from this function only; the calling test runs on, already
    // marked as failed.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

std::vector<int> byFirstAppearance(const std::vector<int>& ids)
{
    std::vector<int> seen, out;
    for (int id : ids) {
        // The position in `seen` is the new number; for an id not met before, that is the current
        // size, the next free number. Ids 7, 3, 7, 5 become 0, 1, 0, 2.
        const auto at = std::find(seen.begin(), seen.end(), id);
        out.push_back(static_cast<int>(at - seen.begin()));
        if (at == seen.end())
            seen.push_back(id);
    }
    return out;
}

bool activate(unit1::TForm1& form)
{
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

platform::Seams quietSeams()
{
    platform::Seams seams;
    seams.saveQuestion = [](QWidget*) { return platform::SaveAnswer::discard; };
    seams.replaceQuestion = [](QWidget*, const QString&) { return false; };
    seams.screenArea = [](const QWidget&) { return largeScreen; };
    return seams;
}

void freshSettings()
{
    // One directory serves the whole run and is removed at exit; deleting the file on each call
    // keeps one test's settings from reaching the next.
    static QTemporaryDir settingsDir;
    const QString settings = settingsDir.filePath(QStringLiteral("settings.ini"));
    QFile::remove(settings);
    platform::useSettingsFile(settings);
}

void nameDocument(const QString& name)
{
    state().puzzle.document.name = name;
    unit1::showCaption(window());
}

void ScriptedDialogs::install(unit1::TForm1& form)
{
    form.seams.fileChooser = [this](platform::FileDialogKind, QWidget*, const QString& current,
                                    const QString&) {
        offered.push_back(current);
        // Stays empty when the queue has run out; an empty entry in the queue cancels a dialog
        // too, which lets a later one still be answered.
        std::optional<QString> answer;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return answer;
    };
}

QImage boardImage()
{
    window().PaintBox1->flush();
    return window().PaintBox1->image();
}

QImage windowImage()
{
    window().PaintBox1->flush();
    return window().grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void resize(byte width, byte height)
{
    state().puzzle.board.gridWidth = width;
    state().puzzle.board.gridHeight = height;
    // Gets only the board, so the new size must already be in it.
    game_unit::setOuterWalls(state().puzzle.board);
    unit1::placeBoard(window());
}

int countNonWhite(const QImage& image, const Box& box)
{
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            n += isWhite(image, x, y) ? 0 : 1;
    return n;
}

int countColour(const QImage& image, const Box& box, QRgb colour)
{
    int n = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            n += rgbAt(image, x, y) == (colour & 0xFFFFFF) ? 1 : 0;
    return n;
}

Box boundsOf(const QImage& image, const Box& within, QRgb colour)
{
    // Starts inside out, so the first match sets all four sides and no match leaves right <= left.
    // Within {0, 0, 10, 10}, a single match at (3, 4) gives {3, 4, 4, 5}.
    Box found{within.right, within.bottom, within.left, within.top};
    for (int y = within.top; y < within.bottom; ++y)
        for (int x = within.left; x < within.right; ++x)
            if (rgbAt(image, x, y) == (colour & 0xFFFFFF)) {
                found.left = std::min(found.left, x);
                found.top = std::min(found.top, y);
                found.right = std::max(found.right, x + 1);
                found.bottom = std::max(found.bottom, y + 1);
            }
    return found;
}

Box cellBox(byte cell, int from, int to)
{
    std::int16_t x, y;
    unit1::cellOrigin(window(), cell, x, y);
    // `to` is included but a Box ends before its right and bottom, hence the + 1: offsets 0 to 47
    // span 48 pixels.
    return {x + from, y + from, x + to + 1, y + to + 1};
}

Box wholeBoard(const QImage& image)
{
    return {0, 0, image.width(), image.height()};
}

int redPixels()
{
    const QImage board = boardImage();
    return countColour(board, wholeBoard(board), red);
}

bool onlyOuterWalls()
{
    const int w = state().puzzle.board.gridWidth, h = state().puzzle.board.gridHeight;
    for (int c = 1; c <= w * h; ++c) {
        // Numbers run along the rows from 1: with w = 9, cell 10 is column 0, row 1.
        const int col = (c - 1) % w, row = (c - 1) / w;
        byte expected = 0;
        if (col == 0) expected |= game_unit::wallLeft;
        if (row == 0) expected |= game_unit::wallTop;
        if (col == w - 1) expected |= game_unit::wallRight;
        if (row == h - 1) expected |= game_unit::wallBottom;
        if (state().puzzle.board.cells[c].walls != expected)
            return false;
    }
    return true;
}

}  // namespace window_test
