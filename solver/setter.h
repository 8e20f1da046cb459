// What a puzzle setter needs to know of a set of givens: none, one or more
// solutions; with one, the givens that could go; with more, two solutions
// that differ, the digits every solution agrees on and one extra given that
// leaves fewer solutions (exactly one whenever a single given can); and a
// minimal set of givens that the hint ladder still finishes when it did.
// Each answer keeps to one budget for all its solves.
// Plain C++, any thread.
#pragma once

#include <cstdint>
#include <vector>

#include "grade.h"
#include "puzzle.h"
#include "solver.h"

namespace solver {

enum class SolutionCount { none, one, several, undecided };

struct ExtraGiven {
    int cell = -1;           // -1: none to propose
    std::uint8_t digit = 0;  // what some solution has there
    bool settles = false;    // the puzzle then has exactly one solution
};

struct SetterAnalysis {
    SolutionCount count = SolutionCount::undecided;
    std::vector<std::uint8_t> first;   // one: the solution; several: one of them
    std::vector<std::uint8_t> second;  // several: a solution differing from first
    // several: the digit of a cell that every solution has (givens
    // included), 0 where solutions differ.
    std::vector<std::uint8_t> agreed;
    std::vector<int> redundant;  // one: the cells of givens that could go
    ExtraGiven proposal;         // several
    std::uint64_t nodes = 0;     // search nodes of all its solves together
};

struct MinimizeOptions {
    // A given and the one opposite it (180 degrees about the centre) go
    // together; a given whose twin is not given first gets the twin's digit
    // from the one solution, so the result is symmetric.
    bool symmetric = false;
    // When the hint ladder finishes the givens to start from, a given goes
    // only while it still does, so the result keeps a level.
    bool keepLadder = true;
};

struct MinimizeResult {
    // The givens' count as they came; `one` when the puzzle is minimal now.
    SolutionCount count = SolutionCount::undecided;
    int mirrored = 0;  // givens added as twins from the solution
    // With count one: how the hint ladder ends on the givens to start from
    // (mirrored ones included) and on the result; solved, stuck, or
    // doesNotFit for puzzles outside the window's model.
    GradeOutcome ladderBefore = GradeOutcome::doesNotFit;
    GradeOutcome ladderAfter = GradeOutcome::doesNotFit;
    std::uint64_t nodes = 0;  // search nodes of all its solves together
};

// How many solutions the givens have, counting to two; undecided when
// `budget` ran out (cap is set here). A search slow to decide takes turns
// with the other branching order and asks the hint rules too, which see
// some contradictions (a closed set of three or four cells) at once where
// the search would try very many fillings.
SolutionCount countSolutions(const Puzzle& p, const SolveOptions& budget = {});

// The whole analysis within `budget` for all its solves together (cap is
// set here; the cancel flag is honoured); undecided when it ran out. After
// a first solution, one search finds the digits each cell can hold: a cell
// agrees when it can hold one alone. When the cells that differ form one
// part, a second one counts the solutions holding each of those digits up
// to two: a digit that one solution alone holds settles the puzzle as an
// extra given. Precondition: shapeProblem is empty.
SetterAnalysis analyse(const Puzzle& p, const SolveOptions& budget = {});

// Counts the solutions first; with exactly one, takes givens away in reading
// order while the solution stays unique (and, as `opt` asks, the ladder
// finishes the puzzle), so that none can go. `budget` bounds the count and
// every solve after it together, and its cancel flag and time limit are
// looked at before each grading too; when it runs out the count is
// undecided and p keeps its one solution (and the ladder's finish when
// kept) but maybe givens that could go, mirrored ones included.
// Precondition: shapeProblem is empty.
MinimizeResult minimizeGivens(Puzzle& p, const MinimizeOptions& opt, const SolveOptions& budget = {});

// Minimizing that only takes givens away: the ladder is kept, and
// with `symmetric` givens whose twin is not given stay without it (none is
// added), so the result is symmetric only where the givens were.
MinimizeResult minimizeGivens(Puzzle& p, bool symmetric, const SolveOptions& budget = {});

}  // namespace solver
