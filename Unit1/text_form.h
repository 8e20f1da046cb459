// The plain text form of puzzle collections as the window reads and writes
// it: outside text checked against the window's limits with Dutch
// messages, and the position as text.
#pragma once

#include "solver/puzzle.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace unit1 {

enum class TextFormKind {
    notText,  // does not start with a line "rows cols" (after a byte-order mark)
    refused,  // the text form, but damaged or beyond the window's limits
    ok,
};

struct TextFormRead {
    TextFormKind kind = TextFormKind::notText;
    solver::Puzzle puzzle;  // when ok: fits the window and loads into it
    QString message;        // when refused: the Dutch reason
};

// Reads any bytes with the program's one text reader, so the window takes
// what the command line takes, up to the same length. A puzzle that is ok
// loads into a board without fail; no board is touched here.
TextFormRead readTextForm(const QByteArray& bytes);

// Puts a puzzle that read ok into the model and enters play mode when it
// has givens that pass the check, else digits mode.
void installTextPuzzle(const solver::Puzzle& puzzle);

// The position as text form: givens and groups, with the solution once
// solved. Nothing in grid mode, whose groups are not made yet; `why` then
// holds the Dutch reason.
std::optional<std::string> positionText(QString& why);

}  // namespace unit1
