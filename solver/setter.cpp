// The setter's analysis of a puzzle's givens: a first solution, searches
// that count which digits the other solutions hold in each cell, solves
// without a given for the givens that could go, gradings that keep the hint
// ladder's finish while givens go, and one budget shared by all of them.
#include "setter.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <unordered_map>

#include "grade.h"

namespace solver {

namespace {

using Clock = std::chrono::steady_clock;

// The node cap of the first round of first solves; each round doubles it.
constexpr std::uint64_t firstRoundNodes = 1000;

// One solver and one budget for every solve of an answer: each solve gets
// what is left of the time and nodes, and none starts once a solve ran out.
class BudgetedSolver {
public:
    BudgetedSolver(const Puzzle& p, const SolveOptions& budget)
        : solver_(p), budget_(budget), deadline_(Clock::now() + budget.timeLimit) {}

    // `own` gives the cap, the branching order and a node limit of this
    // solve alone (0: none), which when reached leaves the budget for the
    // next solve.
    SolveResult solve(const std::vector<std::uint8_t>& givens, const SolveOptions& own, int exclude = -1,
                      int excludeDigit = 0) {
        SolveOptions opt;
        if (!next(opt)) return spentResult();
        opt.cap = own.cap;
        opt.busiestFirst = own.busiestFirst;
        const bool ownLimit = own.nodeLimit != 0 && (opt.nodeLimit == 0 || own.nodeLimit < opt.nodeLimit);
        if (ownLimit) opt.nodeLimit = own.nodeLimit;
        SolveResult r = solver_.solve(givens, opt, exclude, excludeDigit);
        charge(r, ownLimit ? own.nodeLimit : 0);
        return r;
    }

    SolveResult countDigits(const std::vector<std::uint8_t>& givens, DigitCounts& counts, int upTo) {
        SolveOptions opt;
        if (!next(opt)) return spentResult();
        SolveResult r = solver_.countDigits(givens, counts, upTo, opt);
        charge(r, 0);
        return r;
    }

    // False once the budget is spent, its time is up or cancel is set; for
    // work between solves that the solver does not watch.
    bool left() {
        if (budget_.cancel && budget_.cancel->load()) spent_ = true;
        SolveOptions opt;
        return next(opt);
    }

    bool spent() const { return spent_; }
    std::uint64_t nodes() const { return nodes_; }

private:
    // False when nothing is left; the cancel flag is read by the solve itself.
    bool next(SolveOptions& opt) {
        opt = {};
        opt.cancel = budget_.cancel;
        if (budget_.nodeLimit != 0) {
            if (nodes_ >= budget_.nodeLimit) spent_ = true;
            else opt.nodeLimit = budget_.nodeLimit - nodes_;
        }
        if (budget_.timeLimit.count() > 0) {
            const auto left = deadline_ - Clock::now();
            if (left.count() <= 0) spent_ = true;
            else opt.timeLimit = left;
        }
        return !spent_;
    }

    SolveResult spentResult() const {
        SolveResult r;
        r.aborted = true;
        return r;
    }

    // A solve stopped at its own limit has not spent the budget; the time
    // left is looked at before the next.
    void charge(const SolveResult& r, std::uint64_t ownLimit) {
        nodes_ += r.stats.nodes;
        if (r.aborted && (ownLimit == 0 || r.stats.nodes < ownLimit)) spent_ = true;
    }

