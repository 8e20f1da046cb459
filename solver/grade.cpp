#include "grade.h"

#include <algorithm>

#include "game_unit/game_unit.h"
#include "model_load.h"

namespace solver {

namespace gu = game_unit;

namespace {

// Strikes the remove masks of entries first..last, as the hint command
// carries out rules 3 and 4.
void strikeMarks(const gu::THintMarks& marks, int first, int last) {
    for (int i = first; i <= last; ++i)
        if (marks[i].cell) gu::cells[marks[i].cell].options &= static_cast<gu::byte>(marks[i].remove ^ gu::allDigits);
}

// A played digit as the hint carries it out: placed only while a candidate.
void play(const gu::TDigitHint& h) {
    gu::placeDigit(h.cell, h.digit, 2);
}

}  // namespace

// The grader plays in the model; the caller's position comes back on return.
GradeResult grade(const Puzzle& p) {
    const gu::TModelKeeper keep;
    GradeResult r;
    if (!loadIntoModel(p, r.why)) {
        r.outcome = GradeOutcome::doesNotFit;
        return r;
    }
    // Every hint strikes at least one candidate or fills a cell, so the
    // number of steps is bounded by the candidates on the board.
    const int limit = 6 * gu::maxCells;
    while (r.steps <= limit) {
        if (gu::checkPuzzle() != 0) {
            r.outcome = GradeOutcome::checkFailed;
            return r;
        }
        gu::TDigitHint h{};
        gu::THintMarks marks{};
        int rule = 0;
        if (gu::findSingle(h)) {
            rule = 1;
            play(h);
        } else if (gu::findOnlyPlace(h)) {
            rule = 2;
            play(h);
        } else if (gu::findTouchBlock(marks)) {
            rule = 3;
            strikeMarks(marks, 1, 1);
        } else if (gu::findSubset(marks)) {
            rule = 4;
            strikeMarks(marks, 1, 5);
        } else {
            r.outcome = gu::allFilled() ? GradeOutcome::solved : GradeOutcome::stuck;
            return r;
        }
        ++r.steps;
        ++r.perRule[rule];
        r.hardestRule = std::max(r.hardestRule, rule);
    }
    r.outcome = GradeOutcome::stuck;
    return r;
}

Level levelOf(const GradeResult& g) {
    if (g.outcome != GradeOutcome::solved) return Level::beyond;
    return g.hardestRule <= 2 ? Level::rules12 : Level::rules34;
}

}  // namespace solver
