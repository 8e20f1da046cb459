#include "generate.h"

#include <algorithm>
#include <vector>

#include "game_unit/game_unit.h"
#include "translations/marker.h"
#include "level_names.h"
#include "model_load.h"
#include "solver.h"

namespace solver {

namespace {

constexpr int maxGroupCells = game_unit::maxMembers;
constexpr int maxGroups = game_unit::maxGroups;

// How often each size of group is aimed at, out of their sum up to the
// largest group allowed: mostly five cells in the design's genre; in the
// larger one mostly six and seven, as in published puzzles, and every size
// up to nine now and then.
constexpr int smallWeights[maxGroupCells + 1] = {0, 1, 1, 2, 5, 12};
constexpr int largeWeights[maxGroupCells + 1] = {0, 1, 1, 1, 2, 4, 5, 4, 2, 1};

// Most random partitions of a larger board admit no filling at all (every
// 2 x 2 square needs four different digits, so half the cells need digits
// of 3 and up, and the groups must fit together closely). So the partition
// is drawn row by row: groups start at the free cells of a row in reading
// order and grow at random into free cells, to the sizes weighted above; once a
// row is covered, the solver checks that the groups drawn so far can still
// be filled (free cells left out), and a row that cannot is drawn again,
// stepping back a row when it keeps failing.
class Layout {
public:
    Layout(int rows, int cols, int largestGroup, Random& rng)
        : rows_(rows), cols_(cols), n_(rows * cols), rng_(rng) {
        const int largest = game_unit::groupLimit(largestGroup);
        const int* weights = largest <= game_unit::smallGroups ? smallWeights : largeWeights;
        for (int size = 1; size <= largest; ++size) {
            weight_[size] = weights[size];
            weightSum_ += weights[size];
        }
    }

    // False when the budget of row draws runs out first.
    bool draw(int budget) {
        region_.assign(n_, 0);
        groups_ = 0;
        std::vector<int> groupsBefore(rows_ + 1, 0), failures(rows_, 0);
        int r = 0;
        while (r < rows_) {
            if (budget-- <= 0) return false;
            groupsBefore[r] = groups_;
            if (drawRow(r) && fillable()) {
                ++r;
                continue;
            }
            undoTo(groupsBefore[r]);
            // A row that keeps failing is usually doomed by the rows above
            // it; near the bottom edge, where groups have little room, by
            // several of them.
            if (++failures[r] >= 3 && r > 0) {
                failures[r] = 0;
                r = std::max(0, r - (r >= rows_ - 2 ? 3 : 1));
                undoTo(groupsBefore[r]);
            }
        }
        return groups_ <= maxGroups;
    }

    const std::vector<int>& regions() const { return region_; }

private:
    // Starts a group at every free cell of row r, in reading order.
    bool drawRow(int r) {
        for (int c = r * cols_; c < (r + 1) * cols_; ++c) {
            if (region_[c]) continue;
            if (groups_ >= maxGroups) return false;
            int pick = static_cast<int>(rng_.below(static_cast<std::uint32_t>(weightSum_))), target = 1;
            while (pick >= weight_[target]) pick -= weight_[target++];
            const int id = ++groups_;
            region_[c] = id;
            int members[maxGroupCells] = {c}, size = 1;
            while (size < target) {
                int frontier[4 * maxGroupCells], k = 0;
                for (int i = 0; i < size; ++i) {
                    const int a = members[i], ar = a / cols_, ac = a % cols_;
                    const int next[4] = {ac > 0 ? a - 1 : -1, ac + 1 < cols_ ? a + 1 : -1, ar > 0 ? a - cols_ : -1,
                                         ar + 1 < rows_ ? a + cols_ : -1};
                    for (int b : next)
                        if (b >= 0 && !region_[b] && b / cols_ <= r + reach_) frontier[k++] = b;
                }
                if (k == 0) break;
                const int b = frontier[rng_.below(static_cast<std::uint32_t>(k))];
                region_[b] = id;
                members[size++] = b;
            }
        }
        return true;
    }

    void undoTo(int groups) {
        for (int& g : region_)
            if (g > groups) g = 0;
        groups_ = groups;
    }

    // Whether the groups drawn so far have a filling, free cells left out.
    bool fillable() {
        Puzzle p;
        p.rows = rows_;
        p.cols = cols_;
        p.regions.resize(n_);
        for (int c = 0; c < n_; ++c) p.regions[c] = region_[c] ? region_[c] : -1;
        p.givens.assign(n_, 0);
        Solver s(p);
        SolveOptions opt;
        opt.cap = 1;
        opt.nodeLimit = 500;
        return s.solve(p.givens, opt).count == 1;
    }

