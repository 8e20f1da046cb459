// Reading the text form into the window and writing the position as text.
#include "Unit1/text_form.h"

#include "Unit1/puzzle_replace.h"
#include "Unit1/window_state.h"
#include "solver/model_load.h"
#include "solver/text_format.h"

#include <QList>

namespace unit1 {

namespace {

// The first line that is not blank, split at blanks; nothing when all are.
QList<QByteArray> firstLineWords(const QByteArray& bytes)
{
    for (const QByteArray& line : bytes.split('\n')) {
        // Splitting at LF leaves the CR of a CR LF ending on the line; simplified() removes it
        // with the other outer blanks.
        const QList<QByteArray> words = line.simplified().split(' ');
        // A blank line splits into one empty word, not into an empty list.
        if (!(words.size() == 1 && words.front().isEmpty()))
            return words;
    }
    return {};
}

// Takes digits only, so a word such as "+9" or "-4", which toInt would accept, does not make a
// header.
bool isNumber(const QByteArray& word)
{
    if (word.isEmpty())
        return false;
    for (char ch : word)
        if (ch < '0' || ch > '9')
            return false;
    return true;
}

// Takes the words as written, since a header number may be too long for an int; past 6 digits it
// shows as "...". The message puts columns first: the header "20 10" reads as 10 x 20.
QString sideLimit(const QByteArray& rows, const QByteArray& cols)
{
    const auto shown = [](const QByteArray& word) {
        return word.size() > 6 ? QStringLiteral("...") : QString::fromLatin1(word);
    };
    return QStringLiteral("past niet: het venster houdt 4..15 cellen per kant, deze puzzel is %1 x %2")
        .arg(shown(cols), shown(rows));
}

// The Dutch reason why a read puzzle does not go into the window; empty
// when it does.
QString limitMessage(const solver::Puzzle& p)
{
    const solver::ModelProblem problem = solver::loadProblem(p);
    switch (problem.kind) {
    case solver::ModelFit::fits:
        return {};
    case solver::ModelFit::side:
        return sideLimit(QByteArray::number(p.rows), QByteArray::number(p.cols));
    case solver::ModelFit::groupCount:
        return QStringLiteral("past niet: het venster houdt hoogstens 100 groepen");
    case solver::ModelFit::groupCells:
        return QStringLiteral("past niet: een groep heeft hoogstens 5 cellen, groep %1 heeft er meer")
            .arg(problem.where);
    // Here where is a cell index from 0, row by row: with 9 columns, 20 gives row 20 / 9 + 1 = 3
    // and column 20 % 9 + 1 = 3.
    case solver::ModelFit::clash:
        return QStringLiteral("gegeven cijfers botsen in rij %1, kolom %2")
            .arg(problem.where / p.cols + 1)
            .arg(problem.where % p.cols + 1);
    case solver::ModelFit::shape:
        break;
    }
    return QStringLiteral("tekstvorm beschadigd");
}

}  // namespace

// Editors on some desktops start a text with a byte-order mark and end its
// lines with CR LF; both are taken.
TextFormRead readTextForm(const QByteArray& input)
{
    TextFormRead result;
    // Input over the length limit comes back as notText, without a message.
    if (input.size() > textFormMaxBytes)
        return result;
    const QByteArray bytes = input.startsWith("\xEF\xBB\xBF") ? input.mid(3) : input;
    const QList<QByteArray> head = firstLineWords(bytes);
    if (head.size() != 2 || !isNumber(head[0]) || !isNumber(head[1]))
        return result;
    // The header has two numbers, so from here each early return is a refusal and carries a
    // message.
    result.kind = TextFormKind::refused;
    // The length test comes first and keeps toInt within two digits: "09" passes, "009" does not.
    // Sides out of range stop here, before the reader sees them.
    const auto side = [](const QByteArray& word) { return word.size() <= 2 && word.toInt() >= 4 && word.toInt() <= 15; };
    if (!side(head[0]) || !side(head[1])) {
        result.message = sideLimit(head[0], head[1]);
        return result;
    }
    // The view borrows from bytes, which lives until the function returns.
    const solver::TextReadResult read = solver::readText(std::string_view(bytes.constData(), bytes.size()));
    if (!read.ok) {
        result.message = QStringLiteral("tekstvorm beschadigd in regel %1: %2")
                             .arg(read.line)
                             .arg(QString::fromStdString(read.message));
        return result;
    }
    result.message = limitMessage(read.puzzle);
    if (!result.message.isEmpty())
        return result;
    result.kind = TextFormKind::ok;
    result.puzzle = read.puzzle;
    return result;
}

void installTextPuzzle(const solver::Puzzle& puzzle)
{
    // The board is loaded first because checkPuzzle below judges the board, not the puzzle passed
    // in.
    solver::loadIntoBoard(puzzle, board);
    bool givens = false;
    for (auto digit : puzzle.givens)
        givens = givens || digit != 0;
    // An empty grid goes to digits mode even when the check finds nothing wrong.
    enterOpenedMode(givens && game_unit::checkPuzzle(board) == 0 ? modePlay : modeDigits);
}

std::optional<std::string> positionText(QString& why)
{
    if (gameMode == modeGrid) {
        why = QStringLiteral("tekstvorm: maak eerst de groepen (klik cijfers)");
        return std::nullopt;
    }
    // In solved mode the digits are appended in cell order, so cell 1 comes first in the solution.
    solver::Puzzle p = solver::puzzleFromBoard(board);
    if (gameMode == modeSolved)
        for (int c = 1; c <= p.cellCount(); ++c)
            p.solution.push_back(board.cells[c].digit);
    return solver::writeText(p);
}

}  // namespace unit1
