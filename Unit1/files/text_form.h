// The plain text form of puzzle collections as the window reads and writes
// it: outside text checked against the window's limits with Dutch
// messages, and the position as text.
#pragma once

#include "Unit1/history/puzzle_replace.h"
#include "solver/puzzle.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace unit1 {

class TForm1;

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

// A puzzle from outside (the text form, a link) that read ok, ready to
// replace the position: it opens in digits mode and, when it has givens,
// goes on through the same check as "zoek..": play mode when the givens
// have a solution (with the warning when they have several), else digits
// mode with the suspect givens circled.
IncomingPuzzle arrivingPuzzle(TForm1& form, const solver::Puzzle& puzzle, const QString& fileName, bool asked);

// Opens `text` as a link of the web player or, failing that, as the text
// form; a refusal names its reason on the message line and keeps the
// position. False when the text is neither (nothing is said then).
bool openPuzzleText(TForm1& form, const QString& text);

// The position as text form: givens and groups, with the solution once
// solved. Nothing in grid mode, whose groups are not made yet; `why` then
// holds the Dutch reason.
std::optional<std::string> positionText(TForm1& form, QString& why);

}  // namespace unit1
