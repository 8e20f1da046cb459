// New puzzles for the window's model: a random partition into groups, a
// random valid filling, then givens taken away while the solution stays
// unique, down to a minimal set. The same options give the same puzzle.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "game_unit/game_unit.h"
#include "translations/marked_text.h"
#include "grade.h"
#include "puzzle.h"
#include "random.h"

namespace solver {

struct GenerateOptions {
    int rows = 9;              // 4..15
    int cols = 9;              // 4..15
    std::uint64_t seed = 1;
    // Difficulty class asked for: any; rules12 (rules 1 and 2 suffice);
    // rules34 (rule 3 or 4 needed, the four rules suffice); closedSets and
    // contradiction (rule 5, rule 6 the hardest needed); beyond (the four
    // first rules stop short).
    Level level = Level::any;
    // Givens taken away in pairs opposite each other (180 degrees about the
    // centre), so that the givens left are symmetric.
    bool symmetric = false;
    // 0, or a rule of the ladder (1..6) that the grading must use: the
    // puzzle needs that technique.
    int neededRule = 0;
    int maxAttempts = 500;     // minimal puzzles tried for the level
    // The largest group drawn (1..9): the design's five unless asked.
    int largestGroup = game_unit::smallGroups;
    // When set and true, generation stops between attempts, not ok.
    const std::atomic<bool>* cancel = nullptr;
};

struct GenerateResult {
    bool ok = false;
    Puzzle puzzle;        // givens, regions (ids 1..), and the solution
    GradeResult grade;    // graded only when a level was asked for
    int attempts = 0;     // minimal puzzles made until one fitted
    texts::MarkedText reason;  // why not ok, to be shown in the language in use
    bool cancelled = false;  // stopped through the cancel flag

    // `reason` in Dutch, for logs; empty when ok.
    std::string why() const { return texts::dutch(reason); }
};

// Why puzzles of `level` are not made on a board of rows x cols, in Dutch;
// empty when they are. On 4 x 4 a puzzle that needs a contradiction is so
// rare that most seeds find none in their attempts, so it is not offered.
std::string levelOutOfReach(int rows, int cols, Level level);

// Why no puzzle of `level` needs rule `rule` (1..6, 0 for none), in Dutch:
// a level allows no rule above its hardest; empty when it can. For a rule
// in range the reason is ruleAboveLevel with %1 the level's name and %2 the
// rule's, a pattern marked for translation.
std::string neededRuleOutOfReach(Level level, int rule);
extern const char* const ruleAboveLevel;

GenerateResult generate(const GenerateOptions& opt);

// Takes givens away, in a random order of cells, from a uniquely solvable
// puzzle (givens = its solution will do) while the solution stays unique;
// what is left is minimal: no given can go. For the levels rules12,
// rules34, closedSets and contradiction a given only goes while the rules up
// to the level's hardest (2, 4, 5, 6) still solve the puzzle, so the result
// is minimal for that level, graded on boards of its own. With `symmetric`
// a given and the one opposite it go together, so symmetric givens stay so.
// The grading takes groups of up to `largestGroup` cells.
void reduceToMinimal(Puzzle& p, Random& rng, Level level = Level::any, bool symmetric = false,
                     int largestGroup = game_unit::smallGroups);

}  // namespace solver
