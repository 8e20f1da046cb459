// The puzzle model and its rules: the board as a plain value, and the
// operations on groups, candidates, the consistency check and the hint rules
// with the ladder that runs them. Every operation takes the board it works
// on, so a worker can hold boards of its own while the window shows another;
// fixed-size and 1-based, no Qt, no allocation.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace game_unit {

using byte = std::uint8_t;

constexpr int minSide = 4;
constexpr int maxSide = 15;
constexpr int maxCells = 225;  // 15 x 15
constexpr int maxGroups = 100;
// The largest group a puzzle may have: five cells (digits 1..5) unless the
// caller asks for the larger genre of up to nine (digits 1..9). The tables
// have room for the larger one.
constexpr int smallGroups = 5;
constexpr int largeGroups = 9;
constexpr int maxMembers = largeGroups;

// The largest group asked for, kept within 1..9.
constexpr int groupLimit(int largest) {
    return largest < 1 ? 1 : largest > maxMembers ? maxMembers : largest;
}

// ---------------------------------------------------------------- board

constexpr byte wallLeft = 1;
constexpr byte wallTop = 2;
constexpr byte wallRight = 4;
constexpr byte wallBottom = 8;

// A set of digits: bit d stands for digit d, 1..9.
using DigitSet = std::uint16_t;

constexpr DigitSet allDigits = 0x3FE;  // candidate bits 1..9

// One cell; bit d of `options` stands for digit d. The red error circle is
// the window's view of a cell, not part of the puzzle, and lives there.
struct TCell {
    byte origin;       // 0 none, 1 given, 2 played
    byte digit;        // 0 empty, else 1..9
    DigitSet options;  // candidate set, bits 1..9
    byte group;        // 0 none, else the group number
    byte walls;        // wallLeft | wallTop | wallRight | wallBottom

    bool operator==(const TCell&) const = default;
};
static_assert(sizeof(TCell) == 6);

// Everything a position is: the size, every cell slot (0..225, those above N
// included) and the group tables. A new board is the program-start state:
// 9 x 9, every cell zero, empty group tables. Copying it is the snapshot;
// bytes only, so two equal positions are equal byte for byte.
struct Board {
    byte gridWidth = 9;   // 4..15
    byte gridHeight = 9;  // 4..15
    // cells[1..225]; slot 0 is never used. Slots above N keep their contents.
    TCell cells[maxCells + 1] = {};
    byte groupCount = 0;                                  // 1..100 when valid
    byte groupSize[maxGroups + 1] = {};                   // [1..100], full count
    byte groupMember[maxMembers + 1][maxGroups + 1] = {};  // [k 1..9][g 1..100]

    bool operator==(const Board&) const = default;
};

// sizeMask[n]: the full candidate set {1..n} of a group of n cells, n = 1..9.
// sizeMask[0] is 0 and never used by the rules.
extern const DigitSet sizeMask[maxMembers + 1];

// The small helpers below are called in the innermost loops of every rule,
// so they are inline.

// N = gridWidth * gridHeight, as an unsigned byte (at most 225 in range).
// Worked out afresh on every call, since the size buttons and the file
// reader change the size at any time.
inline byte cellCount(const Board& b) {
    return static_cast<byte>(b.gridWidth * b.gridHeight);
}

// Lowest d in 1..15 whose bit is set; 0 when none. Bit 0 is never examined,
// bits 10..15 are, so a stray high bit still yields a non-zero answer.
inline byte firstOption(DigitSet mask) {
    const unsigned above = mask & 0xFFFEu;
    return above == 0 ? byte{0} : static_cast<byte>(std::countr_zero(above));
}

// Number of set bits among bits 1..9; stray bits 0 and 10..15 are ignored.
// A table rather than std::popcount, which without a processor flag is a
// library call.
inline byte optionCount(DigitSet mask) {
    static constexpr auto counts = [] {
        std::array<byte, 512> t{};
        for (unsigned i = 1; i < t.size(); ++i)
            t[i] = static_cast<byte>(t[i >> 1] + (i & 1u));
        return t;
    }();
    return counts[(mask >> 1) & 511u];
}

// True when rows and columns of a and b each differ by at most 1 (a cell
// touches itself; the last cell of a row does not touch the first cell of
// the next one although their numbers are adjacent).
inline bool touching(const Board& board, byte a, byte b) {
    const int w = board.gridWidth;
    const int rowA = (a - 1) / w, rowB = (b - 1) / w;
    if (rowA - rowB > 1 || rowB - rowA > 1)
        return false;
    const int colA = (a - 1) % w, colB = (b - 1) % w;
    return colA - colB <= 1 && colB - colA <= 1;
}
// Walls of cells 1..N := the board's frame alone.
void setOuterWalls(Board& b);
// Cells 1..N emptied (digit, origin, group, options) but walls kept.
void clearCells(Board& b);
// The board takes the size width x height, its frame, and a wall (both
// halves) wherever two side-by-side cells lie in differing regions; cells are
// emptied. `regions` holds width * height ids row by row from the top-left;
// equal ids form one region. False, with the board unchanged, when the size
// is outside 4..15 or the table has another length.
bool wallsFromRegions(Board& b, int width, int height, std::span<const int> regions);

