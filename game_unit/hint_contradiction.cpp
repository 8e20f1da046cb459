// Rule 6, the contradiction: a candidate that, once placed, leads by single
// candidates and only places to a cell without candidates or a group without
// a place for one of its digits cannot be right. The trials run on a copy of
// the candidates that is kept up to date step by step, so a trial costs a
// few hundred operations, and each finding caps the length of later trials.
#include <cstring>

#include "game_unit/game_unit.h"
#include "model_access.h"

namespace game_unit {

namespace {

class Trials {
public:
    explicit Trials(const Board& board) : board_(board) {
        detail::findBoundCells(board_, bound_);
        const int n = cellCount(board_);
        for (int c = 1; c <= n; ++c) {
            baseOpts_[c] = board_.cells[c].options;
            baseFilled_[c] = board_.cells[c].digit != 0;
        }
    }

    // Places x in c on the copy and follows single candidates, else only
    // places, for at most `limit` placements. Returns the number of
    // placements after which the position broke, 0 when it held.
    int run(int c, int x, int limit) {
        reset();
        int steps = 0, cell = c, digit = x;
        while (cell != 0) {
            ++steps;
            if (!place(cell, digit))
                return steps;
            if (steps == limit)
                return 0;
            nextPlacement(cell, digit);
        }
        return 0;
    }

    // What broke in the last failed trial: a cell without candidates, or a
    // group (with the digit it lost every place for).
    int brokenCell() const { return brokenCell_; }
    int brokenGroup() const { return brokenGroup_; }
    int lostDigit() const { return lostDigit_; }

private:
    static constexpr int stackSize = 256;

    void reset() {
        const int n = cellCount(board_);
        std::memcpy(opts_ + 1, baseOpts_ + 1, n * sizeof *opts_);
        std::memcpy(filled_ + 1, baseFilled_ + 1, n);
        for (int i = 0; i < dirtyCount_; ++i)
            dirty_[dirtyList_[i]] = false;
        dirtyCount_ = singles_ = hidden_ = 0;
        brokenCell_ = brokenGroup_ = lostDigit_ = 0;
    }

    void markDirty(int g) {
        if (detail::inGroupTable(g) && g <= detail::usedGroups(board_) && !dirty_[g]) {
            dirty_[g] = true;
            dirtyList_[dirtyCount_++] = static_cast<byte>(g);
        }
    }

    // Fills cell with digit and strikes it from the bound cells; false as
    // soon as a cell or a group breaks.
    bool place(int cell, int digit) {
        const DigitSet bit = detail::digitBit(digit);
        filled_[cell] = true;
        opts_[cell] = bit;
        markDirty(board_.cells[cell].group);
        for (int i = 0; i < bound_.count[cell]; ++i) {
            const int b = bound_.cell[cell][i];
            if (filled_[b] || (opts_[b] & bit) == 0)
                continue;
            opts_[b] &= static_cast<DigitSet>(~bit);
            markDirty(board_.cells[b].group);
            const int left = optionCount(opts_[b]);
            if (left == 0) {
                brokenCell_ = b;
                return false;
            }
            if (left == 1 && singles_ < stackSize)
                single_[singles_++] = static_cast<byte>(b);
        }
        return checkGroups();
    }

    // Every changed group must still have a place for each of its digits;
    // a digit with one place left is noted as an only place.
    bool checkGroups() {
        for (int i = 0; i < dirtyCount_; ++i) {
            const int g = dirtyList_[i];
            dirty_[g] = false;
            const int n = board_.groupSize[g] <= maxMembers ? board_.groupSize[g] : 0;
            DigitSet all = 0, seenOnce = 0, seenTwice = 0, placed = 0;
            for (int k = 1; k <= n; ++k) {
                const int m = board_.groupMember[k][g];
                const DigitSet o = opts_[m];
                all |= o;
                if (filled_[m]) {
                    placed |= o;
                    continue;
                }
                seenTwice |= seenOnce & o;
                seenOnce |= o;
            }
            const DigitSet missing = detail::maskOfSize(n) & static_cast<DigitSet>(~all);
            if (missing != 0) {
                brokenGroup_ = g;
                lostDigit_ = firstOption(missing);
                return false;
            }
            const DigitSet onlyPlaces = seenOnce & static_cast<DigitSet>(~seenTwice) & static_cast<DigitSet>(~placed);
            for (int k = 1; k <= n && onlyPlaces != 0; ++k) {
                const int m = board_.groupMember[k][g];
                if (!filled_[m] && (opts_[m] & onlyPlaces) != 0 && optionCount(opts_[m]) > 1 && hidden_ < stackSize) {
                    hiddenCell_[hidden_] = static_cast<byte>(m);
                    hiddenDigit_[hidden_++] = firstOption(opts_[m] & onlyPlaces);
                }
            }
        }
        dirtyCount_ = 0;
        return true;
    }

