// The dialogs of a booklet: its options, and the printer (or PDF file) it
// goes to. Each window is given its askers (platform/seams.h), so tests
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

struct BookletChoice {
    int count = 10;    // 1..100
    int width = 9;     // 4..15
    int height = 9;    // 4..15
    int largestGroup = 5;  // 5..9 cells
    int lowest = 1;    // level index into the level names shown
    int highest = 1;   // at least lowest
    int perPage = 4;   // 1, 2, 4 or 6
    QString title;
    std::optional<std::uint64_t> seed;  // nothing: the program picks one
    QStringList files;  // when not empty: these puzzles instead of new ones
};

// Asks for a booklet's options, starting from `start`; nothing when the
// user cancelled.
using BookletAsker =
    std::function<std::optional<BookletChoice>(QWidget* owner, const BookletChoice& start, const QStringList& levels)>;
std::optional<BookletChoice> systemBookletAsker(QWidget* owner, const BookletChoice& start, const QStringList& levels);
// Sets up `printer` with the user (a printer, or a PDF file); false when
// the user cancelled.
using BookletPrinterAsker = std::function<bool(QWidget* owner, QPrinter& printer)>;
bool systemBookletPrinterAsker(QWidget* owner, QPrinter& printer);

}  // namespace platform
