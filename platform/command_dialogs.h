// The dialogs of the window's menu commands: the options of a new puzzle,
// the file and content of an exported picture, and printing. Each asks
// through a function each window is given (platform/seams.h), so tests can
// answer without a dialog on screen.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

class QPrinter;
class QWidget;

namespace platform {

struct NewPuzzleChoice {
    int width = 9;   // 4..15
    int height = 9;  // 4..15
    int level = 0;   // index into the level names shown
    std::optional<std::uint64_t> seed;  // nothing: the program picks one
    bool symmetric = false;  // givens that a half turn maps onto givens
    int technique = 0;       // index into the techniques offered; 0: none asked
    int largestGroup = 5;    // cells of the largest group, 5..9, when offered
};

// Why a level (by its index) is not offered for a size; empty when it is.
using LevelOutOfReach = std::function<QString(int width, int height, int level)>;
// Why a technique (by index) cannot go with a level (by index); empty when
// it can.
using TechniqueOutOfReach = std::function<QString(int level, int technique)>;

// What the new-puzzle dialog offers: the level names, and the techniques a
// puzzle can be made to need, the first meaning none; without techniques
// none is asked. A choice out of reach is greyed with its reason as
// tooltip and cannot be chosen. The largest group is asked only when
// offered; otherwise the choice keeps the one it started from.
struct NewPuzzleOffer {
    QStringList levels;
    LevelOutOfReach levelOutOfReach;
    QStringList techniques;
    TechniqueOutOfReach techniqueOutOfReach;
    bool largestGroup = false;
};

// Asks for a new puzzle's options, starting from `start`; nothing when the
// user cancelled.
using NewPuzzleAsker =
    std::function<std::optional<NewPuzzleChoice>(QWidget* owner, const NewPuzzleChoice& start, const NewPuzzleOffer& offer)>;
std::optional<NewPuzzleChoice> systemNewPuzzleAsker(QWidget* owner, const NewPuzzleChoice& start,
                                                    const NewPuzzleOffer& offer);

struct ExportChoice {
    QString path;             // ends in .png or .svg
    bool candidates = false;  // the candidates of empty cells drawn too
};

// Asks where a picture goes and whether it shows candidates; nothing when
// the user cancelled.
using ExportAsker = std::function<std::optional<ExportChoice>(QWidget* owner, const ExportChoice& start)>;
std::optional<ExportChoice> systemExportAsker(QWidget* owner, const ExportChoice& start);

// Sets up `printer` with the user; true when the solution is to be printed
// too, false without it, nothing when the user cancelled.
using PrintAsker = std::function<std::optional<bool>(QWidget* owner, QPrinter& printer)>;
std::optional<bool> systemPrintAsker(QWidget* owner, QPrinter& printer);

// A seed as typed: a whole number that fits 64 bits; empty leaves the
// choice to the program. `valid` is false for anything else.
std::optional<std::uint64_t> seedOf(const QString& text, bool& valid);

}  // namespace platform
