// Replacing the position by an opened, pasted, dropped or new puzzle.
#include "Unit1/history/puzzle_replace.h"

#include "Unit1/TForm1.h"
#include "Unit1/board/board_view.h"
#include "Unit1/history/undo_history.h"
#include "Unit1/history/unsaved_changes.h"
#include "Unit1/play/mode_display.h"
#include "Unit1/window_state.h"

#include "puzzle_core/group_limit.h"
#include "solver/model_load.h"

namespace unit1 {

puzzle_core::Arrival arrivalOf(const game_unit::Board& open, const io_unit::TPuzzle& record, const puzzle_core::Document& document)
{
    puzzle_core::Arrival arrival{open, modeGrid, document};
    io_unit::applyPuzzle(record, arrival.board, [&arrival](byte m) { arrival.mode = m; });
    return arrival;
}

puzzle_core::Arrival arrivalOf(const game_unit::Board& open, const solver::Puzzle& puzzle, byte mode,
                               const puzzle_core::Document& document)
{
    puzzle_core::Arrival arrival{open, mode, document};
    solver::loadIntoBoard(puzzle, arrival.board, game_unit::largeGroups);
    return arrival;
}

// Everything that may refuse has run before: past the question the
// position changes.
bool replacePosition(TForm1& form, const IncomingPuzzle& incoming)
{
    if (!incoming.asked && !mayDiscardChanges(form))
        return false;
    // A new puzzle still being made would replace this one when it comes;
    // it stops with its run.
    form.state.newPuzzle.running.reset();
    dropHover(form);
    const puzzle_core::Changes changes = puzzle_core::replacePuzzle(form.state.puzzle, incoming.arrival);
    showChanges(form, changes);
    if (incoming.arrived)
        incoming.arrived();
    QStringList notes;
    if (changes.largeGroups)
        notes << puzzle_core::largeGroupsNote();
    if (!incoming.note.isEmpty())
        notes << incoming.note;
    if (!notes.isEmpty())
        setMsg(form, form.state.puzzle.message + QLatin1Char(' ') + notes.join(QLatin1Char(' ')));
    if (incoming.undoable)
        settleChange(form);
    else
        startHistory(form);
    return true;
}

}  // namespace unit1