    // The next single candidate, else the next only place, still valid on
    // the copy; cell 0 when there is none.
    void nextPlacement(int& cell, int& digit) {
        while (singles_ > 0) {
            const int b = single_[--singles_];
            if (!filled_[b] && optionCount(opts_[b]) == 1) {
                cell = b;
                digit = firstOption(opts_[b]);
                return;
            }
        }
        while (hidden_ > 0) {
            --hidden_;
            const int b = hiddenCell_[hidden_], d = hiddenDigit_[hidden_];
            if (!filled_[b] && (opts_[b] & detail::digitBit(d)) != 0) {
                cell = b;
                digit = d;
                return;
            }
        }
        cell = 0;
    }

    const Board& board_;
    detail::BoundCells bound_;
    DigitSet baseOpts_[maxCells + 1] = {};
    bool baseFilled_[maxCells + 1] = {};
    DigitSet opts_[maxCells + 1] = {};
    bool filled_[maxCells + 1] = {};
    bool dirty_[maxGroups + 1] = {};
    byte dirtyList_[maxGroups] = {};
    int dirtyCount_ = 0;
    byte single_[stackSize] = {};
    int singles_ = 0;
    byte hiddenCell_[stackSize] = {}, hiddenDigit_[stackSize] = {};
    int hidden_ = 0;
    int brokenCell_ = 0, brokenGroup_ = 0, lostDigit_ = 0;
};

// Entry 1 is the cell with the struck candidate; then the cell that ran out
// of candidates with the candidates it has now, or the group's members that
// still have the digit it lost every place for (the struck cell itself gets
// that digit as a green mark in entry 1). A shorter trial found later
// replaces the whole list.
void describe(const Board& b, int c, int x, const Trials& t, THintMarks& marks) {
    detail::clearMarks(marks);
    marks[1] = {static_cast<byte>(c), 0, detail::digitBit(x)};
    if (t.brokenCell() != 0) {
        marks[2] = {static_cast<byte>(t.brokenCell()), b.cells[t.brokenCell()].options, 0};
        return;
    }
    const int g = t.brokenGroup();
    const DigitSet bit = detail::digitBit(t.lostDigit());
    int next = 2;
    for (int k = 1; k <= b.groupSize[g] && k <= maxMembers; ++k) {
        const byte m = b.groupMember[k][g];
        if ((b.cells[m].options & bit) == 0 || b.cells[m].digit != 0)
            continue;
        if (m == c)
            marks[1].keep |= bit;
        else
            marks[next++] = {m, bit, 0};
    }
}

}  // namespace

// Every candidate of every undecided cell is tried, cells in order, digits
// rising; the trial that breaks after the fewest placements wins (the first
// such on a tie), and `steps` says after how many. A trial longer than
// maxTrialSteps counts as holding.
bool findContradiction(const Board& b, THintMarks& marks, byte& steps) {
    detail::clearMarks(marks);
    Trials trials(b);
    const int n = cellCount(b);
    int limit = maxTrialSteps;
    bool found = false;
    for (int c = 1; c <= n && limit > 0; ++c) {
        if (b.cells[c].digit != 0 || optionCount(b.cells[c].options) < 2)
            continue;
        for (int d = 1; d <= maxMembers && limit > 0; ++d) {
            if ((b.cells[c].options & detail::digitBit(d)) == 0)
                continue;
            const int broke = trials.run(c, d, limit);
            if (broke == 0)
                continue;
            found = true;
            limit = broke - 1;
            describe(b, c, d, trials, marks);
        }
    }
    if (!found)
        return false;
    steps = static_cast<byte>(limit + 1);
    return true;
}

}  // namespace game_unit
