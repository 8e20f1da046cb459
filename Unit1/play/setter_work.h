// The searches of the setter's commands, off the window's thread: one at a
// time, for the givens shown. A new one, a change of the givens or leaving
// digits mode stops the one running, whose answer is then dropped. While
// one runs the window takes input as ever; the message line says it is
// working and the pointer shows it busy.
#pragma once

#include "solver/puzzle.h"
#include "solver/setter.h"
#include "solver/solver.h"

#include <chrono>
#include <functional>

namespace unit1 {

class TForm1;

// A whole command's search gives up past this and answers "onbeslist". An
// open 15 x 15 layout takes a few seconds at worst; the window stays
// responsive meanwhile and any change stops the search, so the budget may
// be generous.
constexpr std::chrono::seconds setterBudget{30};

// What a search found: the analysis, or for minimal givens the givens left
// and what minimizing said.
struct SetterOutcome {
    solver::SetterAnalysis analysis;
    solver::Puzzle minimal;
    solver::MinimizeResult minimized;
};

// The search on the worker, within `budget` (its time and cancel flag).
using SetterSearch = std::function<SetterOutcome(const solver::Puzzle& givens, const solver::SolveOptions& budget)>;
// What the window does with the outcome, on its own thread; the givens are
// still those searched.
using SetterAnswer = std::function<void(TForm1& form, const solver::Puzzle& givens, const SetterOutcome& outcome)>;

// Stops a search running, then starts `search` on `givens`.
void runSetterSearch(TForm1& form, const solver::Puzzle& givens, SetterSearch search, SetterAnswer answer);
// Stops the search running when the mode or the givens and groups differ
// from those it works on; cheap, so it may be called after every action.
void endStaleSetterSearch(TForm1& form);
// True while a search runs.
bool setterSearchRunning(const TForm1& form);

}  // namespace unit1
