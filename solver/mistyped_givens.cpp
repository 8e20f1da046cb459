#include "mistyped_givens.h"

#include <algorithm>
#include <utility>

#include "solver.h"

namespace solver {

namespace {

using Clock = std::chrono::steady_clock;

// Solves on one prepared board, each time with some givens left out, and
// keeps to the budget between solves.
class Trial {
public:
    Trial(const Puzzle& p, const SuspectOptions& opt, SuspectResult& result)
        : solver_(p), givens_(p.givens), opt_(opt), result_(result), deadline_(Clock::now() + opt.budget) {}

    // True when the givens without cell a (and b, unless -1) have a
    // solution. A solve cut off by the node limit counts as none.
    bool solvableWithout(int a, int b = -1) {
        const std::uint8_t keptA = std::exchange(givens_[a], 0);
        const std::uint8_t keptB = b >= 0 ? std::exchange(givens_[b], 0) : 0;
        const SolveResult r = solver_.solve(givens_, options());
        givens_[a] = keptA;
        if (b >= 0) givens_[b] = keptB;
        ++result_.solves;
        return r.count > 0;
    }

    // False once the budget is spent, and notes that in the result.
    bool timeLeft() {
        if (Clock::now() < deadline_) return true;
        result_.budgetSpent = true;
        return false;
    }

    // An empty board cut off by the node limit is taken as fillable, so
    // that the givens are still searched.
    bool emptyBoardSolvable() {
        const std::vector<std::uint8_t> none(givens_.size(), 0);
        ++result_.solves;
        const SolveResult r = solver_.solve(none, options());
        return r.count > 0 || r.aborted;
    }

private:
    // One solution is enough to acquit a set of givens.
    SolveOptions options() const {
        SolveOptions so;
        so.cap = 1;
        so.nodeLimit = opt_.nodeLimit;
        return so;
    }

    Solver solver_;
    std::vector<std::uint8_t> givens_;
    const SuspectOptions& opt_;
    SuspectResult& result_;
    Clock::time_point deadline_;
};

}  // namespace

SuspectResult findSuspects(const Puzzle& p, const SuspectOptions& opt) {
    SuspectResult result;
    Trial trial(p, opt, result);
    if (!trial.emptyBoardSolvable()) {
        result.verdict = SuspectVerdict::regionsBlocked;
        return result;
    }
    std::vector<int> given;
    for (int c = 0; c < p.cellCount(); ++c)
        if (p.givens[c]) given.push_back(c);
    for (int a : given) {
        if (!trial.timeLeft()) break;
        if (trial.solvableWithout(a)) result.sets.push_back({a});
    }
    if (result.sets.empty() && !result.budgetSpent) {
        for (std::size_t i = 0; i < given.size() && !result.budgetSpent; ++i)
            for (std::size_t j = i + 1; j < given.size(); ++j) {
                if (!trial.timeLeft()) break;
                if (trial.solvableWithout(given[i], given[j])) result.sets.push_back({given[i], given[j]});
            }
    }
    for (const auto& set : result.sets) result.cells.insert(result.cells.end(), set.begin(), set.end());
    std::sort(result.cells.begin(), result.cells.end());
    result.cells.erase(std::unique(result.cells.begin(), result.cells.end()), result.cells.end());
    result.verdict = result.sets.empty() ? SuspectVerdict::notFound : SuspectVerdict::found;
    return result;
}

}  // namespace solver
