// A position of the open puzzle: the whole board with the mode, selection,
// count of hints, message and document that go with it. What undo, redo and
// the saved state are made of.
#pragma once

#include "game_unit/game_unit.h"

#include <QString>

namespace puzzle_core {

using game_unit::byte;

constexpr byte modeGrid = 0;
constexpr byte modeDigits = 1;
constexpr byte modePlay = 2;
constexpr byte modeSolved = 3;

// The file a puzzle belongs to, as far as the window knows it.
struct Document {
    QString name;  // the file name shown in the caption; empty for none
    QString file;  // the puzzle file that holds it, which a save may replace
                   // without asking; empty when no puzzle file does
    bool operator==(const Document&) const = default;
};

// The window caption for `document`, without the changed-state mark.
QString captionOf(const Document& document);

struct Position {
    game_unit::Board board;
    byte mode = modeGrid;
    byte selection = 0;
    byte hints = 0;
    QString message;
    Document document;
};

// True when the two hold the same puzzle in the same mode: the selection,
// the count of hints, the message and the document do not count.
bool samePuzzle(const Position& a, const Position& b);

}  // namespace puzzle_core
