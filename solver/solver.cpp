#include "solver.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <unordered_map>
#include <unordered_set>

#include "translations/marker.h"

namespace solver {

namespace {

constexpr std::uint16_t fixedBit = 0x8000;  // digit placed and struck from its peers
constexpr std::uint16_t digitBits = 0x03FE;

bool single(std::uint16_t m) { return (m & (m - 1)) == 0; }
// Exactly two bits set, without a population count instruction.
bool twoBits(std::uint16_t m) {
    const std::uint16_t rest = m & (m - 1);
    return rest != 0 && single(rest);
}

}  // namespace

texts::MarkedText sizeMessage() {
    return {QT_TRANSLATE_NOOP("brokkel", "het bord moet 1..%1 rijen en kolommen hebben"), {std::to_string(maxSide)}};
}

texts::MarkedText splitRegionMessage(int region) {
    return {QT_TRANSLATE_NOOP("brokkel", "groep %1 hangt niet aaneen"), {std::to_string(region)}};
}

texts::MarkedText largeRegionMessage(int region) {
    return {QT_TRANSLATE_NOOP("brokkel", "groep %1 heeft meer dan %2 cellen"),
            {std::to_string(region), std::to_string(maxRegionCells)}};
}

texts::MarkedText cellsText(int cells) {
    return texts::counted(static_cast<unsigned long long>(cells), QT_TRANSLATE_NOOP("brokkel", "cel"),
                          QT_TRANSLATE_NOOP("brokkel", "cellen"));
}

int splitRegionCell(const Puzzle& p) {
    const int n = p.cellCount();
    std::vector<std::uint8_t> seen(n, 0);
    std::unordered_set<int> started;  // regions whose first cell was met
    std::vector<int> todo;
    for (int c = 0; c < n; ++c) {
        const int id = p.regions[c];
        if (!started.insert(id).second) {
            if (!seen[c]) return c;  // the region's first cell did not reach this one
            continue;
        }
        todo.assign(1, c);
        seen[c] = 1;
        while (!todo.empty()) {
            const int a = todo.back();
            todo.pop_back();
            const int r = a / p.cols, k = a % p.cols;
            const int next[4] = {k > 0 ? a - 1 : -1, k + 1 < p.cols ? a + 1 : -1, r > 0 ? a - p.cols : -1,
                                 r + 1 < p.rows ? a + p.cols : -1};
            for (int b : next)
                if (b >= 0 && !seen[b] && p.regions[b] == id) {
                    seen[b] = 1;
                    todo.push_back(b);
                }
        }
    }
    return -1;
}

texts::MarkedText shapeText(const Puzzle& p) {
    if (p.rows < 1 || p.cols < 1 || p.rows > maxSide || p.cols > maxSide) return sizeMessage();
    const auto n = static_cast<std::size_t>(p.cellCount());
    if (p.givens.size() != n || p.regions.size() != n)
        return {QT_TRANSLATE_NOOP("brokkel", "de tabellen passen niet bij de bordgrootte")};
    if (!p.solution.empty() && p.solution.size() != n)
        return {QT_TRANSLATE_NOOP("brokkel", "de oplossing past niet bij de bordgrootte")};
    std::unordered_map<int, int> size;
    for (int id : p.regions) {
        if (id < 0) return {QT_TRANSLATE_NOOP("brokkel", "negatief groepsnummer")};
        if (++size[id] > maxRegionCells) return largeRegionMessage(id);
    }
    for (std::size_t c = 0; c < n; ++c)
        if (p.givens[c] > size[p.regions[c]])
            return {QT_TRANSLATE_NOOP("brokkel", "cijfer %1 in een groep van %2"), {std::to_string(p.givens[c])},
                    {cellsText(size[p.regions[c]])}};
    if (const int c = splitRegionCell(p); c >= 0) return splitRegionMessage(p.regions[c]);
    return {};
}

std::string shapeProblem(const Puzzle& p) { return texts::dutch(shapeText(p)); }

Solver::Solver(const Puzzle& p) : n_(p.cellCount()) {
    regionOf_.resize(n_);
    // Region ids are usually small numbers: a table then maps them, and a
    // hash map only for scattered ids.
    int maxId = 0;
    for (int c = 0; c < n_; ++c) maxId = std::max(maxId, p.regions[c]);
    const bool dense = maxId <= 4 * n_ + 16;
    std::vector<int> table(dense ? maxId + 1 : 0, -1);
    std::unordered_map<int, int> index;
    std::vector<int> count;
    auto newRegion = [&count] {
        count.push_back(0);
        return static_cast<int>(count.size()) - 1;
    };
    hole_.assign(n_, 0);
    for (int c = 0; c < n_; ++c) {
        const int id = p.regions[c];
        int g;
        if (id < 0) {
            // A cell left out gets a region of its own with no digits at all.
            hole_[c] = 1;
            g = newRegion();
        } else if (dense) {
            if (table[id] < 0) table[id] = newRegion();
            g = table[id];
        } else {
            auto it = index.find(id);
            if (it == index.end()) it = index.emplace(id, newRegion()).first;
            g = it->second;
        }
        regionOf_[c] = g;
        ++count[g];
    }
    const int r = static_cast<int>(count.size());
    regionStart_.assign(r + 1, 0);
    for (int g = 0; g < r; ++g) regionStart_[g + 1] = regionStart_[g] + count[g];
    regionCells_.resize(n_);
    std::vector<int> fill(regionStart_.begin(), regionStart_.end() - 1);
    for (int c = 0; c < n_; ++c) regionCells_[fill[regionOf_[c]]++] = c;
    regionFull_.resize(r);
    for (int g = 0; g < r; ++g) regionFull_[g] = static_cast<Mask>(((1u << count[g]) - 1) << 1);
    for (int c = 0; c < n_; ++c)
        if (hole_[c]) regionFull_[regionOf_[c]] = 0;

    peerStart_.assign(n_ + 1, 0);
    kingStart_.assign(n_ + 1, 0);
    row_.resize(n_);
    col_.resize(n_);
    std::vector<int> mine;
    for (int c = 0; c < n_; ++c) {
        mine.clear();
        const int g = regionOf_[c];
        if (hole_[c]) {
            peerStart_[c + 1] = static_cast<int>(peers_.size());
            kingStart_[c + 1] = static_cast<int>(king_.size());
            row_[c] = c / p.cols;
            col_[c] = c % p.cols;
            continue;
        }
        for (int i = regionStart_[g]; i < regionStart_[g + 1]; ++i)
            if (regionCells_[i] != c) mine.push_back(regionCells_[i]);
        const int row = c / p.cols, col = c % p.cols;
        for (int dr = -1; dr <= 1; ++dr)
            for (int dc = -1; dc <= 1; ++dc) {
                const int rr = row + dr, cc = col + dc;
                if ((dr == 0 && dc == 0) || rr < 0 || cc < 0 || rr >= p.rows || cc >= p.cols) continue;
                const int m = rr * p.cols + cc;
                if (hole_[m]) continue;
                if (regionOf_[m] != g) {
                    mine.push_back(m);
                    king_.push_back(m);
                }
            }
        row_[c] = row;
        col_[c] = col;
        kingStart_[c + 1] = static_cast<int>(king_.size());
        peers_.insert(peers_.end(), mine.begin(), mine.end());
        peerStart_[c + 1] = static_cast<int>(peers_.size());
    }
    queue_.resize(n_ + 1);
    dirtyFlag_.assign(r, 0);
    dirtyList_.resize(r);
    pointFlag_.assign(r, 0);
    pointList_.resize(r);
    pairList_.resize(n_);
}

Solver::Mask* Solver::state(int depth) {
    const std::size_t need = static_cast<std::size_t>(depth + 1) * n_;
    if (stack_.size() < need) stack_.resize(std::max(need, stack_.size() * 2));
    return stack_.data() + static_cast<std::size_t>(depth) * n_;
}

void Solver::markDirty(int region) {
    if (!dirtyFlag_[region]) {
        dirtyFlag_[region] = 1;
        dirtyList_[dirtyCount_++] = region;
    }
    if (!pointFlag_[region]) {
        pointFlag_[region] = 1;
        pointList_[pointCount_++] = region;
    }
}

void Solver::clearDirty() {
    for (int i = 0; i < dirtyCount_; ++i) dirtyFlag_[dirtyList_[i]] = 0;
    dirtyCount_ = 0;
    for (int i = 0; i < pointCount_; ++i) pointFlag_[pointList_[i]] = 0;
    pointCount_ = 0;
    pairCount_ = 0;
}

// Cell c was narrowed to nv (not empty): a single is queued, a cell left
// with two candidates is looked at for pairs, and its region again. A cell
// only loses candidates within one propagation, so it comes down to two at
// most once and the pair list never holds it twice.
inline void Solver::narrowed(int c, Mask nv) {
    if (single(nv)) queue_[qTail_++] = c;
    else if (twoBits(nv)) pairList_[pairCount_++] = c;
    markDirty(regionOf_[c]);
}

// For each digit still open in region g: an outside cell that touches every
// cell of g that can take it cannot hold it. Returns -1 on a contradiction,
// else the number of candidates struck (new singles are queued).
int Solver::strikeConfined(Mask* s, int g) {
    const int b = regionStart_[g], e = regionStart_[g + 1];
    Mask open = 0, placed = 0;
    for (int i = b; i < e; ++i) {
        const Mask v = s[regionCells_[i]];
        if (v & fixedBit) placed |= v;
        else open |= v;
    }
    open &= static_cast<Mask>(~placed) & digitBits;
    int struck = 0;
    while (open) {
        const Mask d = open & (0 - open);
        open ^= d;
        int pos[maxRegionCells], k = 0;
        for (int i = b; i < e; ++i)
            if (s[regionCells_[i]] & d) pos[k++] = regionCells_[i];
        if (k < 2) continue;  // one place left: a hidden single, handled there
        const int a = pos[0];
        // Cells touching all of pos lie within the box spanned by them,
        // grown by one; a wide spread touches nothing.
        int rlo = row_[a], rhi = rlo, clo = col_[a], chi = clo;
        for (int j = 1; j < k; ++j) {
            rlo = std::min(rlo, row_[pos[j]]);
            rhi = std::max(rhi, row_[pos[j]]);
            clo = std::min(clo, col_[pos[j]]);
            chi = std::max(chi, col_[pos[j]]);
        }
        if (rhi - rlo > 2 || chi - clo > 2) continue;
        for (int i = kingStart_[a], ie = kingStart_[a + 1]; i < ie; ++i) {
            const int m = king_[i];
            const Mask v = s[m];
            if (!(v & d)) continue;
            if (row_[m] < rhi - 1 || row_[m] > rlo + 1 || col_[m] < chi - 1 || col_[m] > clo + 1) continue;
            const Mask nv = v & ~d;
            s[m] = nv;
            ++struck;
            if (!(nv & digitBits)) return -1;
            narrowed(m, nv);
        }
    }
    return struck;
}

// Two cells that see each other (one region, or touching) and have the same
// two candidates hold those two digits between them, so a cell that sees
// both holds neither. Looks at the pairs cell c forms. Returns -1 on a
// contradiction, else the number of candidates struck.
int Solver::strikePairs(Mask* s, int c) {
    const Mask m = s[c];
    if ((m & fixedBit) || !twoBits(m)) return 0;
    const int b = peerStart_[c], e = peerStart_[c + 1];
    int struck = 0;
    for (int i = b; i < e; ++i) {
        const int j = peers_[i];
        if (s[j] != m) continue;
        for (int k = b; k < e; ++k) {
            const int x = peers_[k];
            const Mask v = s[x];
            if (x == j || (v & fixedBit) || !(v & m)) continue;
            const bool seesJ = regionOf_[x] == regionOf_[j] ||
                               (std::abs(row_[x] - row_[j]) <= 1 && std::abs(col_[x] - col_[j]) <= 1);
            if (!seesJ) continue;
            const Mask nv = v & ~m;
            s[x] = nv;
            ++struck;
            if (!(nv & digitBits)) return -1;
            narrowed(x, nv);
        }
    }
    return struck;
}

// Runs naked singles (queued cells) and hidden singles (dirty regions) to a
// fixpoint. False on a contradiction; the queue and dirty set are empty on
// return either way.
bool Solver::propagate(Mask* s) {
    for (;;) {
        while (qHead_ < qTail_) {
            const int c = queue_[qHead_++];
            const Mask m = s[c];
            if (m & fixedBit) continue;
            s[c] = m | fixedBit;
            for (int i = peerStart_[c], e = peerStart_[c + 1]; i < e; ++i) {
                const int p = peers_[i];
                const Mask v = s[p];
                if (!(v & m)) continue;
                const Mask nv = v & ~m;
                s[p] = nv;
                if (!(nv & digitBits)) {
                    qHead_ = qTail_ = 0;
                    clearDirty();
                    return false;
                }
                narrowed(p, nv);
            }
        }
        qHead_ = qTail_ = 0;
        if (dirtyCount_ == 0) {
            // Singles are exhausted: look for confined digits, one region
            // at a time, then for pairs, one cell at a time, and go back to
            // singles as soon as something falls.
            while (pointCount_ > 0 && dirtyCount_ == 0 && qTail_ == 0) {
                const int g = pointList_[--pointCount_];
                pointFlag_[g] = 0;
                if (strikeConfined(s, g) < 0) {
                    qHead_ = qTail_ = 0;
                    clearDirty();
                    return false;
                }
            }
            while (pairCount_ > 0 && pointCount_ == 0 && dirtyCount_ == 0 && qTail_ == 0) {
                if (strikePairs(s, pairList_[--pairCount_]) < 0) {
                    qHead_ = qTail_ = 0;
                    clearDirty();
                    return false;
                }
            }
            if (dirtyCount_ == 0 && qTail_ == 0 && pointCount_ == 0) return true;
            continue;
        }
        const int g = dirtyList_[--dirtyCount_];
        dirtyFlag_[g] = 0;
        Mask once = 0, twice = 0;
        const int b = regionStart_[g], e = regionStart_[g + 1];
        for (int i = b; i < e; ++i) {
            const Mask v = s[regionCells_[i]] & digitBits;
            twice |= once & v;
            once |= v;
        }
        if (once != regionFull_[g]) {
            clearDirty();
            return false;
        }
        Mask hidden = once & ~twice;
        while (hidden) {
            const Mask d = hidden & (0 - hidden);
            hidden ^= d;
            for (int i = b; i < e; ++i) {
                const int c = regionCells_[i];
                if (s[c] & d) {
                    if ((s[c] & digitBits) != d) {
                        s[c] = d;
                        queue_[qTail_++] = c;
                        markDirty(g);
                    }
                    break;
                }
            }
        }
    }
}

bool Solver::setUp(const std::vector<std::uint8_t>& givens, int exclude, int excludeDigit) {
    Mask* s = state(0);
    qHead_ = qTail_ = 0;
    clearDirty();
    bool ok = true;
    for (int c = 0; c < n_; ++c) {
        if (hole_[c]) {
            s[c] = fixedBit;
            continue;
        }
        Mask m = regionFull_[regionOf_[c]];
        if (givens[c]) m &= static_cast<Mask>(1u << givens[c]);
        if (allowed_ != nullptr) m &= (*allowed_)[c];
        if (c == exclude) m &= static_cast<Mask>(~(1u << excludeDigit));
        s[c] = m;
        if (!m) ok = false;
        else if (single(m)) queue_[qTail_++] = c;
        else if (twoBits(m)) pairList_[pairCount_++] = c;
    }
    for (int g = 0; g < regionCount(); ++g) markDirty(g);
    if (!ok) {
        qHead_ = qTail_ = 0;
        clearDirty();
    }
    return ok;
}

// The unfixed cell with the fewest candidates: the first in reading order
// with two at once, or with busiestFirst as busiestCell; -1 when every cell
// is fixed.
int Solver::fewestCandidates(const Mask* s) const {
    if (opt_.busiestFirst) return busiestCell(s, nullptr);
    int best = -1, bestCount = 99;
    for (int c = 0; c < n_; ++c) {
        const Mask m = s[c];
        if (m & fixedBit) continue;
        const int k = std::popcount(static_cast<unsigned>(m));
        if (k < bestCount) {
            best = c;
            bestCount = k;
            if (k == 2) break;
        }
    }
    return best;
}

// Among unfixed cells with a candidate outside skip[c] (every unfixed cell
// when skip is null), one with the fewest candidates, ties going to the one
// that most unfixed cells see: a digit placed there narrows the most. -1
// when there is none.
int Solver::busiestCell(const Mask* s, const std::vector<Mask>* skip) const {
    int best = -1, bestCount = 99, bestSeen = -1;
    for (int c = 0; c < n_; ++c) {
        const Mask m = s[c];
        if ((m & fixedBit) || (skip != nullptr && !(m & ~(*skip)[c]))) continue;
        const int k = std::popcount(static_cast<unsigned>(m));
        if (k > bestCount) continue;
        int seen = 0;
        for (int i = peerStart_[c], e = peerStart_[c + 1]; i < e; ++i) seen += !(s[peers_[i]] & fixedBit);
        if (k < bestCount || seen > bestSeen) {
            best = c;
            bestCount = k;
            bestSeen = seen;
        }
    }
    return best;
}

// Holes read as 0.
void Solver::readDigits(const Mask* s, std::vector<std::uint8_t>& out) const {
    out.resize(n_);
    for (int c = 0; c < n_; ++c) {
        const unsigned d = s[c] & digitBits;
        out[c] = static_cast<std::uint8_t>(d ? std::countr_zero(d) : 0);
    }
}

bool DigitCounts::add(const std::vector<std::uint8_t>& solution) {
    if (!met.emplace(solution.begin(), solution.end()).second) return false;
    once.resize(solution.size(), 0);
    twice.resize(solution.size(), 0);
    for (std::size_t c = 0; c < solution.size(); ++c) {
        const auto bit = static_cast<std::uint16_t>(1u << solution[c]);
        if (once[c] & bit) twice[c] |= bit;
        else once[c] |= bit;
    }
    return true;
}

// A solution in `s` of a counting search: counted unless met before, the
// first new one kept.
void Solver::countSolution(const Mask* s) {
    readDigits(s, found_);
    if (counts_->add(found_) && result_->count++ == 0) result_->solution = found_;
}

// Level depth + 1 becomes level depth with `digit` placed in `cell`, queued
// for propagation.
void Solver::branch(int depth, int cell, Mask digit) {
    Mask* next = state(depth + 1);
    const Mask* s = state(depth);  // after state(depth + 1): the stack may have moved
    std::copy(s, s + n_, next);
    next[cell] = digit;
    queue_[qTail_++] = cell;
    markDirty(regionOf_[cell]);
}

// False, with the result marked aborted, once the budget is spent.
bool Solver::withinBudget() {
    if (!outOfBudget()) return true;
    result_->aborted = true;
    stop_ = true;
    return false;
}

void Solver::search(int depth) {
    Mask* s = state(depth);
    if (!propagate(s) || !withinBudget()) return;
    ++result_->stats.nodes;
    const int best = fewestCandidates(s);
    if (best < 0) {
        if (result_->count++ == 0) readDigits(s, result_->solution);
        if (result_->count >= opt_.cap) stop_ = true;
        return;
    }
    Mask options = s[best];
    Mask order[maxRegionCells];
    int k = 0;
    while (options) {
        order[k++] = options & (0 - options);
        options &= options - 1;
    }
    if (opt_.randomOrder) opt_.randomOrder->shuffle(order, order + k);
    for (int i = 0; i < k && !stop_; ++i) {
        branch(depth, best, order[i]);
        search(depth + 1);
    }
}

// A cell with a candidate that the solutions met hold fewer times than
// counted to may still add a count: the busiest unfixed one, or -1 when no
// unfixed cell can; `fixedUncounted` then tells whether a fixed one can (any
// solution below counts for it).
int Solver::uncountedCell(const Mask* s, bool& fixedUncounted) const {
    const std::vector<Mask>& enough = *enough_;
    fixedUncounted = false;
    for (int c = 0; c < n_ && !fixedUncounted; ++c)
        fixedUncounted = (s[c] & fixedBit) && (s[c] & digitBits & ~enough[c]);
    return busiestCell(s, &enough);
}

// True when some cell has a candidate that the solutions met hold fewer
// times than counted to.
bool Solver::anyUncounted(const Mask* s) const {
    const std::vector<Mask>& enough = *enough_;
    for (int c = 0; c < n_; ++c)
        if (s[c] & digitBits & ~enough[c]) return true;
    return false;
}

// Strikes from level `depth` every candidate not yet counted enough whose
// placing propagation refutes, again until none is; false when a cell runs
// out or the budget, each try counting as a node. Far cheaper than the
// search proving each such digit held by none.
bool Solver::strikeRefuted(int depth) {
    for (bool struck = true; struck;) {
        struck = false;
        for (int c = 0; c < n_; ++c) {
            for (Mask open = state(depth)[c] & digitBits & ~(*enough_)[c]; open; open &= open - 1) {
                const Mask d = open & (0 - open);
                if ((state(depth)[c] & (fixedBit | d)) != d) continue;
                if (!withinBudget()) return false;
                ++result_->stats.nodes;
                branch(depth, c, d);
                if (propagate(state(depth + 1))) continue;
                Mask* s = state(depth);
                s[c] &= static_cast<Mask>(~d);
                narrowed(c, s[c]);
                if (!propagate(s)) return false;
                struck = true;
            }
        }
    }
    return true;
}

// Depth first as search, but a branch is left as soon as every candidate
// of every cell is counted far enough, and digits held by none come first,
// then those held by one, so that each solution met tends to count.
void Solver::searchCounts(int depth) {
    Mask* s = state(depth);
    if (!propagate(s) || !withinBudget()) return;
    // Counting to one, most digits are held by no solution; proving that
    // at the root first saves most of the search.
    if (depth == 0 && allowed_ == nullptr && !strikeRefuted(0)) return;
    s = state(depth);
    ++result_->stats.nodes;
    bool fixedUncounted = false;
    int cell = uncountedCell(s, fixedUncounted);
    if (cell < 0 && !fixedUncounted) return;
    if (cell < 0) cell = busiestCell(s, nullptr);
    if (cell < 0) {
        countSolution(s);
        return;
    }
    const Mask m = s[cell] & digitBits, once = counts_->once[cell], twice = counts_->twice[cell];
    const Mask parts[] = {static_cast<Mask>(m & ~once), static_cast<Mask>(m & once & ~twice),
                          static_cast<Mask>(m & twice)};
    Mask order[maxRegionCells];
    int k = 0;
    for (const Mask part : parts)
        for (Mask rest = part; rest; rest &= rest - 1) order[k++] = rest & (0 - rest);
    for (int i = 0; i < k && !stop_; ++i) {
        // Solutions found in the branches before may have counted all
        // that this node could.
        if (i > 0 && !anyUncounted(state(depth))) return;
        branch(depth, cell, order[i]);
        searchCounts(depth + 1);
    }
}

SolveResult Solver::run(const std::vector<std::uint8_t>& givens, const SolveOptions& opt, int exclude,
                        int excludeDigit, void (Solver::*searchFrom)(int)) {
    const auto start = std::chrono::steady_clock::now();
    SolveResult result;
    opt_ = opt;
    if (opt_.cap < 1) opt_.cap = 1;
    result_ = &result;
    stop_ = false;
    deadline_ = start + opt_.timeLimit;
    if (setUp(givens, exclude, excludeDigit)) {
        (this->*searchFrom)(0);
        if (result.aborted) result.known = knownDigits(state(0));
    }
    result_ = nullptr;
    result.stats.time = std::chrono::steady_clock::now() - start;
    return result;
}

SolveResult Solver::solve(const std::vector<std::uint8_t>& givens, const SolveOptions& opt, int exclude,
                          int excludeDigit) {
    return run(givens, opt, exclude, excludeDigit, &Solver::search);
}

SolveResult Solver::countDigits(const std::vector<std::uint8_t>& givens, DigitCounts& counts, int upTo,
                                const SolveOptions& opt) {
    counts_ = &counts;
    enough_ = upTo == 1 ? &counts.once : &counts.twice;
    allowed_ = upTo == 1 ? nullptr : &counts.once;
    SolveResult r = run(givens, opt, -1, 0, &Solver::searchCounts);
    counts_ = nullptr;
    enough_ = allowed_ = nullptr;
    return r;
}

// The clock and the cancel flag are read every 256 nodes only: a node costs
// far less than that.
bool Solver::outOfBudget() const {
    const std::uint64_t nodes = result_->stats.nodes;
    if (opt_.nodeLimit && nodes >= opt_.nodeLimit) return true;
    if (opt_.cancel != nullptr && nodes % 256 == 0 && opt_.cancel->load(std::memory_order_relaxed)) return true;
    return opt_.timeLimit.count() > 0 && nodes % 256 == 0 && std::chrono::steady_clock::now() >= deadline_;
}

// Cells down to one candidate count as known; `s` is the root state after
// its propagation, which deeper levels of the search never write.
std::vector<std::uint8_t> Solver::knownDigits(const Mask* s) const {
    std::vector<std::uint8_t> known(n_, 0);
    for (int c = 0; c < n_; ++c) {
        const unsigned d = s[c] & digitBits;
        if (!hole_[c] && single(static_cast<Mask>(d)) && d) known[c] = static_cast<std::uint8_t>(std::countr_zero(d));
    }
    return known;
}

bool Solver::solvesByPropagation(const std::vector<std::uint8_t>& givens) {
    if (!setUp(givens, -1, 0)) return false;
    Mask* s = state(0);
    if (!propagate(s)) return false;
    for (int c = 0; c < n_; ++c)
        if (!(s[c] & fixedBit)) return false;
    return true;
}

SolveResult solve(const Puzzle& p, const SolveOptions& opt) {
    const auto start = std::chrono::steady_clock::now();
    Solver s(p);
    SolveResult r = s.solve(p.givens, opt);
    r.stats.time = std::chrono::steady_clock::now() - start;
    return r;
}

}  // namespace solver
