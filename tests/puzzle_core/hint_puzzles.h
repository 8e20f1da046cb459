// Small puzzles in the text form, each built for one kind of hint or
// check, and the one solution of a puzzle, shared by the core's and the
// window's tests.
#pragma once

#include "solver.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace core_test {

// 4 x 4, four 2 x 2 groups. The first hint is a single candidate: digit 1
// in cell 10; rule 1 alone finishes the puzzle.
constexpr std::string_view singlesPuzzle = R"(4 4
0 0 0 2
0 2 3 0
0 0 0 0
4 0 0 0
1 1 4 4
1 1 4 4
3 3 2 2
3 3 2 2
3 1 4 2
4 2 3 1
3 1 4 2
4 2 3 1
)";

// 4 x 4. No cell has a single candidate; cell 1 is the only place for 1 in
// its group (cells 1, 2, 3, 6).
constexpr std::string_view onlyPlacePuzzle = R"(4 4
0 0 0 0
0 0 1 0
0 0 3 0
3 0 0 0
2 2 2 3
4 2 1 3
4 1 1 3
4 1 1 3
1 3 2 3
2 4 1 4
1 5 3 2
3 2 4 1
)";

// 4 x 4. The first hint strikes 1 from cell 6: the five-cell group 2, 3, 4,
// 7, 8 has its 1 only in cells 2 and 3, both touching cell 6. Cell 7 also
// touches cell 6 but has no 1 left; cells 4 and 8 do not touch it.
constexpr std::string_view touchPuzzle = R"(4 4
3 0 0 3
0 0 0 0
0 0 0 1
0 0 0 0
1 2 2 2
1 1 2 2
1 4 3 3
4 4 3 3
)";

// 4 x 4 of two-cell groups, no givens, every cell {1, 2}: cells 5 and 6
// hold 1 and 2 between them and both touch cell 1, so cell 1 can hold
// neither. The puzzle has no solution.
constexpr std::string_view dominoPuzzle = R"(4 4
0 0 0 0
0 0 0 0
0 0 0 0
0 0 0 0
1 1 2 2
3 3 4 4
5 5 6 6
7 7 8 8
)";

// 4 x 4 of four 2 x 2 groups, no givens: every cell {1, 2, 3, 4} and no
// rule finds anything.
constexpr std::string_view blocksPuzzle = R"(4 4
0 0 0 0
0 0 0 0
0 0 0 0
0 0 0 0
1 1 2 2
1 1 2 2
3 3 4 4
3 3 4 4
)";

// 5 x 5 that the rules finish from its givens with rules 1, 2 and 3 in 22
// hints.
constexpr std::string_view wholePuzzle = R"(5 5
2 5 0 0 0
0 0 0 0 5
0 0 0 0 0
0 0 0 0 4
2 0 0 0 0
4 4 2 2 6
4 4 2 2 1
4 1 1 1 1
7 3 5 5 5
3 3 3 5 5
2 5 4 3 1
1 3 1 2 5
4 2 4 3 1
1 3 5 2 4
2 4 1 3 1
)";

// 4 x 4, groups in the order makeGroups numbers them (five cells, four,
// three, the last row), givens 1, 2, 4 in cells 1, 2, 3 and one solution.
constexpr std::string_view smallPuzzle = R"(4 4
1 2 4 0
0 0 0 0
0 0 0 0
0 0 0 0
1 1 1 2
1 1 2 2
3 3 3 2
4 4 4 4
1 2 4 3
3 5 1 2
1 2 3 4
3 4 1 2
)";
// Its solution by cell number from 1.
constexpr std::uint8_t smallSolution[17] = {0, 1, 2, 4, 3, 3, 5, 1, 2, 1, 2, 3, 4, 3, 4, 1, 2};

// The digits of the puzzle's one solution, by cell number from 1; empty
// without one.
inline std::vector<int> solutionOf(const solver::Puzzle& p)
{
    const solver::SolveResult r = solver::solve(p);
    if (r.count != 1)
        return {};
    std::vector<int> digits{0};
    digits.insert(digits.end(), r.solution.begin(), r.solution.end());
    return digits;
}

}  // namespace core_test
