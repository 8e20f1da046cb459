// How hard a puzzle is for a person using the program's four hint rules,
// run the way the hint command runs them: check, then rule 1, else 2, else
// 3, else 4, each finding carried out before the next press.
#pragma once

#include <string>

#include "puzzle.h"

namespace solver {

enum class GradeOutcome {
    solved,        // the rules filled every cell
    stuck,         // no rule applies before the board is full
    checkFailed,   // the position failed the check: the givens contradict
    doesNotFit,    // outside the window's model
};

struct GradeResult {
    GradeOutcome outcome = GradeOutcome::doesNotFit;
    int hardestRule = 0;       // highest rule used (0: nothing to do)
    int steps = 0;             // hints carried out
    int perRule[5] = {};       // [1..4]: hints of each rule
    std::string why;           // reason when it does not fit
};

// Runs the rules on the puzzle until they are done, using game_unit's model
// as scratch; the model is as it was before when the grade comes back.
GradeResult grade(const Puzzle& p);

// The three difficulty classes a generated puzzle can be asked for.
enum class Level { any, rules12, rules34, beyond };

// The class of a grade; `any` is never returned. A puzzle the rules do not
// solve counts as beyond; a failing check as well (it only happens for
// puzzles without a solution).
Level levelOf(const GradeResult& g);

}  // namespace solver
