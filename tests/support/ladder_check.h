// Steps through the position on a board with the hint ladder, each finding
// carried out by the one function the window uses, and checks every step
// against a known solution: no wrong digit, no struck solution digit, no
// finding that changes nothing, no position that fails the check.
#pragma once

#include "game_unit/game_unit.h"

#include <string>

namespace test_support {

struct LadderRun {
    bool sound = true;
    bool finished = false;       // every cell filled
    int applied[8] = {};         // findings carried out, by kind
    std::string fault;           // what went wrong when not sound
};

// solutionAt(cell) gives the solution's digit of cell 1..N of `board`,
// which is played on to the end. Rules past `last` are not used.
template <typename Solution>
LadderRun runLadder(game_unit::Board& board, const Solution& solutionAt, game_unit::byte last = game_unit::lastRule) {
    using namespace game_unit;
    LadderRun run;
    auto fail = [&](const std::string& what) {
        run.sound = false;
        run.fault = what;
        return run;
    };
    for (;;) {
        if (const std::uint16_t result = checkPuzzle(board); result != 0)
            return fail("check fails with " + std::to_string(result));
        TDigitHint place{};
        THintMarks marks{};
        const byte kind = findHint(board, last, place, marks);
        if (kind == 0)
            break;
        ++run.applied[kind];
        const std::string where = "rule " + std::to_string(kind);
        if (kind <= hintOnlyPlace) {
            if (place.digit != solutionAt(place.cell))
                return fail(where + " places " + std::to_string(place.digit) + " in cell " +
                            std::to_string(place.cell));
            carryOutHint(board, kind, place, marks);
            if (board.cells[place.cell].digit != place.digit)
                return fail(where + " digit refused in cell " + std::to_string(place.cell));
            continue;
        }
        bool struck = false;
        for (int i = 1; i <= maxMarks; ++i) {
            const THintMark& m = marks[i];
            if (m.cell == 0 || m.remove == 0)
                continue;
            if (m.remove & (1u << solutionAt(m.cell)))
                return fail(where + " strikes the solution's digit in cell " + std::to_string(m.cell));
            struck = struck || (board.cells[m.cell].options & m.remove) != 0;
        }
        if (!struck)
            return fail(where + " strikes nothing");
        carryOutHint(board, kind, place, marks);
    }
    run.finished = allFilled(board);
    return run;
}

}  // namespace test_support
