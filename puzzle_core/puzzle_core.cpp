// Taking the position of the open puzzle.
#include "puzzle_core/puzzle_core.h"

namespace puzzle_core {

Position PuzzleCore::position() const
{
    return Position{board, gameMode, selCell, hintCount, message, document};
}

}  // namespace puzzle_core
