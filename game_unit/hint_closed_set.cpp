// Rule 5, the closed set: k = 2..4 empty cells, every two of them bound, not
// all in one group, whose candidates together are just k digits. Being bound
// they hold k different digits, so each of those digits sits in one of them,
// and a cell bound to every member that still has a digit cannot take it.
#include "game_unit/game_unit.h"
#include "model_access.h"

namespace game_unit {

namespace {

using detail::BoundCells;

class ClosedSetSearch {
public:
    explicit ClosedSetSearch(const Board& board) : board_(board) { detail::findBoundCells(board_, bound_); }

    // Sets of k members in rising cell order; the first set that strikes
    // something in some cell wins, that cell being the lowest one.
    bool search(int k, THintMarks& marks) {
        k_ = k;
        const int n = cellCount(board_);
        for (int c = 1; c <= n; ++c) {
            if (!usable(c))
                continue;
            member_[0] = c;
            if (extend(1, board_.cells[c].options, marks))
                return true;
        }
        return false;
    }

private:
    // An empty cell with 2..k candidates can belong to a set of k.
    bool usable(int c) const {
        const int count = optionCount(board_.cells[c].options);
        return board_.cells[c].digit == 0 && count >= 2 && count <= k_;
    }

    // Picks member `depth` among the cells bound to the first member, above
    // the last one picked and bound to all picked so far.
    bool extend(int depth, DigitSet together, THintMarks& marks) {
        if (depth == k_)
            return optionCount(together) == k_ && !oneGroup() && strikeSomewhere(together, marks);
        const int first = member_[0];
        for (int i = 0; i < bound_.count[first]; ++i) {
            const int c = bound_.cell[first][i];
            if (c <= member_[depth - 1] || !usable(c))
                continue;
            const DigitSet joined = together | board_.cells[c].options;
            if (optionCount(joined) > k_ || !boundToPicked(c, depth))
                continue;
            member_[depth] = c;
            if (extend(depth + 1, joined, marks))
                return true;
        }
        return false;
    }

    bool boundToPicked(int c, int depth) const {
        for (int j = 1; j < depth; ++j)
            if (!detail::isBound(bound_, member_[j], c))
                return false;
        return true;
    }

    bool oneGroup() const {
        for (int j = 1; j < k_; ++j)
            if (board_.cells[member_[j]].group != board_.cells[member_[0]].group)
                return false;
        return true;
    }

    bool isMember(int c) const {
        for (int j = 0; j < k_; ++j)
            if (member_[j] == c)
                return true;
        return false;
    }

    // The lowest empty cell outside the set that loses a digit of `digits`:
    // one it is bound to every member holding. Entry 1 is that cell with the
    // struck digits, entries 2..k+1 the members with their candidates.
    bool strikeSomewhere(DigitSet digits, THintMarks& marks) const {
        const int n = cellCount(board_);
        for (int t = 1; t <= n; ++t) {
            if (board_.cells[t].digit != 0 || isMember(t) || (board_.cells[t].options & digits) == 0)
                continue;
            DigitSet struck = 0;
            for (int d = 1; d <= maxMembers; ++d) {
                const DigitSet bit = detail::digitBit(d);
                if ((board_.cells[t].options & digits & bit) == 0)
                    continue;
                bool everyHolder = true;
                for (int j = 0; j < k_ && everyHolder; ++j)
                    everyHolder = (board_.cells[member_[j]].options & bit) == 0 || detail::isBound(bound_, t, member_[j]);
                if (everyHolder)
                    struck |= bit;
            }
            if (struck == 0)
                continue;
            marks[1] = {static_cast<byte>(t), 0, struck};
            for (int j = 0; j < k_; ++j)
                marks[j + 2] = {static_cast<byte>(member_[j]), board_.cells[member_[j]].options, 0};
            return true;
        }
        return false;
    }

    const Board& board_;
    BoundCells bound_;
    int member_[4] = {};
    int k_ = 0;
};

}  // namespace

// Sets of two first, then three, then four. The marks list is cleared first.
bool findClosedSet(const Board& b, THintMarks& marks) {
    detail::clearMarks(marks);
    ClosedSetSearch search(b);
    for (int k = 2; k <= 4; ++k)
        if (search.search(k, marks))
            return true;
    return false;
}

}  // namespace game_unit
