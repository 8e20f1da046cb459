// The last resort of the hint button, from the exact solver.
#include "Unit1/hint_solution.h"

#include <vector>

#include "model_load.h"
#include "solver.h"

namespace unit1 {

using game_unit::byte;
using game_unit::cells;

namespace {

// The one solution of the digits now on the board, givens and played alike,
// cell by cell from cell 1; empty when there is none or more than one.
std::vector<std::uint8_t> currentSolution()
{
    solver::Puzzle p = solver::puzzleFromModel();
    for (int c = 1; c <= p.cellCount(); ++c)
        p.givens[c - 1] = cells[c].digit;
    if (!solver::shapeProblem(p).empty())
        return {};
    const solver::SolveResult r = solver::solve(p);
    return r.count == 1 ? r.solution : std::vector<std::uint8_t>{};
}

}  // namespace

bool findSolutionDigit(game_unit::TDigitHint& hint)
{
    const std::vector<std::uint8_t> solution = currentSolution();
    const int n = static_cast<int>(solution.size());
    for (int c = 1; c <= n; ++c) {
        const byte digit = solution[c - 1];
        if (cells[c].digit == 0 && digit >= 1 && digit <= 5 && (cells[c].options & (1u << digit)) != 0) {
            hint = {static_cast<byte>(c), digit};
            return true;
        }
    }
    return false;
}

}  // namespace unit1
