#include <gtest/gtest.h>

#include "solver.h"
#include "text_format.h"

using namespace solver;

namespace {

const char* const good =
    "2 3\n"
    "1 0 0\n"
    "0 0 .\n"
    "1 1 2\n"
    "1 3 2\n"
    "1 2 1\n"
    "3 1 2\n";

TEST(TextFormat, readsGivensRegionsAndSolution) {
    const TextReadResult r = readText(good);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.puzzle.rows, 2);
    EXPECT_EQ(r.puzzle.cols, 3);
    EXPECT_EQ(r.puzzle.givens, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(r.puzzle.regions, (std::vector<int>{1, 1, 2, 1, 3, 2}));
    EXPECT_EQ(r.puzzle.solution, (std::vector<std::uint8_t>{1, 2, 1, 3, 1, 2}));
}

TEST(TextFormat, solutionIsOptionalAndWritingRoundTrips) {
    TextReadResult r = readText("2 2\r\n0 1\r\n\r\n0 0\r\n5 5\r\n7 7\r\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.puzzle.solution.empty());
    const TextReadResult again = readText(writeText(r.puzzle));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.puzzle.givens, r.puzzle.givens);
    EXPECT_EQ(again.puzzle.regions, r.puzzle.regions);

    r = readText(good);
    EXPECT_EQ(writeText(r.puzzle), "2 3\n1 0 0\n0 0 0\n1 1 2\n1 3 2\n1 2 1\n3 1 2\n");
}

TEST(TextFormat, takesDigitLinesWithoutBlanks) {
    const TextReadResult r = readText("2 3\n100\n000\n1 1 2\n1 3 2\n");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.puzzle.givens[0], 1);
}

TEST(TextFormat, errorsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* fragment;
    };
    const Case cases[] = {
        {"", 1, "empty"},
        {"\n\n", 1, "empty"},
        {"2\n", 1, "rows cols"},
        {"2 x\n", 1, "two numbers"},
        {"0 3\n", 1, "size"},
        {"99999999999999999999 2\n", 1, "two numbers"},
        {"65 2\n", 1, "size"},
        {"2 3\n1 0 0\n", 3, "missing line 2 of the givens"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n", 5, "missing line 2 of the regions"},
        {"2 3\n1 0\n0 0 0\n", 2, "expected 3 entries"},
        {"2 3\n1 0 0 0\n0 0 0\n", 2, "found 4"},
        {"2 3\n1 0 0\n0 a 0\n", 3, "not a number"},
        {"2 3\n1 0 0\n0 -1 0\n", 3, "not a number"},
        {"2 3\n1 0 0\n0 10 0\n", 3, "too large"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n1 99999999999 2\n", 5, "too large"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n1 3 2\n1 2\n", 6, "expected 3"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n1 3 2\n1 2 1\n3 1 2\n1 1 1\n", 8, "unexpected line"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n1 3 2\n1 2 1\n0 1 2\n", 7, "solution digit 0"},
        {"1 2\n3 0\n1 1\n", 2, "given 3"},
        {"2 5\n0 0 0 0 0\n0 0 0 0 0\n1 1 1 1 1\n1 1 1 1 1\n", 5, "more than 9"},
        {"1 1\n\xff\n1\n", 2, "not a number"},
    };
    for (const Case& c : cases) {
        const TextReadResult r = readText(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text << " -> " << r.message;
        EXPECT_NE(r.message.find(c.fragment), std::string::npos) << c.text << " -> " << r.message;
        EXPECT_EQ(r.puzzle.cellCount(), 0);
    }
}

TEST(TextFormat, arbitraryBytesNeverCrash) {
    // Random text after a valid head, and random changes to a whole puzzle:
    // either a puzzle the solver can take, or an error with its line.
    std::uint64_t x = 1;
    auto next = [&x](std::uint64_t bound) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        return (x >> 33) % bound;
    };
    const char alphabet[] = "0123456789 \n\n.-x\r\xff";
    for (int i = 0; i < 4000; ++i) {
        std::string s = i % 2 ? std::string(good) : std::string("2 2\n");
        const int changes = 1 + static_cast<int>(next(i % 2 ? 4 : 60));
        for (int k = 0; k < changes; ++k) {
            const char ch = alphabet[next(sizeof alphabet - 1)];
            const std::size_t at = next(s.size() + 1);
            if (i % 2 && at < s.size() && next(2)) s[at] = ch;
            else s.insert(s.begin() + static_cast<long>(at), ch);
        }
        const TextReadResult r = readText(s);
        if (r.ok) {
            EXPECT_EQ(shapeProblem(r.puzzle), "") << s;
        } else {
            EXPECT_GT(r.line, 0) << s;
            EXPECT_FALSE(r.message.empty());
        }
    }
}

}  // namespace
