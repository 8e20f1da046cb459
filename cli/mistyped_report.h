// The lines `brokkel solve` adds for a puzzle without a solution: the
// suspect givens by row and column.
#pragma once

#include <string>

#include "mistyped_givens.h"
#include "puzzle.h"

namespace cli {

// Precondition: the puzzle passes shapeProblem and has no solution. One line
// per explanation found, in the language in use ("verdacht: de 4 in rij 2, kolom 3", pairs joined by
// "samen met"), or one line saying why none is named. `opt` bounds the
// search.
std::string suspectReport(const solver::Puzzle& p, const solver::SuspectOptions& opt = {});

}  // namespace cli