// ---------------------------------------------------------------- groups

constexpr byte groupsOk = 0;
constexpr byte tooManyGroups = 1;
constexpr byte groupTooLarge = 2;

struct TGroupResult {
    byte kind;      // groupsOk, tooManyGroups, groupTooLarge
    byte badGroup;  // the lowest too-large group, else 0
};

void fillGroup(Board& b, byte cell, byte nr);
// A group of more than groupLimit(largest) cells is too large: the default
// genre's five unless the caller asks for more.
TGroupResult makeGroups(Board& b, int largest = smallGroups);
void buildGroupTable(Board& b);

// ---------------------------------------------------------------- candidates

void initOptions(Board& b);
void resetOptions(Board& b);
void eliminate(Board& b, byte cell);
void placeDigit(Board& b, byte cell, byte digit, byte origin);
void clearCell(Board& b, byte cell);
void clearDigits(Board& b, byte origin);
bool allFilled(const Board& b);

// ---------------------------------------------------------------- check

// The result of the check: 0, checkEmptyCell + cell, or checkGroupMiss +
// missingCode(digits) + group. Digits 1..5 sit at bits 9..13, so with groups
// of up to five cells the result fits the 16 bits of the design's code;
// digits 6..9 sit above it, at bits 22..25.
constexpr std::uint32_t checkEmptyCell = 0x4000;  // + cell
constexpr std::uint32_t checkGroupMiss = 0x8000;  // + missingCode(mask) + group
constexpr std::uint32_t missingCode(DigitSet missing) {
    return (missing & 0x3Eu) << 8 | (missing & 0x3C0u) << 16;
}
// The missing digits of a group finding.
constexpr DigitSet missingDigits(std::uint32_t result) {
    return static_cast<DigitSet>((result >> 8 & 0x3Eu) | (result >> 16 & 0x3C0u));
}
std::uint32_t checkPuzzle(const Board& b);

// ---------------------------------------------------------------- hint rules

struct TDigitHint {
    byte cell;
    byte digit;
};

struct THintMark {
    byte cell;        // 0 marks an unused entry
    DigitSet keep;    // shown green, kept
    DigitSet remove;  // shown red, struck when the hint is carried out
};

// A finding names at most one cell besides every member of one group.
constexpr int maxMarks = maxMembers + 1;
// Entries 1..maxMarks are used; entry 0 is never read or written by the
// rules. Groups of up to five cells use entries 1..6 only.
using THintMarks = std::array<THintMark, maxMarks + 1>;

bool findSingle(const Board& b, TDigitHint& hint);
bool findOnlyPlace(const Board& b, TDigitHint& hint);
bool findTouchBlock(const Board& b, THintMarks& marks);
bool findSubset(const Board& b, THintMarks& marks);

// Kinds of hint, in the order the ladder tries the rules; the solution digit
// is the last resort, found outside the rules by an exact solver.
constexpr byte hintSingle = 1;
constexpr byte hintOnlyPlace = 2;
constexpr byte hintTouchBlock = 3;
constexpr byte hintSubset = 4;
constexpr byte hintClosedSet = 5;
constexpr byte hintContradiction = 6;
constexpr byte hintSolution = 7;
constexpr byte lastRule = hintContradiction;

// The longest chain of placements a contradiction trial follows.
constexpr byte maxTrialSteps = 15;

bool findClosedSet(const Board& b, THintMarks& marks);
bool findContradiction(const Board& b, THintMarks& marks, byte& steps);

// The first finding of rules 1..last in ladder order, written to `place`
// (kinds 1, 2) or `marks` (kinds 3..6); 0 when none finds anything. For a
// contradiction, `trialSteps` (when given) gets the length of its trial.
byte findHint(const Board& b, byte last, TDigitHint& place, THintMarks& marks, byte* trialSteps = nullptr);
// Carries out a hint of any kind: placing kinds play the digit (refused when
// it is no longer a candidate), striking kinds strike every entry's red
// digits. Kind 0 or an unknown kind does nothing.
void carryOutHint(Board& b, byte kind, const TDigitHint& place, const THintMarks& marks);

}  // namespace game_unit
