#include "grade.h"

#include <algorithm>

#include "game_unit/game_unit.h"
#include "model_load.h"

namespace solver {

namespace gu = game_unit;

// The grader plays on a board of its own.
GradeResult grade(const Puzzle& p, int largestGroup) {
    GradeResult r;
    gu::Board b;
    if (const ModelProblem problem = loadIntoBoard(p, b, largestGroup); !problem.fits()) {
        r.outcome = GradeOutcome::doesNotFit;
        r.reason = problem.why;
        return r;
    }
    // Every hint strikes at least one candidate or fills a cell, so the
    // number of steps is bounded by the candidates on the board.
    const int limit = (gu::maxMembers + 1) * gu::maxCells;
    while (r.steps <= limit) {
        if (gu::checkPuzzle(b) != 0) {
            r.outcome = GradeOutcome::checkFailed;
            return r;
        }
        gu::TDigitHint place{};
        gu::THintMarks marks{};
        const int rule = gu::findHint(b, gu::lastRule, place, marks);
        if (rule == 0) {
            r.outcome = gu::allFilled(b) ? GradeOutcome::solved : GradeOutcome::stuck;
            return r;
        }
        gu::carryOutHint(b, static_cast<gu::byte>(rule), place, marks);
        ++r.steps;
        ++r.perRule[rule];
        r.hardestRule = std::max(r.hardestRule, rule);
    }
    r.outcome = GradeOutcome::stuck;
    return r;
}

Level levelOf(const GradeResult& g) {
    if (g.outcome != GradeOutcome::solved) return Level::beyond;
    if (g.hardestRule <= 2) return Level::rules12;
    if (g.hardestRule <= 4) return Level::rules34;
    return g.hardestRule == 5 ? Level::closedSets : Level::contradiction;
}

bool fitsLevel(const GradeResult& g, Level asked) {
    const Level got = levelOf(g);
    switch (asked) {
    case Level::any: return true;
    case Level::beyond: return got != Level::rules12 && got != Level::rules34;
    default: return got == asked;
    }
}

}  // namespace solver
