// Reading the text form into the window and writing the position as text.
#include "Unit1/files/text_form.h"

#include "Unit1/TForm1.h"

#include "Unit1/history/puzzle_replace.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "puzzle_link/puzzle_link.h"
#include "solver/model_load.h"
#include "solver/text_format.h"
#include "translations/texts.h"

#include <algorithm>


namespace unit1 {

namespace {

// The reason, in the language in use, why a read puzzle does not go into
// the window; empty when it does.
QString limitMessage(const solver::Puzzle& p)
{
    const solver::ModelProblem problem = solver::loadProblem(p);
    switch (problem.kind) {
    case solver::ModelFit::fits:
        return {};
    case solver::ModelFit::side:
    case solver::ModelFit::groupCount:
    case solver::ModelFit::groupCells:
        return Texts::tr("past niet: %1").arg(translated(problem.why));
    case solver::ModelFit::clash:
        return Texts::tr("gegeven cijfers botsen in rij %1, kolom %2")
            .arg(problem.where / p.cols + 1)
            .arg(problem.where % p.cols + 1);
    case solver::ModelFit::shape:
        break;
    }
    return Texts::tr("tekstvorm beschadigd");
}

}  // namespace

// Text without the header is not the text form at all; with it, the size
// is held against the window's limits before the rest is read, so that a
// text far too large is named for its size.
TextFormRead readTextForm(const QByteArray& bytes)
{
    TextFormRead result;
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const solver::TextHeader header = solver::readHeader(text);
    if (!header.found)
        return result;
    result.kind = TextFormKind::refused;
    const auto side = [](long long n) { return n >= game_unit::minSide && n <= game_unit::maxSide; };
    if (!side(header.rows) || !side(header.cols)) {
        result.message =
            Texts::tr("past niet: %1").arg(translated(solver::sideProblem(header.rows, header.cols)));
        return result;
    }
    const solver::TextReadResult read = solver::readText(text);
    if (!read.ok) {
        result.message = Texts::tr("tekstvorm beschadigd in regel %1: %2")
                             .arg(read.line)
                             .arg(translated(read.why));
        return result;
    }
    result.message = limitMessage(read.puzzle);
    if (!result.message.isEmpty())
        return result;
    result.kind = TextFormKind::ok;
    result.puzzle = read.puzzle;
    return result;
}

IncomingPuzzle arrivingPuzzle(TForm1& form, const solver::Puzzle& puzzle, const QString& fileName, bool asked)
{
    IncomingPuzzle incoming;
    incoming.arrival = arrivalOf(form.state.puzzle.board, puzzle, modeDigits, {fileName, {}});
    incoming.asked = asked;
    const bool givens = std::any_of(puzzle.givens.begin(), puzzle.givens.end(), [](auto d) { return d != 0; });
    if (givens)
        incoming.arrived = [&form] { modeCommand(form, cmdPlay); };
    return incoming;
}

// A link is tried first: its text never starts with the header "rows cols".
bool openPuzzleText(TForm1& form, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    const puzzle_link::LinkRead link = puzzle_link::readLink(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (link.kind == puzzle_link::LinkKind::refused) {
        setMsg(form, translated(link.why));
        return true;
    }
    if (link.kind == puzzle_link::LinkKind::ok) {
        replacePosition(form, arrivingPuzzle(form, link.puzzle, {}, false));
        return true;
    }
    const TextFormRead read = readTextForm(bytes);
    switch (read.kind) {
    case TextFormKind::notText:
        return false;
    case TextFormKind::refused: setMsg(form, read.message); return true;
    case TextFormKind::ok: replacePosition(form, arrivingPuzzle(form, read.puzzle, {}, false)); return true;
    }
    return false;
}

std::optional<std::string> positionText(TForm1& form, QString& why)
{
    if (form.state.puzzle.gameMode == modeGrid) {
        why = Texts::tr("tekstvorm: maak eerst de groepen (klik cijfers)");
        return std::nullopt;
    }
    solver::Puzzle p = solver::puzzleFromBoard(form.state.puzzle.board);
    if (form.state.puzzle.gameMode == modeSolved)
        for (int c = 1; c <= p.cellCount(); ++c)
            p.solution.push_back(form.state.puzzle.board.cells[c].digit);
    return solver::writeText(p);
}

}  // namespace unit1
