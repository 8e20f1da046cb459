// The setter's analysis of a puzzle's givens, built on repeated solves that
// exclude one digit of one cell.
#include "setter.h"

namespace solver {

namespace {

SolveOptions capped(const SolveOptions& budget, int cap) {
    SolveOptions opt = budget;
    opt.cap = cap;
    opt.randomOrder = nullptr;
    return opt;
}

// True when a solution exists whose cell `c` differs from `digit`; that
// solution goes to `other`. `aborted` is set when the budget ran out.
bool otherSolution(Solver& s, const std::vector<std::uint8_t>& givens, const SolveOptions& budget, int c,
                   std::uint8_t digit, std::vector<std::uint8_t>& other, bool& aborted) {
    const SolveResult r = s.solve(givens, capped(budget, 1), c, digit);
    aborted = aborted || r.aborted;
    if (r.count == 0) return false;
    other = r.solution;
    return true;
}

}  // namespace

SolutionCount countSolutions(const Puzzle& p, const SolveOptions& budget) {
    Solver s(p);
    const SolveResult r = s.solve(p.givens, capped(budget, 2));
    if (r.aborted) return SolutionCount::undecided;
    return r.count == 0 ? SolutionCount::none : r.count == 1 ? SolutionCount::one : SolutionCount::several;
}

SetterAnalysis analyse(const Puzzle& p, const SolveOptions& budget) {
    SetterAnalysis a;
    Solver s(p);
    const SolveResult r = s.solve(p.givens, capped(budget, 2));
    if (r.aborted) return a;
    const int n = p.cellCount();
    bool aborted = false;
    if (r.count == 0) {
        a.count = SolutionCount::none;
        return a;
    }
    a.first = r.solution;
    if (r.count == 1) {
        std::vector<std::uint8_t> givens = p.givens, other;
        for (int c = 0; c < n; ++c) {
            if (!givens[c]) continue;
            const std::uint8_t v = givens[c];
            givens[c] = 0;
            // The givens had one solution, so a second one without this
            // given must differ here.
            if (!otherSolution(s, givens, budget, c, v, other, aborted)) a.redundant.push_back(c);
            givens[c] = v;
        }
        a.count = aborted ? SolutionCount::undecided : SolutionCount::one;
        return a;
    }
    // Several: each solution found marks every cell where it differs from
    // the first as open; a cell no solution moves is agreed on.
    std::vector<bool> open(static_cast<std::size_t>(n), false);
    std::vector<std::uint8_t> other;
    for (int c = 0; c < n; ++c) {
        if (open[c] || p.givens[c]) continue;
        if (!otherSolution(s, p.givens, budget, c, a.first[c], other, aborted)) continue;
        if (a.second.empty()) a.second = other;
        for (int d = 0; d < n; ++d)
            if (other[d] != a.first[d]) open[d] = true;
    }
    a.agreed.assign(static_cast<std::size_t>(n), 0);
    for (int c = 0; c < n; ++c)
        if (!open[c]) a.agreed[c] = a.first[c];
    // One more given from the first solution in an open cell rules out at
    // least every solution that differs there; the first that leaves one
    // solution wins, else the first open cell.
    std::vector<std::uint8_t> givens = p.givens;
    for (int c = 0; c < n && !a.proposal.settles; ++c) {
        if (!open[c]) continue;
        givens[c] = a.first[c];
        const SolveResult left = s.solve(givens, capped(budget, 2));
        givens[c] = 0;
        aborted = aborted || left.aborted;
        if (a.proposal.cell < 0 || (!left.aborted && left.count == 1))
            a.proposal = {c, a.first[c], !left.aborted && left.count == 1};
    }
    a.count = aborted ? SolutionCount::undecided : SolutionCount::several;
    return a;
}

void minimizeGivens(Puzzle& p, bool symmetric) {
    Solver s(p);
    SolveOptions unique;
    unique.cap = 2;
    const int n = p.cellCount();
    for (int c = 0; c < n; ++c) {
        const int twin = symmetric ? n - 1 - c : c;
        if (twin < c || (!p.givens[c] && !p.givens[twin])) continue;
        const std::uint8_t a = p.givens[c], b = p.givens[twin];
        p.givens[c] = 0;
        p.givens[twin] = 0;
        if (s.solve(p.givens, unique).count != 1) {
            p.givens[c] = a;
            p.givens[twin] = b;
        }
    }
}

}  // namespace solver
