// Turning the setting of large groups on and off.
#include "puzzle_core/group_limit.h"

#include "puzzle_core/puzzle_core.h"
#include "translations/texts.h"

#include <algorithm>

namespace puzzle_core {

// The group table of a board outside grid mode is the one its walls made.
int largestGroupOf(const game_unit::Board& board, byte mode)
{
    if (mode == modeGrid)
        return 0;
    const byte* sizes = board.groupSize + 1;
    const int count = std::min<int>(board.groupCount, game_unit::maxGroups);
    return count == 0 ? 0 : *std::max_element(sizes, sizes + count);
}

Changes setLargeGroups(PuzzleCore& puzzle, bool on)
{
    Changes changes;
    const int largest = largestGroupOf(puzzle.board, puzzle.gameMode);
    if (!on && largest > game_unit::smallGroups) {
        puzzle.message = Texts::tr("grote groepen blijven aan: deze puzzel heeft een groep van %1 cellen").arg(largest);
        changes.message = true;
        // The check mark the user took away comes back.
        changes.largeGroups = true;
        return changes;
    }
    puzzle.options.largeGroups = on;
    changes.largeGroups = true;
    return changes;
}

bool admitLargeGroups(PuzzleCore& puzzle)
{
    if (puzzle.options.largeGroups || largestGroupOf(puzzle.board, puzzle.gameMode) <= game_unit::smallGroups)
        return false;
    puzzle.options.largeGroups = true;
    return true;
}

QString largeGroupsNote()
{
    return Texts::tr("(grote groepen aangezet: deze puzzel heeft groepen van meer dan 5 cellen)");
}

}  // namespace puzzle_core
