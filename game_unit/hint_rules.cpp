// The four deduction rules. Each searches the candidate sets for its first
// finding in a fixed scan order and only describes it; carrying it out is the
// hint command's work. They are meant for a position that passes the check.
#include "game_unit/game_unit.h"
#include "model_access.h"

#include <algorithm>
#include <iterator>

namespace game_unit {

namespace {

DigitSet opts(const Board& b, int c) {
    return b.cells[c].options;
}

// Looks at groups 1..9 cells large; other sizes have no valid member list.
int membersOf(const Board& b, int g) {
    const int n = b.groupSize[g];
    return n <= maxMembers ? n : 0;
}

// The subset of group g whose member bits are set in `chosen` holds exactly
// `size` digits between them and one of them is still a candidate elsewhere
// in the group: the chosen members keep those digits, the others lose them.
bool subsetHint(const Board& b, int g, int n, const DigitSet (&o)[maxMembers + 1], unsigned chosen, int size,
                THintMarks& marks) {
    DigitSet inside = 0, outside = 0;
    for (int k = 1; k <= n; ++k) {
        if (chosen & (1u << k))
            inside |= o[k];
        else
            outside |= o[k];
    }
    if (optionCount(inside) != size || (inside & outside) == 0)
        return false;
    for (int k = 1; k <= n; ++k) {
        const bool in = (chosen & (1u << k)) != 0;
        marks[k] = {b.groupMember[k][g], in ? inside : DigitSet{0}, in ? DigitSet{0} : static_cast<DigitSet>(o[k] & inside)};
    }
    return true;
}

// Reads the candidate sets of the members of group g once.
void readMembers(const Board& b, int g, int n, DigitSet (&o)[maxMembers + 1]) {
    for (int k = 1; k <= n; ++k)
        o[k] = opts(b, b.groupMember[k][g]);
}

// A group without an undecided member touching c leaves c's candidates
// alone, so only the groups of the undecided cells around c are written to
// `around`, in rising order, and counted; c's own group, cells without a
// group and numbers past the tables' groups are left out.
int groupsAround(const Board& b, int c, byte (&around)[8]) {
    const int own = b.cells[c].group, groups = detail::usedGroups(b);
    byte count = 0;
    detail::forEachTouching(b, c, [&](int t) {
        const int g = b.cells[t].group;
        if (g >= 1 && g <= groups && g != own && optionCount(opts(b, t)) > 1)
            detail::addRising(around, count, std::size(around), g);
    });
    return count;
}

// The candidates of undecided cell c that group g (not c's) can place only in
// cells touching c, as rule 3's finding; false, marks untouched, when none.
bool touchBlockIn(const Board& b, int c, int g, THintMarks& marks) {
    const int size = membersOf(b, g);
    DigitSet near = 0, away = 0;
    for (int k = 1; k <= size; ++k) {
        const byte m = b.groupMember[k][g];
        if (optionCount(opts(b, m)) <= 1)
            continue;
        if (touching(b, static_cast<byte>(c), m))
            near |= opts(b, m);
        else
            away |= opts(b, m);
    }
    const DigitSet struck = opts(b, c) & near & (away ^ allDigits);
    if (struck == 0)
        return false;
    marks[1] = {static_cast<byte>(c), 0, struck};
    for (int k = 1; k <= size; ++k) {
        const byte m = b.groupMember[k][g];
        marks[k + 1] = {m, static_cast<DigitSet>(opts(b, m) & struck), 0};
    }
    return true;
}

}  // namespace

// The lowest empty cell with one candidate. hint is written only on success.
bool findSingle(const Board& b, TDigitHint& hint) {
    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c) {
        if (b.cells[c].digit == 0 && optionCount(opts(b, c)) == 1) {
            hint = {static_cast<byte>(c), firstOption(opts(b, c))};
            return true;
        }
    }
    return false;
}

// A member of a group of 3..9 cells that alone can take one of the group's
// digits; groups first, then members. Filled members count with their digit.
// On a position that fails the check the digit can come out 0.
bool findOnlyPlace(const Board& b, TDigitHint& hint) {
    const int groups = detail::usedGroups(b);
    for (int g = 1; g <= groups; ++g) {
        const int n = membersOf(b, g);
        if (n < 3)
            continue;
        DigitSet o[maxMembers + 1];
        readMembers(b, g, n, o);
        for (int k = 1; k <= n; ++k) {
            const int member = b.groupMember[k][g];
            if (b.cells[member].digit != 0)
                continue;
            DigitSet others = 0;
            for (int j = 1; j <= n; ++j)
                if (j != k)
                    others |= o[j];
            if (optionCount(others) == n - 1) {
                hint = {static_cast<byte>(member), firstOption((sizeMask[n] ^ others) & o[k])};
                return true;
            }
        }
    }
    return false;
}

// Candidates of an undecided cell c that another group g can place only in
// cells touching c. Cells outer, groups inner; the first pair wins. Entry 1
// is c with the struck digits, entries 2..n+1 the members of g in order with
// the digits they still have as the reason (empty for those away from c).
// Only the groups of the cells around c are tried, so the group tables must
// list each cell under the group number it holds, as makeGroups and
// buildGroupTable leave them.
bool findTouchBlock(const Board& b, THintMarks& marks) {
    detail::clearMarks(marks);
    const int n = cellCount(b);
    for (int c = 1; c <= n; ++c) {
        if (optionCount(opts(b, c)) <= 1)
            continue;
        byte around[8];
        const int count = groupsAround(b, c, around);
        for (int i = 0; i < count; ++i)
            if (touchBlockIn(b, c, around[i], marks))
                return true;
    }
    return false;
}

// k members of a group of at least k + 2 cells holding just k digits between
// them, for k = 2, 3, ...: any pair anywhere outranks every triple, and so
// on; within one k groups go first, then the members' search order. In a
// group of k + 1 cells the one member left over holds the last digit, which
// an only place finds already. Groups of up to five cells give pairs in
// groups of four and five, then triples in groups of five.
bool findSubset(const Board& b, THintMarks& marks) {
    detail::clearMarks(marks);
    const int groups = detail::usedGroups(b);
    int largest = 0;
    for (int g = 1; g <= groups; ++g)
        largest = std::max(largest, membersOf(b, g));
    DigitSet o[maxMembers + 1];
    for (int k = 2; k + 2 <= largest; ++k) {
        for (int g = 1; g <= groups; ++g) {
            const int n = membersOf(b, g);
            if (n < k + 2)
                continue;
            readMembers(b, g, n, o);
            const bool found = detail::forEachChoice(n, k, [&](unsigned chosen) {
                return subsetHint(b, g, n, o, chosen, k, marks);
            });
            if (found)
                return true;
        }
    }
    return false;
}

}  // namespace game_unit
