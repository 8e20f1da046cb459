// A 15 x 15 board with three givens and no solution, shared by the tests of
// the setter's analysis and of the command line: the hint rules reach a
// failed check within 150 steps (closed sets and contradictions among
// them), while the search in either branching order tries hundreds of
// thousands of fillings without end in sight.
#pragma once

namespace test_support {

inline const char* const hiddenContradiction =
    "15 15\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 3 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 4 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
    "0 0 0 0 0 0 0 0 0 1 0 0 0 0 0\n"
    "1 1 1 2 2 3 3 3 4 4 4 5 6 6 6\n"
    "1 1 7 2 2 8 3 3 4 4 5 5 5 6 6\n"
    "7 7 7 2 8 8 8 9 9 9 10 10 11 11 12\n"
    "13 7 14 14 14 8 15 9 9 16 10 10 11 11 11\n"
    "13 13 13 14 17 17 15 15 18 16 19 19 19 20 20\n"
    "21 13 22 22 17 17 15 15 18 18 18 19 20 20 20\n"
    "21 21 22 22 23 23 23 24 24 18 25 19 26 27 27\n"
    "21 28 22 29 29 23 23 24 24 25 25 26 26 27 27\n"
    "28 28 30 29 29 29 31 31 24 32 25 25 26 26 27\n"
    "33 28 28 34 34 35 31 31 32 32 32 32 36 36 36\n"
    "33 33 33 34 34 35 31 37 38 38 38 39 39 36 40\n"
    "41 33 42 42 42 35 43 37 37 38 44 39 39 36 40\n"
    "41 41 42 42 45 46 43 43 37 44 44 39 47 40 40\n"
    "41 41 48 45 45 45 43 43 44 44 49 49 47 50 50\n"
    "48 48 48 48 45 51 51 51 49 49 49 47 47 47 50\n";

}  // namespace test_support
