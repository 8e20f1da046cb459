// The mode buttons, clear and the reset of candidates.
#include "Unit1/play/mode_commands.h"

#include <algorithm>

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/play/solution_report.h"
#include "Unit1/window_state.h"
#include "translations/texts.h"

namespace unit1 {

namespace {

bool playOrSolved()
{
    return gameMode == modePlay || gameMode == modeSolved;
}

// Grid mode left for digits mode; a refusal latches the grid button again,
// since the click has already latched its own.
void leaveGrid()
{
    if (finishGrid()) {
        setMode(modeDigits);
        if (Form1->CheckBox1->isChecked())
            paintAll();
    } else {
        Form1->gridBtn->latch();
    }
}

// The digits of `origin` go, and the circles on their cells with them.
void clearDigitsOf(byte origin)
{
    const int n = game_unit::cellCount(board);
    for (int c = 1; c <= n; ++c)
        if (board.cells[c].origin == origin)
            marked[c] = 0;
    game_unit::clearDigits(board, origin);
}

// Played digits go; candidates come back from the digits that stay.
void clearPlayed()
{
    clearDigitsOf(2);
    game_unit::resetOptions(board);
}

void clearCommand()
{
    if (marksShown) {
        // Only the circles go; the next press clears.
        clearMarks();
        setMode(gameMode);
        return;
    }
    switch (gameMode) {
    case modeGrid:
        game_unit::setOuterWalls(board);
        Form1->PaintBox1->invalidate();
        setMsg(QString());
        break;
    case modeDigits:
        clearDigitsOf(1);
        clearPlayed();
        paintAll();
        break;
    case modePlay:
    case modeSolved:
        clearPlayed();
        paintAll();
        setMode(modePlay);
        break;
    default:
        break;
    }
}

}  // namespace

bool finishGrid()
{
    if (marksShown)
        clearMarks();
    const game_unit::TGroupResult result = game_unit::makeGroups(board);
    switch (result.kind) {
    case game_unit::groupsOk:
        game_unit::initOptions(board);
        paintAll();
        return true;
    case game_unit::tooManyGroups:
        setMsg(Texts::tr("fout: teveel groepen"));
        return false;
    case game_unit::groupTooLarge:
        setMsg(Texts::tr("fout: groep > 5"));
        markGroup(result.badGroup);
        return false;
    default:
        return false;
    }
}

// A hint shown before any of these commands belongs to a position that is
// about to change, so it is dropped rather than carried out later.
void modeCommand(byte code)
{
    pendingHint = 0;
    switch (code) {
    case cmdGrid:
        // The circles go with the cells, so their flag goes too: otherwise
        // the next clear would only take away circles that are not there.
        if (marksShown)
            clearMarks();
        game_unit::clearCells(board);
        std::fill(marked + 1, marked + 1 + game_unit::cellCount(board), byte{0});
        paintAll();
        setMode(modeGrid);
        break;
    case cmdDigits:
        if (gameMode == modeGrid) {
            if (marksShown)
                clearMarks();
            leaveGrid();
        } else if (playOrSolved()) {
            clearPlayed();
            setMode(modeDigits);
            paintAll();
        }
        break;
    case cmdPlay:
        if (gameMode == modeGrid) {
            leaveGrid();
        } else if (gameMode == modeDigits) {
            if (checkAndReport() && givensSolvable()) {
                setMode(modePlay);
                warnUnlessUnique();
            } else {
                Form1->digitBtn->latch();
            }
        }
        break;
    case cmdClear:
        clearCommand();
        break;
    case cmdSolved:
        setMode(modeSolved);
        break;
    default:
        break;
    }
}

void TForm1::gridBtnClick()
{
    modeCommand(cmdGrid);
}

void TForm1::digitBtnClick()
{
    modeCommand(cmdDigits);
}

void TForm1::playBtnClick()
{
    modeCommand(cmdPlay);
}

void TForm1::clearBtnClick()
{
    setActiveControlNone();
    modeCommand(cmdClear);
}

// Only play mode has struck candidates to bring back.
void TForm1::optresetBtnClick()
{
    setActiveControlNone();
    pendingHint = 0;
    if (gameMode != modePlay)
        return;
    if (marksShown)
        clearMarks();
    game_unit::resetOptions(board);
    paintAll();
}

}  // namespace unit1
