// How hard a puzzle is for a person using the hint button: the ladder of
// hint rules run the way the hint command runs them (check, then the first
// rule that finds something, its finding carried out before the next press).
#pragma once

#include <string>

#include "game_unit/game_unit.h"
#include "puzzle.h"
#include "translations/marked_text.h"

namespace solver {

enum class GradeOutcome {
    solved,        // the rules filled every cell
    stuck,         // no rule applies before the board is full
    checkFailed,   // the position failed the check: the givens contradict
    doesNotFit,    // outside the window's model
};

constexpr int ruleCount = 6;  // rules of the ladder, 1..6

struct GradeResult {
    GradeOutcome outcome = GradeOutcome::doesNotFit;
    int hardestRule = 0;              // highest rule used (0: nothing to do)
    int steps = 0;                    // hints carried out
    int perRule[ruleCount + 1] = {};  // [1..6]: hints of each rule
    texts::MarkedText reason;         // why it does not fit, to be shown in the language in use

    // `reason` in Dutch, for logs; empty unless it does not fit.
    std::string why() const { return texts::dutch(reason); }
};

// Runs the rules on the puzzle until they are done, on a board of its own;
// safe to call from any thread. Groups of more than `largestGroup` cells do
// not fit (see loadIntoBoard).
GradeResult grade(const Puzzle& p, int largestGroup = game_unit::smallGroups);

// Difficulty classes by the hardest rule needed: rules 1-2, rules 3-4,
// closed sets (5), contradictions (6). `beyond` asks for more than the four
// first rules (5, 6 or unsolved by the ladder); as a grade it means that the
// ladder does not solve the puzzle.
enum class Level { any, rules12, rules34, closedSets, contradiction, beyond };

// The class of a grade; `any` is never returned. A failing check counts as
// beyond (it only happens for puzzles without a solution).
Level levelOf(const GradeResult& g);

// Whether a grade belongs to the class asked for.
bool fitsLevel(const GradeResult& g, Level asked);

}  // namespace solver
