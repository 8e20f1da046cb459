// The cached solution of the givens and groups.
#include "puzzle_core/known_solution.h"

#include "model_load.h"
#include "solver.h"

namespace puzzle_core {

namespace {

// Past this many search nodes (some 50 ms) the count is left unknown: a
// board whose groups cannot be filled may otherwise take the solver an
// unbounded time to refute, and the window waits for it.
constexpr std::uint64_t solveNodeLimit = 50000;

// Fills the cache for `p`; unknown unless the groups are built and the
// solver finishes within its limit.
void workOut(SolutionCache& cache, const solver::Puzzle& p)
{
    cache.filled = true;
    cache.key = p;
    cache.count = SolutionCount::unknown;
    cache.digits.fill(0);
    if (!groupsBuilt(p))
        return;
    solver::SolveOptions options;
    options.cap = 2;
    options.nodeLimit = solveNodeLimit;
    const solver::SolveResult r = solver::solve(p, options);
    if (r.aborted)
        return;
    if (r.count == 0) {
        cache.count = SolutionCount::none;
    } else if (r.count == 1) {
        cache.count = SolutionCount::unique;
        for (int c = 0; c < p.cellCount(); ++c)
            cache.digits[c + 1] = r.solution[c];
    } else {
        cache.count = SolutionCount::several;
    }
}

// The cache, brought up to date with `board`.
const SolutionCache& current(SolutionCache& cache, const game_unit::Board& board)
{
    const solver::Puzzle p = solver::puzzleFromBoard(board);
    if (!cache.filled || !sameGivensAndGroups(p, cache.key))
        workOut(cache, p);
    return cache;
}

}  // namespace

bool groupsBuilt(const solver::Puzzle& p)
{
    for (int region : p.regions)
        if (region == 0)
            return false;
    return solver::shapeProblem(p).empty();
}

bool sameGivensAndGroups(const solver::Puzzle& a, const solver::Puzzle& b)
{
    return a.rows == b.rows && a.cols == b.cols && a.regions == b.regions && a.givens == b.givens;
}

SolutionCount solutionCount(SolutionCache& cache, const game_unit::Board& board)
{
    return current(cache, board).count;
}

const SolutionDigits* uniqueSolution(SolutionCache& cache, const game_unit::Board& board)
{
    const SolutionCache& c = current(cache, board);
    return c.count == SolutionCount::unique ? &c.digits : nullptr;
}

}  // namespace puzzle_core