    Solver solver_;
    SolveOptions budget_;
    Clock::time_point deadline_;
    std::uint64_t nodes_ = 0;
    bool spent_ = false;
};

// The options of every solve after the first: counting to `cap`, the
// busiest cell first, which suits boards with most cells settled.
SolveOptions counting(int cap) {
    SolveOptions opt;
    opt.cap = cap;
    opt.busiestFirst = true;
    return opt;
}

// The ladder on a puzzle with groups of any size the window can take, up
// to nine cells: the setter's answers hold for both genres alike.
GradeResult gradeAnyGroups(const Puzzle& p) { return grade(p, game_unit::largeGroups); }

// True when the hint rules end in a failed check: the givens contradict.
// Puzzles outside the window's model are not graded.
bool rulesRefute(const Puzzle& p) { return gradeAnyGroups(p).outcome == GradeOutcome::checkFailed; }

// The first solve of an answer, counting to `cap`; count 0 without abort
// when the rules refute the givens. Either branching order goes astray on
// some boards with few givens for very long where the other is quick, so
// they take turns with a node limit that doubles each round; after the
// first round the hint rules get a look too, as they see some
// contradictions (a closed set of three or four cells) at once that the
// search only meets by trying very many fillings.
SolveResult firstSolve(BudgetedSolver& s, const Puzzle& p, int cap) {
    SolveOptions own;
    own.cap = cap;
    for (own.nodeLimit = firstRoundNodes;; own.nodeLimit *= 2) {
        for (bool busiest : {false, true}) {
            own.busiestFirst = busiest;
            const SolveResult r = s.solve(p.givens, own);
            if (!r.aborted || s.spent()) return r;
        }
        if (own.nodeLimit == firstRoundNodes && rulesRefute(p)) return SolveResult{};
    }
}

SolutionCount countOf(const SolveResult& r) {
    if (r.aborted) return SolutionCount::undecided;
    return r.count == 0 ? SolutionCount::none : r.count == 1 ? SolutionCount::one : SolutionCount::several;
}

// The givens as they are in `givens` have one solution; this counts, to
// one, the others they have without the givens of cells a and b (b == a for
// one cell): none means those can go. Such another solution must differ in
// a or b. Aborted when the budget ran out.
SolveResult withoutGivens(BudgetedSolver& s, std::vector<std::uint8_t>& givens, int a, int b) {
    const std::uint8_t va = givens[a], vb = givens[b];
    givens[a] = givens[b] = 0;
    SolveResult r = a == b ? s.solve(givens, counting(1), a, va) : s.solve(givens, counting(2));
    givens[a] = va;
    givens[b] = vb;
    if (a != b && r.count > 0) --r.count;
    return r;
}

// The cells of the givens that could go, given that there is one solution;
// false when the budget ran out.
bool findRedundant(BudgetedSolver& s, const Puzzle& p, std::vector<int>& redundant) {
    std::vector<std::uint8_t> givens = p.givens;
    for (int c = 0; c < p.cellCount(); ++c) {
        if (!givens[c]) continue;
        const SolveResult r = withoutGivens(s, givens, c, c);
        if (r.aborted) return false;
        if (r.count == 0) redundant.push_back(c);
    }
    return true;
}

// How many parts the open cells fall into, two open cells that see each
// other (touching, or in one region) being in one part. A solution is the
// agreed digits with a filling of each part, and any filling of one part
// goes with any filling of another; a part has two at least. So with two
// parts or more no single given leaves one solution.
int openParts(const Puzzle& p, const std::vector<std::uint8_t>& open) {
    const int n = p.cellCount();
    std::unordered_map<int, std::vector<int>> openOfRegion;
    for (int c = 0; c < n; ++c)
        if (open[c]) openOfRegion[p.regions[c]].push_back(c);
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(n), 0);
    std::vector<int> todo;
    const auto reach = [&](int c) {
        if (open[c] && !seen[c]) {
            seen[c] = 1;
            todo.push_back(c);
        }
    };
    int parts = 0;
    for (int start = 0; start < n; ++start) {
        if (!open[start] || seen[start]) continue;
        ++parts;
        reach(start);
        while (!todo.empty()) {
            const int c = todo.back();
            todo.pop_back();
            const int row = c / p.cols, col = c % p.cols;
            for (int r = std::max(0, row - 1); r <= std::min(p.rows - 1, row + 1); ++r)
                for (int k = std::max(0, col - 1); k <= std::min(p.cols - 1, col + 1); ++k) reach(r * p.cols + k);
            for (int mate : openOfRegion[p.regions[c]]) reach(mate);
        }
    }
    return parts;
}

// The analysis without its node count. The digits each cell can hold come
// from a count to one; only when the open cells form one part can an extra
// given settle the puzzle, and a count to two finds it.
void analyseWith(BudgetedSolver& s, const Puzzle& p, SetterAnalysis& a) {
    const SolveResult r = firstSolve(s, p, 1);
    if (r.aborted) return;
    if (r.count == 0) {
        a.count = SolutionCount::none;
        return;
    }
    a.first = r.solution;
    DigitCounts counts;
    counts.add(a.first);
    const SolveResult others = s.countDigits(p.givens, counts, 1);
    if (others.aborted) return;
    if (others.count == 0) {
        if (findRedundant(s, p, a.redundant)) a.count = SolutionCount::one;
        return;
    }
    a.second = others.solution;
    const auto n = static_cast<std::size_t>(p.cellCount());
    a.agreed.assign(n, 0);
    std::vector<std::uint8_t> open(n, 0);
    for (std::size_t c = 0; c < n; ++c) {
        open[c] = !std::has_single_bit(counts.once[c]);
        if (!open[c]) a.agreed[c] = a.first[c];
    }
    if (openParts(p, open) == 1) {
        if (s.countDigits(p.givens, counts, 2).aborted) return;
        for (std::size_t c = 0; c < n && a.proposal.cell < 0; ++c) {
            // A digit one solution holds there leaves just that one.
            if (const unsigned single = counts.once[c] & ~counts.twice[c])
                a.proposal = {static_cast<int>(c), static_cast<std::uint8_t>(std::countr_zero(single)), true};
        }
    }
    // Without a settling given, the first open cell with the first
    // solution's digit still rules out every solution differing there.
    if (a.proposal.cell < 0) {
        const int c = static_cast<int>(std::find(open.begin(), open.end(), 1) - open.begin());
        a.proposal = {c, a.first[c], false};
    }
    a.count = SolutionCount::several;
}

// Gives each given whose twin (180 degrees about the centre) is not given
// the twin's digit in `solution`; how many were added. Precondition:
// `solution` is the givens' one solution.
int mirrorGivens(std::vector<std::uint8_t>& givens, const std::vector<std::uint8_t>& solution) {
    const int n = static_cast<int>(givens.size());
    int added = 0;
    for (int c = 0; c < n; ++c) {
        const int twin = n - 1 - c;
        if (givens[c] && !givens[twin]) {
            givens[twin] = solution[twin];
            ++added;
        }
    }
    return added;
}

// Takes the givens of cells a and b (b == a for one) away when the ladder
// still finishes p without them. A board the rules fill has one solution,
// as they only make sound deductions.
void takeAwayIfLadderFinishes(Puzzle& p, int a, int b) {
    const std::uint8_t va = p.givens[a], vb = p.givens[b];
    p.givens[a] = p.givens[b] = 0;
    if (gradeAnyGroups(p).outcome == GradeOutcome::solved) return;
    p.givens[a] = va;
    p.givens[b] = vb;
}

// minimizeGivens, with `mirror` telling whether symmetric givens may first
// be completed from the solution. The search rules a pair out quickly where
// grading costs milliseconds, so only pairs that keep the solution unique
// are graded.
MinimizeResult minimize(Puzzle& p, const MinimizeOptions& opt, bool mirror, const SolveOptions& budget) {
    BudgetedSolver s(p, budget);
    MinimizeResult m;
    const SolveResult first = firstSolve(s, p, 2);
    m.count = countOf(first);
    if (m.count == SolutionCount::one && !s.left()) m.count = SolutionCount::undecided;
    if (m.count != SolutionCount::one) {
        m.nodes = s.nodes();
        return m;
    }
    if (opt.symmetric && mirror) m.mirrored = mirrorGivens(p.givens, first.solution);
    m.ladderBefore = gradeAnyGroups(p).outcome;
    const bool keepLadder = opt.keepLadder && m.ladderBefore == GradeOutcome::solved;
    const int n = p.cellCount();
    for (int c = 0; c < n && m.count == SolutionCount::one; ++c) {
        const int twin = opt.symmetric ? n - 1 - c : c;
        if (twin < c || (!p.givens[c] && !p.givens[twin])) continue;
        const SolveResult r = withoutGivens(s, p.givens, c, twin);
        if (r.aborted) m.count = SolutionCount::undecided;
        else if (r.count != 0) continue;
        else if (!keepLadder) p.givens[c] = p.givens[twin] = 0;
        else if (!s.left()) m.count = SolutionCount::undecided;
        else takeAwayIfLadderFinishes(p, c, twin);
    }
    if (keepLadder) m.ladderAfter = GradeOutcome::solved;
    else if (m.count == SolutionCount::one) m.ladderAfter = gradeAnyGroups(p).outcome;
    m.nodes = s.nodes();
    return m;
}

}  // namespace

SolutionCount countSolutions(const Puzzle& p, const SolveOptions& budget) {
    BudgetedSolver s(p, budget);
    return countOf(firstSolve(s, p, 2));
}

SetterAnalysis analyse(const Puzzle& p, const SolveOptions& budget) {
    SetterAnalysis a;
    BudgetedSolver s(p, budget);
    analyseWith(s, p, a);
    a.nodes = s.nodes();
    return a;
}

MinimizeResult minimizeGivens(Puzzle& p, const MinimizeOptions& opt, const SolveOptions& budget) {
    return minimize(p, opt, opt.symmetric, budget);
}

MinimizeResult minimizeGivens(Puzzle& p, bool symmetric, const SolveOptions& budget) {
    MinimizeOptions opt;
    opt.symmetric = symmetric;
    return minimize(p, opt, false, budget);
}

}  // namespace solver
