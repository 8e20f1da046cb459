// Taking the position of the open puzzle, and actions of several commands.
#include "puzzle_core/puzzle_core.h"

namespace puzzle_core {

Position PuzzleCore::position() const
{
    return Position{board, gameMode, selCell, hintCount, message, document};
}

Action::Action(PuzzleCore& puzzle) : puzzle_(puzzle)
{
    puzzle_.commit();
    ++puzzle_.openActions;
}

Action::~Action()
{
    --puzzle_.openActions;
    puzzle_.commit();
}

}  // namespace puzzle_core
