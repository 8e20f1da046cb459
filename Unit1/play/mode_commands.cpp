// The mode buttons, clear and the reset of candidates.
#include "Unit1/play/mode_commands.h"

#include <algorithm>

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/play/check_report.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/play/solution_report.h"
#include "Unit1/window_state.h"
#include "puzzle_core/modes.h"

namespace unit1 {

namespace {

bool playOrSolved(TForm1& form)
{
    return form.state.puzzle.gameMode == modePlay || form.state.puzzle.gameMode == modeSolved;
}

// Grid mode left for digits mode; a refusal latches the grid button again,
// since the click has already latched its own.
void leaveGrid(TForm1& form)
{
    if (finishGrid(form)) {
        setMode(form, modeDigits);
        if (form.state.puzzle.options.candidates)
            paintAll(form);
    } else {
        form.gridBtn->latch();
    }
}

void clearCommand(TForm1& form)
{
    if (form.state.puzzle.marksShown) {
        // Only the circles go; the next press clears.
        clearMarks(form);
        setMode(form, form.state.puzzle.gameMode);
        return;
    }
    switch (form.state.puzzle.gameMode) {
    case modeGrid:
        game_unit::setOuterWalls(form.state.puzzle.board);
        form.PaintBox1->invalidate();
        setMsg(form, QString());
        break;
    case modeDigits:
        puzzle_core::clearDigits(form.state.puzzle, 1);
        puzzle_core::clearPlayed(form.state.puzzle);
        paintAll(form);
        break;
    case modePlay:
    case modeSolved:
        puzzle_core::clearPlayed(form.state.puzzle);
        paintAll(form);
        setMode(form, modePlay);
        break;
    default:
        break;
    }
}

}  // namespace

bool finishGrid(TForm1& form)
{
    if (form.state.puzzle.marksShown)
        clearMarks(form);
    if (showFound(form, puzzle_core::buildGroups(form.state.puzzle)))
        return false;
    paintAll(form);
    return true;
}

// A hint shown before any of these commands belongs to a position that is
// about to change, so it is dropped rather than carried out later.
void modeCommand(TForm1& form, byte code)
{
    form.state.puzzle.pendingHint = {};
    switch (code) {
    case cmdGrid:
        // The circles go with the cells, so their flag goes too: otherwise
        // the next clear would only take away circles that are not there.
        if (form.state.puzzle.marksShown)
            clearMarks(form);
        game_unit::clearCells(form.state.puzzle.board);
        std::fill(form.state.puzzle.marked + 1, form.state.puzzle.marked + 1 + game_unit::cellCount(form.state.puzzle.board), byte{0});
        paintAll(form);
        setMode(form, modeGrid);
        break;
    case cmdDigits:
        if (form.state.puzzle.gameMode == modeGrid) {
            if (form.state.puzzle.marksShown)
                clearMarks(form);
            leaveGrid(form);
        } else if (playOrSolved(form)) {
            puzzle_core::clearPlayed(form.state.puzzle);
            setMode(form, modeDigits);
            paintAll(form);
        }
        break;
    case cmdPlay:
        if (form.state.puzzle.gameMode == modeGrid) {
            leaveGrid(form);
        } else if (form.state.puzzle.gameMode == modeDigits) {
            if (checkAndReport(form) && givensSolvable(form)) {
                setMode(form, modePlay);
                warnUnlessUnique(form);
            } else {
                form.digitBtn->latch();
            }
        }
        break;
    case cmdClear: clearCommand(form); break;
    case cmdSolved: setMode(form, modeSolved); break;
    default:
        break;
    }
}

void TForm1::gridBtnClick()
{
    modeCommand(*this, cmdGrid);
}

void TForm1::digitBtnClick()
{
    modeCommand(*this, cmdDigits);
}

void TForm1::playBtnClick()
{
    modeCommand(*this, cmdPlay);
}

void TForm1::clearBtnClick()
{
    setActiveControlNone();
    modeCommand(*this, cmdClear);
}

// Only play mode has struck candidates to bring back.
void TForm1::optresetBtnClick()
{
    setActiveControlNone();
    state.puzzle.pendingHint = {};
    if (state.puzzle.gameMode != modePlay)
        return;
    if (state.puzzle.marksShown)
        clearMarks(*this);
    game_unit::resetOptions(state.puzzle.board);
    paintAll(*this);
}

}  // namespace unit1
