// Puzzles arriving as text into the window, and the position as text form.
#include "Unit1/files/text_form.h"

#include "Unit1/TForm1.h"

#include "Unit1/history/puzzle_replace.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "puzzle_files/reading.h"
#include "solver/model_load.h"
#include "solver/text_format.h"
#include "translations/texts.h"

#include <algorithm>


namespace unit1 {

IncomingPuzzle arrivingPuzzle(TForm1& form, const solver::Puzzle& puzzle, const QString& fileName, bool asked)
{
    IncomingPuzzle incoming;
    incoming.arrival = arrivalOf(form.state.puzzle.board, puzzle, modeDigits, {fileName, {}});
    incoming.asked = asked;
    // A given of 0 is an empty cell, so a puzzle that brings groups alone has no arrived step and
    // is not sent on to play mode.
    const bool givens = std::any_of(puzzle.givens.begin(), puzzle.givens.end(), [](auto d) { return d != 0; });
    if (givens)
        incoming.arrived = [&form] { modeCommand(form, cmdPlay); };
    return incoming;
}

bool openPuzzleText(TForm1& form, const QString& text)
{
    // The view handed to readText points into these bytes, so they are kept in a named variable
    // that outlives the reading.
    const QByteArray bytes = text.toUtf8();
    const puzzle_files::Reading read = puzzle_files::readText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (read.kind == puzzle_files::Kind::other)
        return false;
    if (read.ok)
        replacePosition(form, arrivingPuzzle(form, read.puzzle, {}, false));
    else
        setMsg(form, translated(read.why));
    // True means that the text was recognised, not that the board changed: a refused puzzle ends
    // here too, and so does a save question answered with cancel, as the result of replacePosition
    // is not looked at.
    return true;
}

std::optional<std::string> positionText(TForm1& form, QString& why)
{
    if (form.state.puzzle.gameMode == modeGrid) {
        why = Texts::tr("tekstvorm: maak eerst de groepen (klik cijfers)");
        return std::nullopt;
    }
    solver::Puzzle p = solver::puzzleFromBoard(form.state.puzzle.board);
    // Digits are appended from cell 1 upwards, so cell c ends up at index c - 1, the order in
    // which the givens are kept.
    if (form.state.puzzle.gameMode == modeSolved)
        for (int c = 1; c <= p.cellCount(); ++c)
            p.solution.push_back(form.state.puzzle.board.cells[c].digit);
    return solver::writeText(p);
}

}  // namespace unit1
