// Exact solver: constraint propagation on candidate bit sets (naked and
// hidden singles, elimination in regions and among touching cells, a digit
// that a region can only place next to an outside cell leaves that cell, two
// cells that see each other and share the same two candidates strike them
// from every cell that sees both) with
// depth-first search on the cell with the fewest candidates. Counting up to a
// cap in the same run gives the uniqueness proof. A second search counts,
// for the setter, which digits the solutions hold in each cell.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "puzzle.h"
#include "random.h"

namespace solver {

struct SolveStats {
    std::uint64_t nodes = 0;  // search nodes whose propagation held
    std::chrono::nanoseconds time{0};
};

struct SolveOptions {
    int cap = 2;                     // stop counting at this many solutions
    std::uint64_t nodeLimit = 0;     // 0: no limit; else give up past it
    std::chrono::nanoseconds timeLimit{0};  // 0: no limit; else give up past it
    Random* randomOrder = nullptr;   // try digits in a random order (filling)
    // Among cells with the fewest candidates, branch on the one that most
    // open cells see rather than the first: far fewer nodes on boards with
    // many open cells, but another filling than the generator's seeds give.
    bool busiestFirst = false;
    // When set and true, the solve gives up as if a limit were hit.
    const std::atomic<bool>* cancel = nullptr;
};

struct SolveResult {
    int count = 0;                       // solutions found, at most the cap
    bool aborted = false;                // a limit was hit: count is a lower bound
    std::vector<std::uint8_t> solution;  // the first solution, empty if none
    // Only when aborted: the digits every solution has, as propagation from
    // the givens alone fixes them (0 where open).
    std::vector<std::uint8_t> known;
    SolveStats stats;
};

// For the setter's counting search: the solutions met, and per cell the
// digits they hold (bit d for digit d).
struct DigitCounts {
    std::vector<std::uint16_t> once;   // held by a solution met
    std::vector<std::uint16_t> twice;  // held by two or more
    std::unordered_set<std::string> met;

    // Counts a solution unless it was met before; true when it is new.
    bool add(const std::vector<std::uint8_t>& solution);
};

// The fixed part of a puzzle (size and regions), prepared once so that many
// sets of givens can be solved on it without new tables.
class Solver {
public:
    // Precondition: shapeProblem(p) is empty; only rows, cols and regions are
    // read. Internal callers may also mark cells with region id -1: such a
    // cell is no part of the puzzle (no digit, no neighbour), which lets the
    // generator ask whether the part of a board built so far can be filled.
    explicit Solver(const Puzzle& p);

    // Solves with the givens (0 = empty). A cell `exclude` >= 0 loses the
    // candidate `excludeDigit`: that asks whether a solution exists other than
    // one with that digit there.
    SolveResult solve(const std::vector<std::uint8_t>& givens, const SolveOptions& opt = {},
                      int exclude = -1, int excludeDigit = 0);

    // For the setter: which digits the solutions hold in each cell, counted
    // to `upTo` (1 or 2) into `counts`, beyond the solutions met before. The
    // result counts the new solutions met and holds the first of them. A
    // branch is left as soon as no solution in it can add a count up to
    // `upTo`, which costs far less than a solve a cell and digit; cap is not
    // used. Counted to 1, once is exact: digits outside it are held by no
    // solution, which a count to 2 after it takes as given. When aborted the
    // counts may be short. Precondition: counts has met a solution of the
    // givens; for `upTo` 2, a count to 1 of them ended.
    SolveResult countDigits(const std::vector<std::uint8_t>& givens, DigitCounts& counts, int upTo,
                            const SolveOptions& opt);

    // True when propagation alone, without search, fills every cell.
    bool solvesByPropagation(const std::vector<std::uint8_t>& givens);

    int regionCount() const { return static_cast<int>(regionFull_.size()); }

private:
    using Mask = std::uint16_t;


    SolveResult run(const std::vector<std::uint8_t>& givens, const SolveOptions& opt, int exclude, int excludeDigit,
                    void (Solver::*searchFrom)(int));
    bool setUp(const std::vector<std::uint8_t>& givens, int exclude, int excludeDigit);
    bool propagate(Mask* s);
    void search(int depth);
    void searchCounts(int depth);
    int fewestCandidates(const Mask* s) const;
    int busiestCell(const Mask* s, const std::vector<Mask>* skip) const;
    int uncountedCell(const Mask* s, bool& fixedUncounted) const;
    bool anyUncounted(const Mask* s) const;
    bool strikeRefuted(int depth);
    void readDigits(const Mask* s, std::vector<std::uint8_t>& out) const;
    void countSolution(const Mask* s);
    void branch(int depth, int cell, Mask digit);
    bool withinBudget();
    Mask* state(int depth);
    void markDirty(int region);
    void clearDirty();
    int strikeConfined(Mask* s, int region);
    int strikePairs(Mask* s, int cell);
    void narrowed(int cell, Mask nv);
    bool outOfBudget() const;
    std::vector<std::uint8_t> knownDigits(const Mask* s) const;

    int n_ = 0;
    std::vector<int> regionOf_;
    std::vector<std::uint8_t> hole_;
    std::vector<Mask> regionFull_;
    std::vector<int> regionStart_, regionCells_;  // cells of region r
    std::vector<int> peerStart_, peers_;          // region mates and touching cells
    std::vector<int> kingStart_, king_;           // touching cells of other regions
    std::vector<int> row_, col_;

    // Search scratch, kept between calls so that repeated solves allocate nothing.
    std::vector<Mask> stack_;
    std::vector<int> queue_;
    int qHead_ = 0, qTail_ = 0;
    std::vector<std::uint8_t> dirtyFlag_;
    std::vector<int> dirtyList_;
    int dirtyCount_ = 0;
    // Regions to look at for digits confined next to an outside cell.
    std::vector<std::uint8_t> pointFlag_;
    std::vector<int> pointList_;
    int pointCount_ = 0;
    // Cells come down to two candidates, to look at for pairs.
    std::vector<int> pairList_;
    int pairCount_ = 0;

    SolveOptions opt_;
    std::chrono::steady_clock::time_point deadline_;
    SolveResult* result_ = nullptr;
    DigitCounts* counts_ = nullptr;               // during countDigits
    const std::vector<Mask>* enough_ = nullptr;   // its digits counted far enough
    const std::vector<Mask>* allowed_ = nullptr;  // the only digits with a solution
    std::vector<std::uint8_t> found_;  // the digits of the solution just found
    bool stop_ = false;
};

// Convenience: one puzzle, one solve.
SolveResult solve(const Puzzle& p, const SolveOptions& opt = {});

}  // namespace solver
