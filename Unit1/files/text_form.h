// Puzzles that arrive as text (the text form, a link) going into the
// window, and the position as text form.
#pragma once

#include "Unit1/history/puzzle_replace.h"
#include "solver/puzzle.h"

#include <QString>

#include <optional>
#include <string>

namespace unit1 {

class TForm1;

// A puzzle from outside (the text form, a link) that read ok, ready to
// replace the position: it opens in digits mode and, when it has givens,
// goes on through the same check as "zoek..": play mode when the givens
// have a solution (with the warning when they have several), else digits
// mode with the suspect givens circled.
IncomingPuzzle arrivingPuzzle(TForm1& form, const solver::Puzzle& puzzle, const QString& fileName, bool asked);

// Opens `text` as a link of the web player or, failing that, as the text
// form, read as the program reads all puzzles; a refusal names its reason
// on the message line and keeps the position. False when the text is
// neither (nothing is said then).
bool openPuzzleText(TForm1& form, const QString& text);

// The position as text form: givens and groups, with the solution once
// solved. Nothing in grid mode, whose groups are not made yet; `why` then
// holds the Dutch reason.
std::optional<std::string> positionText(TForm1& form, QString& why);

}  // namespace unit1
