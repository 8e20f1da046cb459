// The puzzle model and its rules: board, groups, candidates, the consistency
// check and the hint rules with the ladder that runs them. Plain module state,
// fixed-size and 1-based, shared by every part of the program; no Qt, no
// allocation. The state is per thread: the user-interface thread holds the
// window's puzzle, and a worker that grades or generates works on a model of
// its own.
#pragma once

#include <array>
#include <cstdint>

namespace game_unit {

using byte = std::uint8_t;

constexpr int maxSide = 15;
constexpr int maxCells = 225;  // 15 x 15
constexpr int maxGroups = 100;
constexpr int maxMembers = 5;

// ---------------------------------------------------------------- board

constexpr byte wallLeft = 1;
constexpr byte wallTop = 2;
constexpr byte wallRight = 4;
constexpr byte wallBottom = 8;

constexpr byte allDigits = 0x3E;  // candidate bits 1..5

// One cell; bit d of `options` stands for digit d. Six bytes in this order.
struct TCell {
    byte origin;   // 0 none, 1 given, 2 played
    byte digit;    // 0 empty, else 1..5
    byte options;  // candidate set, bits 1..5
    byte group;    // 0 none, else the group number
    byte walls;    // wallLeft | wallTop | wallRight | wallBottom
    byte marked;   // 1 while the cell carries a red error circle

    bool operator==(const TCell&) const = default;
};
static_assert(sizeof(TCell) == 6);

extern thread_local constinit byte gridWidth;   // 4..15, start 9
extern thread_local constinit byte gridHeight;  // 4..15, start 9
// cells[1..225]; slot 0 is never used. Slots above N keep their contents.
extern thread_local constinit TCell cells[maxCells + 1];

// sizeMask[n]: the full candidate set {1..n} of a group of n cells, n = 1..5.
// sizeMask[0] is 0 and never used by the rules.
extern const byte sizeMask[maxMembers + 1];

// N = gridWidth * gridHeight, as an unsigned byte (at most 225 in range).
byte cellCount();

// Lowest d in 1..7 whose bit is set; 0 when none. Bit 0 is never examined.
byte firstOption(byte mask);
// Number of set bits among bits 1..5.
byte optionCount(byte mask);
// True when rows and columns of a and b each differ by at most 1 (a cell
// touches itself; the end of one row does not touch the start of the next).
bool touching(byte a, byte b);
// Walls of cells 1..N := the board's frame alone.
void setOuterWalls();
// Cells 1..N emptied (digit, origin, group, marked, options) but walls kept.
void clearCells();

// ---------------------------------------------------------------- groups

extern thread_local constinit byte groupCount;                                  // 1..100 when valid
extern thread_local constinit byte groupSize[maxGroups + 1];                    // [1..100], full count
extern thread_local constinit byte groupMember[maxMembers + 1][maxGroups + 1];  // [k 1..5][g 1..100]

constexpr byte groupsOk = 0;
constexpr byte tooManyGroups = 1;
constexpr byte groupTooLarge = 2;

struct TGroupResult {
    byte kind;      // groupsOk, tooManyGroups, groupTooLarge
    byte badGroup;  // the lowest too-large group, else 0
};

void fillGroup(byte cell, byte nr);
TGroupResult makeGroups();
void buildGroupTable();

// ---------------------------------------------------------------- candidates

void initOptions();
void resetOptions();
void eliminate(byte cell);
void placeDigit(byte cell, byte digit, byte origin);
void clearCell(byte cell);
void clearDigits(byte origin);
bool allFilled();

// ---------------------------------------------------------------- check

constexpr std::uint16_t checkEmptyCell = 0x4000;  // + cell
constexpr std::uint16_t checkGroupMiss = 0x8000;  // + (mask << 8) + group
std::uint16_t checkPuzzle();

// ---------------------------------------------------------------- hint rules

struct TDigitHint {
    byte cell;
    byte digit;
};

struct THintMark {
    byte cell;    // 0 marks an unused entry
    byte keep;    // shown green, kept
    byte remove;  // shown red, struck when the hint is carried out
};

// Entries 1..6 are used; entry 0 is never read or written by the rules.
using THintMarks = std::array<THintMark, 7>;

// Member-position masks (bit k = member k), in rule 4's search order.
extern const byte pairs4[6];
extern const byte pairs5[10];

bool findSingle(TDigitHint& hint);
bool findOnlyPlace(TDigitHint& hint);
bool findTouchBlock(THintMarks& marks);
bool findSubset(THintMarks& marks);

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

bool findClosedSet(THintMarks& marks);
bool findContradiction(THintMarks& marks, byte& steps);

// The first finding of rules 1..last in ladder order, written to `place`
// (kinds 1, 2) or `marks` (kinds 3..6); 0 when none finds anything.
byte findHint(byte last, TDigitHint& place, THintMarks& marks);
// Carries out a hint of any kind: placing kinds play the digit (refused when
// it is no longer a candidate), striking kinds strike every entry's red
// digits. Kind 0 or an unknown kind does nothing.
void carryOutHint(byte kind, const TDigitHint& place, const THintMarks& marks);

// ---------------------------------------------------------------- lifecycle

// Puts every table back to its program-start values (9 x 9, all cells zero,
// empty group tables), so that tests start from a known state.
void resetModel();

// Everything a position is: the size, every cell slot (0..225, those above N
// included) and the group tables. Bytes only, so two equal positions are
// equal byte for byte.
struct TModel {
    byte width;
    byte height;
    byte groupCount;
    TCell cells[maxCells + 1];
    byte groupSize[maxGroups + 1];
    byte groupMember[maxMembers + 1][maxGroups + 1];

    bool operator==(const TModel&) const = default;
};
static_assert(sizeof(TModel) == 3 + 6 * (maxCells + 1) + (maxGroups + 1) * (maxMembers + 2));

// The whole model as it is now.
TModel saveModel();
// Puts back a position taken by saveModel, exactly as it was.
void restoreModel(const TModel& saved);

// Keeps the caller's position across work that uses the model as scratch:
// the position at construction comes back when the keeper goes out of scope.
class TModelKeeper {
public:
    TModelKeeper() : saved_(saveModel()) {}
    ~TModelKeeper() { restoreModel(saved_); }
    TModelKeeper(const TModelKeeper&) = delete;
    TModelKeeper& operator=(const TModelKeeper&) = delete;

private:
    TModel saved_;
};

}  // namespace game_unit
