// Puzzles in the text form built to need a given hint technique, shared by
// the model's and the window's tests.
#pragma once

#include <string_view>

namespace test_support {

// 5 x 5 with one solution that the four first rules leave unfinished: it
// needs closed sets and contradictions.
constexpr std::string_view contradictionPuzzle = R"(5 5
1 0 5 0 3
0 0 0 0 0
0 0 0 3 0
0 0 0 0 2
0 0 0 0 0
1 1 2 2 2
3 1 1 2 2
3 3 4 4 4
3 5 4 4 6
5 5 5 6 6
)";

}  // namespace test_support
