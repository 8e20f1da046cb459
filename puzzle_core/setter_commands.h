// The setter's commands on the open puzzle in digits mode, around the
// searches the window runs on a worker: the givens they search, and what
// each answer shows (where two solutions differ, the given that settles
// it, the givens that could go) or changes (the proposal placed, minimal
// givens). Views over the board come and go here, and so does the
// setter's status of the givens.
#pragma once

#include "puzzle_core/changes.h"
#include "puzzle_core/setter_view.h"

#include "solver/puzzle.h"
#include "solver/setter.h"

#include <QString>

#include <optional>

namespace puzzle_core {

struct PuzzleCore;

// The givens a setter's command searches, when it can work on them (digits
// mode, groups built); the circles go first. Otherwise nothing, and the
// message says why.
struct SetterGivens {
    std::optional<solver::Puzzle> givens;
    Changes changes;
};
SetterGivens setterGivens(PuzzleCore& puzzle);

// The answers to the analysis of `givens`, the givens the search worked on.
// Each shows its view and says what it shows, or says what the count
// means instead (none names the suspect givens as the check does).
Changes showDifference(PuzzleCore& puzzle, const solver::Puzzle& givens, const solver::SetterAnalysis& a);
Changes showProposal(PuzzleCore& puzzle, const solver::Puzzle& givens, const solver::SetterAnalysis& a);
Changes showRemovable(PuzzleCore& puzzle, const solver::Puzzle& givens, const solver::SetterAnalysis& a);

// Makes `minimal` the givens when minimizing found one solution: one step
// of the history, with the count of givens taken away, those added for the
// symmetry and a word when the hints did not finish the puzzle before.
Changes takeMinimal(PuzzleCore& puzzle, const solver::Puzzle& minimal, const solver::MinimizeResult& result);

// Places the given of the proposal shown and checks as a typed given does;
// nothing when no proposal is shown.
std::optional<Changes> placeProposal(PuzzleCore& puzzle);

// Shows `view` over the board of the givens, groups and mode shown now.
Changes showView(PuzzleCore& puzzle, SetterView view);
// Ends any view; nothing when none is shown.
Changes endView(PuzzleCore& puzzle);
// Ends the view once the givens, groups or mode it was made for changed.
Changes endStaleView(PuzzleCore& puzzle);

// The setter's status of the givens, shown in the caption; empty for none.
Changes setStatus(PuzzleCore& puzzle, const QString& status);

}  // namespace puzzle_core
