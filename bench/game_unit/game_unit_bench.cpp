// Timing of the check, the hint rules and the group and candidate rebuilds on
// the largest board with the most groups the model allows: 15 x 15 cells in
// 100 groups. Such a board can never be completed (every group needs a 1, and
// at most 64 cells of 15 x 15 can hold a 1 without touching), so positions
// are chosen to pass the check and make the scans long:
//   0 empty             - groups built, candidates fresh, no digit;
//   1 fewDigits         - four digits given in the large groups;
//   2 smallGroupsFilled - every group of one to three cells filled, the
//                         4- and 5-cell groups open: no rule finds anything.
#include "game_unit/game_unit.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace game_unit;

// Row by row, each region a run of equal letters within one band of rows:
// two bands of fifteen vertical pairs, nine rows of six pairs and a triple,
// one row of three fives and one of three fours and a triple:
// 30 + 63 + 3 + 4 = 100 groups.
struct Band {
    int rows;
    const char* letters;
};
const Band kBands[] = {
    {2, "abababababababa"}, {1, "aabbccddeeffggg"}, {1, "aabbccddeeffggg"}, {1, "aabbccddeeffggg"},
    {1, "aaaaabbbbbccccc"}, {1, "aabbccddeeffggg"}, {1, "aabbccddeeffggg"}, {1, "aabbccddeeffggg"},
    {1, "aaaabbbbccccddd"}, {1, "aabbccddeeffggg"}, {1, "aabbccddeeffggg"}, {2, "abababababababa"},
    {1, "aabbccddeeffggg"},
};

// Walls wherever neighbouring cells lie in different regions.
void drawBoard(Board& board) {
    std::vector<int> regions;
    for (int b = 0; b < static_cast<int>(std::size(kBands)); ++b)
        for (int i = 0; i < kBands[b].rows; ++i)
            for (int col = 0; col < 15; ++col)
                regions.push_back(b * 100 + kBands[b].letters[col]);
    board = Board{};
    wallsFromRegions(board, 15, 15, regions);
}

// Each benchmark keeps its board on the heap, as the window keeps its board
// in static storage: a 1.8 KB board on the stack right beside the frames of
// the rule being timed shifts sub-microsecond timings by up to half, which
// hides what the rule itself costs.
enum class Position { empty, fewDigits, smallGroupsFilled };

bool setUp(Board& b, Position position, benchmark::State& state) {
    drawBoard(b);
    const TGroupResult groups = makeGroups(b);
    if (groups.kind != groupsOk || b.groupCount != 100) {
        state.SkipWithError("board does not have 100 valid groups");
        return false;
    }
    initOptions(b);
    if (position == Position::fewDigits) {
        // Digits above 2 in the row of fives (cells 76..90) and the row of
        // fours (136..150): the pairs around them keep both candidates.
        placeDigit(b, 78, 3, 1);
        placeDigit(b, 83, 5, 1);
        placeDigit(b, 88, 4, 1);
        placeDigit(b, 141, 4, 1);
    }
    if (position == Position::smallGroupsFilled) {
        // Member k of every group of one to three cells holds digit k; the
        // candidates are set directly, as no digits can complete this board.
        for (int g = 1; g <= b.groupCount; ++g)
            for (int k = 1; k <= b.groupSize[g] && b.groupSize[g] <= 3; ++k) {
                TCell& cell = b.cells[b.groupMember[k][g]];
                cell.digit = static_cast<byte>(k);
                cell.origin = 1;
                cell.options = static_cast<byte>(1u << k);
            }
    }
    if (checkPuzzle(b) != 0) {
        state.SkipWithError("position fails the check");
        return false;
    }
    return true;
}

void BM_checkPuzzle(benchmark::State& state) {
    const auto owner = std::make_unique<Board>();
    Board& b = *owner;
    if (!setUp(b, static_cast<Position>(state.range(0)), state))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(checkPuzzle(b));
}

template <bool (*rule)(const Board&, TDigitHint&)>
void BM_digitRule(benchmark::State& state) {
    const auto owner = std::make_unique<Board>();
    Board& b = *owner;
    if (!setUp(b, static_cast<Position>(state.range(0)), state))
        return;
    TDigitHint hint{};
    bool found = false;
    for (auto _ : state) {
        found = rule(b, hint);
        benchmark::DoNotOptimize(hint);
    }
    state.SetLabel(found ? "finds cell " + std::to_string(hint.cell) : "finds nothing");
}

template <bool (*rule)(const Board&, THintMarks&)>
void BM_markRule(benchmark::State& state) {
    const auto owner = std::make_unique<Board>();
    Board& b = *owner;
    if (!setUp(b, static_cast<Position>(state.range(0)), state))
        return;
    THintMarks marks{};
    bool found = false;
    for (auto _ : state) {
        found = rule(b, marks);
        benchmark::DoNotOptimize(marks);
    }
    state.SetLabel(found ? "finds cell " + std::to_string(marks[1].cell) : "finds nothing");
}

// The contradiction rule in the shape of the other marking rules.
bool contradiction(const Board& b, THintMarks& marks) {
    byte steps = 0;
    return findContradiction(b, marks, steps);
}

void BM_resetOptions(benchmark::State& state) {
    const auto owner = std::make_unique<Board>();
    Board& b = *owner;
    if (!setUp(b, static_cast<Position>(state.range(0)), state))
        return;
    for (auto _ : state) {
        resetOptions(b);
        benchmark::ClobberMemory();
    }
}

void BM_makeGroups(benchmark::State& state) {
    const auto owner = std::make_unique<Board>();
    Board& b = *owner;
    if (!setUp(b, Position::empty, state))
        return;
    for (auto _ : state) {
        benchmark::DoNotOptimize(makeGroups(b));
        benchmark::ClobberMemory();
    }
}

#define ALL_POSITIONS DenseRange(0, 2)

BENCHMARK(BM_checkPuzzle)->ALL_POSITIONS;
BENCHMARK(BM_digitRule<findSingle>)->Name("BM_findSingle")->ALL_POSITIONS;
BENCHMARK(BM_digitRule<findOnlyPlace>)->Name("BM_findOnlyPlace")->ALL_POSITIONS;
BENCHMARK(BM_markRule<findTouchBlock>)->Name("BM_findTouchBlock")->ALL_POSITIONS;
BENCHMARK(BM_markRule<findSubset>)->Name("BM_findSubset")->ALL_POSITIONS;
BENCHMARK(BM_markRule<findClosedSet>)->Name("BM_findClosedSet")->ALL_POSITIONS;
BENCHMARK(BM_markRule<contradiction>)->Name("BM_findContradiction")->ALL_POSITIONS;
BENCHMARK(BM_resetOptions)->ALL_POSITIONS;
BENCHMARK(BM_makeGroups);

}  // namespace
