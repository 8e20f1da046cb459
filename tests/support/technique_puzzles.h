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

// A minimal 15 x 15 with one solution on which the whole ladder gets stuck.
constexpr std::string_view stuckPuzzle = R"(15 15
2 0 0 0 0 0 0 0 0 3 0 0 0 0 0
0 0 0 2 0 0 4 0 0 0 0 0 0 5 0
0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0 0 0 0 0 2 0
0 0 0 0 0 0 0 3 0 0 0 2 0 0 0
0 0 0 0 0 0 0 0 0 0 0 0 0 0 4
0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 5 0 0 0 0 0 0 0
0 0 0 0 4 0 0 0 0 0 0 0 0 5 0
0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
0 0 0 0 0 3 0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
5 0 0 0 0 0 0 0 0 0 0 0 0 0 0
0 0 0 0 0 0 0 0 0 0 0 0 0 0 0
1 1 2 3 4 4 5 6 6 7 7 7 8 9 9
1 10 3 3 3 5 5 6 6 6 7 7 8 8 8
10 10 3 11 11 5 5 12 12 13 14 14 15 15 8
10 10 11 11 11 16 16 12 12 13 14 14 15 15 15
17 17 17 17 16 16 18 19 19 13 13 14 20 21 22
23 23 23 24 24 16 18 19 19 19 25 25 21 21 21
26 23 27 24 24 28 28 29 29 25 25 25 21 30 30
26 26 26 24 31 28 28 29 29 29 32 32 33 34 30
26 35 35 31 31 28 36 37 37 37 32 32 33 34 34
38 35 35 31 31 36 36 36 37 37 39 32 34 34 40
38 38 38 41 41 41 36 42 42 39 39 39 39 40 40
38 43 44 41 45 45 46 42 42 47 47 48 48 49 40
43 43 43 50 45 45 46 46 46 47 47 48 48 49 49
51 43 50 50 45 52 52 46 53 47 54 48 55 49 49
51 51 51 51 52 52 53 53 53 53 54 54 54 54 56
)";

}  // namespace test_support
