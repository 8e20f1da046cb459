/*
 * Parses puzzle text, drives the test window with it as far as digits or play mode, and gives
 * tests the hint button and the message label. Both ways into play mode build on enterGivens, and
 * all the steps work on the window() and state() of the fixture, so a puzzle entered here is what
 * pressHint and message then act on.
 */
#include "hint_play.h"

#include "window_fixture.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "puzzle_core/input_commands.h"
#include "Unit1/play/mode_commands.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"
#include "solver/text_format.h"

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
    // Walls are laid in grid mode, so a window in another mode goes back there first.
    if (state().puzzle.gameMode != unit1::modeGrid)
        unit1::modeCommand(window(), unit1::cmdGrid);
    // The walls go straight into the board, so placeBoard and showSize follow to bring the window
    // in step.
    game_unit::wallsFromRegions(state().puzzle.board, puzzle.cols, puzzle.rows, puzzle.regions);
    unit1::placeBoard(window());
    unit1::showSize(window());
    unit1::modeCommand(window(), unit1::cmdDigits);
    if (state().puzzle.gameMode != unit1::modeDigits)
        return false;
    for (int c = 1; c <= puzzle.cellCount(); ++c) {
        // Cells count from 1 and givens from 0, so cell 5 takes givens[4]; a 0 is no given.
        if (int(puzzle.givens[c - 1]) != 0)
            unit1::showChanges(window(), puzzle_core::placeDigit(state().puzzle, static_cast<byte>(c),
                                                                 static_cast<byte>(int(puzzle.givens[c - 1]))));
    }
    boardImage();
    return true;
}

bool enterPuzzle(const solver::Puzzle& puzzle)
{
    if (!enterGivens(puzzle))
        return false;
    unit1::modeCommand(window(), unit1::cmdPlay);
    boardImage();
    return state().puzzle.gameMode == unit1::modePlay;
}

bool enterPuzzleAsOpened(std::string_view text)
{
    if (!enterGivens(parsed(text)))
        return false;
    unit1::setMode(window(), unit1::modePlay);
    boardImage();
    return true;
}

bool enterPuzzle(std::string_view text)
{
    return enterPuzzle(parsed(text));
}

void pressHint()
{
    QTest::mouseClick(window().hintBtn, Qt::LeftButton);
}

QString message()
{
    return window().msglabel->text();
}

}  // namespace window_test