    int rows_, cols_, n_;
    int weight_[maxGroupCells + 1] = {}, weightSum_ = 0;
    Random& rng_;
    std::vector<int> region_;
    int groups_ = 0;
    static constexpr int reach_ = 2;  // rows below the current one a group may reach
};

// The hardest rule a level allows while givens are taken away; 0 for the
// levels that are reduced by uniqueness alone.
int hardestRuleOf(Level level) {
    switch (level) {
    case Level::rules12: return 2;
    case Level::rules34: return 4;
    case Level::closedSets: return 5;
    case Level::contradiction: return ruleCount;
    default: return 0;
    }
}

}  // namespace

void reduceToMinimal(Puzzle& p, Random& rng, Level level, bool symmetric, int largestGroup) {
    Solver s(p);
    const int n = p.cellCount();
    std::vector<int> order(n);
    for (int c = 0; c < n; ++c) order[c] = c;
    rng.shuffle(order.begin(), order.end());
    SolveOptions existence;
    existence.cap = 1;
    SolveOptions unique;
    unique.cap = 2;
    const int lastRule = hardestRuleOf(level);
    std::vector<bool> tried(n, false);
    for (int c : order) {
        const int twin = symmetric ? n - 1 - c : c;
        const std::uint8_t v = p.givens[c], w = p.givens[twin];
        if (tried[c] || (!v && !w)) continue;
        tried[c] = tried[twin] = true;
        p.givens[c] = 0;
        p.givens[twin] = 0;
        bool keeps;
        if (lastRule != 0) {
            // The rules only make sound deductions, so a board they fill has
            // one solution: no separate uniqueness test is needed.
            const GradeResult g = grade(p, largestGroup);
            keeps = g.outcome == GradeOutcome::solved && g.hardestRule <= lastRule;
        } else if (s.solvesByPropagation(p.givens)) {
            keeps = true;
        } else if (twin == c) {
            // Any second solution of the smaller set must differ here, since
            // the larger set had only one; so ask for one without v in c.
            keeps = s.solve(p.givens, existence, c, v).count == 0;
        } else {
            keeps = s.solve(p.givens, unique).count == 1;
        }
        if (!keeps) {
            p.givens[c] = v;
            p.givens[twin] = w;
        }
    }
}

namespace {

const char* const tooRareOnSmallBoards =
    QT_TRANSLATE_NOOP("brokkel", "zeer moeilijk komt op 4 x 4 bijna nooit voor: kies een groter bord");
const char* const unknownRule = QT_TRANSLATE_NOOP("brokkel", "onbekende techniek");

// Marks `res` as not made for `reason`.
GenerateResult& refused(GenerateResult& res, texts::MarkedText reason) {
    res.reason = std::move(reason);
    return res;
}

}  // namespace

std::string levelOutOfReach(int rows, int cols, Level level) {
    if (level == Level::contradiction && rows * cols <= 16) return tooRareOnSmallBoards;
    return {};
}

const char* const ruleAboveLevel = QT_TRANSLATE_NOOP("brokkel", "%1 vraagt geen %2: kies een hoger niveau");

std::string neededRuleOutOfReach(Level level, int rule) {
    const int hardest = hardestRuleOf(level);
    if (rule < 0 || rule > ruleCount) return unknownRule;
    if (rule == 0 || hardest == 0 || rule <= hardest) return {};
    std::string why = ruleAboveLevel;
    why.replace(why.find("%2"), 2, ruleName(rule));
    return why.replace(why.find("%1"), 2, levelName(level));
}

GenerateResult generate(const GenerateOptions& opt) {
    GenerateResult res;
    if (opt.rows < game_unit::minSide || opt.cols < game_unit::minSide || opt.rows > game_unit::maxSide ||
        opt.cols > game_unit::maxSide) {
        return refused(res, sideProblem(opt.rows, opt.cols));
    }
    if (!levelOutOfReach(opt.rows, opt.cols, opt.level).empty()) return refused(res, {tooRareOnSmallBoards});
    if (!neededRuleOutOfReach(opt.level, opt.neededRule).empty()) {
        if (opt.neededRule < 0 || opt.neededRule > ruleCount) return refused(res, {unknownRule});
        return refused(res, {ruleAboveLevel, {}, {{levelName(opt.level)}, {ruleName(opt.neededRule)}}});
    }
    Random rng(opt.seed);
    SolveOptions fill;
    fill.cap = 1;
    fill.randomOrder = &rng;
    // A random digit order can wander long before it meets a filling that a
    // plain order finds at once; such a layout is dropped.
    fill.nodeLimit = 5000;
    const bool graded = opt.level != Level::any || opt.neededRule != 0;
    const int attempts = graded ? std::max(1, opt.maxAttempts) : 1;
    Layout layout(opt.rows, opt.cols, opt.largestGroup, rng);
    for (int tries = 0; tries < 1000 && res.attempts < attempts; ++tries) {
        if (opt.cancel != nullptr && opt.cancel->load()) {
            res.cancelled = true;
            return refused(res, QT_TRANSLATE_NOOP("brokkel", "afgebroken"));
        }
        if (!layout.draw(20 * opt.rows)) continue;
        Puzzle p;
        p.rows = opt.rows;
        p.cols = opt.cols;
        p.regions = layout.regions();
        p.givens.assign(p.cellCount(), 0);
        Solver s(p);
        const SolveResult filled = s.solve(p.givens, fill);
        if (filled.count == 0) continue;
        p.solution = filled.solution;
        p.givens = filled.solution;
        reduceToMinimal(p, rng, opt.level, opt.symmetric, opt.largestGroup);
        ++res.attempts;
        if (graded) {
            res.grade = grade(p, opt.largestGroup);
            if (!fitsLevel(res.grade, opt.level) || (opt.neededRule != 0 && res.grade.perRule[opt.neededRule] == 0))
                continue;
        }
        res.ok = true;
        res.puzzle = std::move(p);
        return res;
    }
    if (!graded) return refused(res, QT_TRANSLATE_NOOP("brokkel", "geen indeling in groepen gevonden"));
    return refused(res, {QT_TRANSLATE_NOOP("brokkel", "geen puzzel van dat niveau in %1"),
                         {},
                         {texts::counted(static_cast<unsigned long long>(attempts), QT_TRANSLATE_NOOP("brokkel", "poging"),
                                         QT_TRANSLATE_NOOP("brokkel", "pogingen"))}});
}

}  // namespace solver
