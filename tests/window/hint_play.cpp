#include "hint_play.h"

#include "window_fixture.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_input.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "solver/text_format.h"

#include <QDir>
#include <QTest>

#include <stdexcept>

namespace window_test {

solver::Puzzle parsed(std::string_view text)
{
    solver::TextReadResult read = solver::readText(text);
    if (!read.ok)
        throw std::invalid_argument("puzzle text does not parse");
    return read.puzzle;
}

bool enterGivens(const solver::Puzzle& puzzle)
{
    if (unit1::gameMode != unit1::modeGrid)
        unit1::modeCommand(unit1::cmdGrid);
    game_unit::wallsFromRegions(unit1::board, puzzle.cols, puzzle.rows, puzzle.regions);
    unit1::placeBoard();
    unit1::showSize();
    unit1::modeCommand(unit1::cmdDigits);
    if (unit1::gameMode != unit1::modeDigits)
        return false;
    for (int c = 1; c <= puzzle.cellCount(); ++c) {
        if (int(puzzle.givens[c - 1]) != 0)
            unit1::giveDigit(static_cast<byte>(c), static_cast<byte>(int(puzzle.givens[c - 1])));
    }
    boardImage();
    return true;
}

bool enterPuzzle(const solver::Puzzle& puzzle)
{
    if (!enterGivens(puzzle))
        return false;
    unit1::modeCommand(unit1::cmdPlay);
    boardImage();
    return unit1::gameMode == unit1::modePlay;
}

bool enterPuzzleAsOpened(std::string_view text)
{
    if (!enterGivens(parsed(text)))
        return false;
    unit1::setMode(unit1::modePlay);
    boardImage();
    return true;
}

bool enterPuzzle(std::string_view text)
{
    return enterPuzzle(parsed(text));
}

QStringList le5PuzzlePaths()
{
    const QByteArray corpus = qgetenv("BROKKEL_CORPUS");
    if (corpus.isEmpty())
        return {};
    const QDir folder(QString::fromLocal8Bit(corpus) + QStringLiteral("/le5"));
    QStringList paths;
    for (const QString& file : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        paths.append(folder.filePath(file));
    return paths;
}

void pressHint()
{
    QTest::mouseClick(unit1::Form1->hintBtn, Qt::LeftButton);
}

QString message()
{
    return unit1::Form1->msglabel->text();
}

}  // namespace window_test
