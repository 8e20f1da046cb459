/*
 * Checks the reader of the plain text form of a puzzle: a size line, a block of givens, a block of
 * region ids and, if present, a block of solution digits. Each test hands a string to readText and
 * looks either at the puzzle it returns or at the refusal, which carries a line number counted
 * from 1 and a message. Accepted puzzles also go through writeText and back to show that nothing
 * is lost. The tests share one sample puzzle and the language setting of texts, which has to be
 * back on Dutch when a test ends.
 */
#include <gtest/gtest.h>

#include "solver.h"
#include "text_format.h"
#include "translations/english.h"

using namespace solver;

namespace {

// The dot stands for an empty cell and reads as 0, like the zeros around it. Seven lines in all,
// each ending in a newline, which the limit test below relies on.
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
    ASSERT_TRUE(r.ok) << r.message();
    EXPECT_EQ(r.puzzle.rows, 2);
    EXPECT_EQ(r.puzzle.cols, 3);
    EXPECT_EQ(r.puzzle.givens, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0}));
    // Cells are stored row by row, so index 3 is the first cell of the second row.
    EXPECT_EQ(r.puzzle.regions, (std::vector<int>{1, 1, 2, 1, 3, 2}));
    EXPECT_EQ(r.puzzle.solution, (std::vector<std::uint8_t>{1, 2, 1, 3, 1, 2}));
}

TEST(TextFormat, solutionIsOptionalAndWritingRoundTrips) {
    // Region ids need not start at 1 or follow on from each other: 5 and 7 are kept as they stand.
    // The blank line between the two rows of givens is skipped.
    TextReadResult r = readText("2 2\r\n0 1\r\n\r\n0 0\r\n5 5\r\n7 7\r\n");
    ASSERT_TRUE(r.ok) << r.message();
    EXPECT_TRUE(r.puzzle.solution.empty());
    const TextReadResult again = readText(writeText(r.puzzle));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(again.puzzle.givens, r.puzzle.givens);
    EXPECT_EQ(again.puzzle.regions, r.puzzle.regions);

    r = readText(good);
    // Writing gives one fixed form, so the dot of the input comes back as 0 and the text differs
    // from what was read.
    EXPECT_EQ(writeText(r.puzzle), "2 3\n1 0 0\n0 0 0\n1 1 2\n1 3 2\n1 2 1\n3 1 2\n");
}

// Groups of nine cells with givens and a solution 6..9 come back as
// written, digit lines without blanks included.
TEST(TextFormat, groupsOfNineRoundTripWithTheirDigits) {
    const char* const nine =
        "3 6\n"
        "9 0 0 0 0 6\n"
        "000000\n"
        "0 7 0 0 0 0\n"
        "1 1 1 2 2 2\n"
        "1 1 1 2 2 2\n"
        "1 1 1 2 2 2\n"
        "9 5 4 8 1 6\n"
        "2 1 6 3 7 2\n"
        "8 7 3 4 9 5\n";
    const TextReadResult r = readText(nine);
    ASSERT_TRUE(r.ok) << r.message();
    EXPECT_EQ(r.puzzle.givens, (std::vector<std::uint8_t>{9, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0}));
    // Index 16 is row 2, column 4 counted from 0, since 2 * 6 + 4 = 16: the 9 in the last line.
    EXPECT_EQ(r.puzzle.solution[16], 9);
    const TextReadResult again = readText(writeText(r.puzzle));
    ASSERT_TRUE(again.ok) << again.message();
    EXPECT_EQ(writeText(again.puzzle), writeText(r.puzzle));
    EXPECT_EQ(again.puzzle.regions, r.puzzle.regions);
    EXPECT_EQ(again.puzzle.solution, r.puzzle.solution);
}

TEST(TextFormat, takesDigitLinesWithoutBlanks) {
    const TextReadResult r = readText("2 3\n100\n000\n1 1 2\n1 3 2\n");
    ASSERT_TRUE(r.ok) << r.message();
    EXPECT_EQ(r.puzzle.givens[0], 1);
}

TEST(TextFormat, errorsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* fragment;
    };
    const Case cases[] = {
        {"", 1, "leeg bestand"},
        {"\n\n", 1, "leeg bestand"},
        {"2\n", 1, "rijen kolommen"},
        {"2 x\n", 1, "twee getallen"},
        {"0 3\n", 1, "1..64 rijen en kolommen"},
        {"99999999999999999999 2\n", 1, "twee getallen"},
        {"65 2\n", 1, "1..64 rijen en kolommen"},
        {"2 3\n1 0 0\n", 3, "regel 2 van de gegeven cijfers ontbreekt"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n", 5, "regel 2 van de groepen ontbreekt"},
        {"2 3\n1 0\n0 0 0\n", 2, "verwacht 3 waarden"},
        {"2 1\n1 0\n", 2, "verwacht 1 waarde in deze regel van de gegeven cijfers, gevonden 2"},
        {"2 3\n1 0 0 0\n0 0 0\n", 2, "gevonden 4"},
        {"2 3\n1 0 0\n0 a 0\n", 3, "geen getal"},
        {"2 3\n1 0 0\n0 -1 0\n", 3, "geen getal"},
        {"2 3\n1 0 0\n0 10 0\n", 3, "getal te groot"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n1 99999999999 2\n", 5, "getal te groot"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n1 3 2\n1 2\n", 6, "verwacht 3"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n1 3 2\n1 2 1\n3 1 2\n1 1 1\n", 8, "onverwachte regel"},
        {"2 3\n1 0 0\n0 0 0\n1 1 2\n1 3 2\n1 2 1\n0 1 2\n", 7, "oplossingscijfer 0"},
        {"1 2\n3 0\n1 1\n", 2, "gegeven cijfer 3"},
        {"2 5\n0 0 0 0 0\n0 0 0 0 0\n1 1 1 1 1\n1 1 1 1 1\n", 5,
         "een groep heeft hoogstens 9 cellen, groep 1 heeft er meer"},
        {"1 1\n\xff\n1\n", 2, "geen getal"},
        // Regions must hang together side by side: the line of the first
        // cell its region's first cell cannot reach, diagonals not counting.
        {"2 3\n0 0 0\n0 0 0\n1 2 1\n1 2 2\n", 4, "groep 1 hangt niet aaneen"},
        {"2 2\n0 0\n0 0\n7 3\n3 7\n", 5, "groep 3 hangt niet aaneen"},
        {"3 4\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 1 1\n2 3 3 2\n3 3 2 2\n", 6, "groep 2 hangt niet aaneen"},
    };
    for (const Case& c : cases) {
        const TextReadResult r = readText(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text << " -> " << r.message();
        EXPECT_NE(r.message().find(c.fragment), std::string::npos) << c.text << " -> " << r.message();
        // A refused text leaves no half-read puzzle behind.
        EXPECT_EQ(r.puzzle.cellCount(), 0);
    }
}

TEST(TextFormat, theValuesALineNeedsAgreeWithTheirNumberInEnglish) {
    struct Case {
        const char* text;
        const char* english;
    };
    const Case cases[] = {
        {"2 1\n1 0\n", "expected 1 value in this line of the given digits, found 2"},
        {"2 2\n1\n", "expected 2 values in this line of the given digits, found 1"},
    };
    // The choice outlives this test, so it is undone at the end. The loop uses EXPECT because a
    // failing ASSERT would return before that.
    texts::useEnglish(true);
    for (const Case& c : cases)
        EXPECT_EQ(texts::translate(readText(c.text).why), c.english) << c.text;
    texts::useEnglish(false);
}

// Text beyond the limit is refused without being taken apart, at the line
// where the limit falls; text just within it is read as usual.
TEST(TextFormat, overlongTextIsRefusedAtTheLineOfTheLimit) {
    std::string text = good;
    text.append(maxTextBytes - text.size(), ' ');
    EXPECT_TRUE(readText(text).ok);
    text += '\n';
    const TextReadResult r = readText(text);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.line, 8);
    EXPECT_NE(r.message().find("tekst te lang"), std::string::npos) << r.message();

    const TextReadResult zeros = readText(std::string(maxTextBytes + 1, '\0'));
    EXPECT_FALSE(zeros.ok);
    EXPECT_EQ(zeros.line, 1);
}

TEST(TextFormat, arbitraryBytesNeverCrash) {
    // Random text after a valid head, and random changes to a whole puzzle:
    // either a puzzle the solver can take, or an error with its line.
    std::uint64_t x = 1;
    // A generator with a fixed start, so a failing text comes back on every run. The unsigned
    // product wraps by definition, and the shift drops the low bits, which repeat after short
    // periods. The bound must not be 0.
    auto next = [&x](std::uint64_t bound) {
        x = x * 6364136223846793005ull + 1442695040888963407ull;
        return (x >> 33) % bound;
    };
    // The newline stands here twice to come up twice as often, giving more line breaks.
    const char alphabet[] = "0123456789 \n\n.-x\r\xff";
    for (int i = 0; i < 4000; ++i) {
        std::string s = i % 2 ? std::string(good) : std::string("2 2\n");
        // Odd rounds make 1 to 4 changes to the whole puzzle, even rounds insert 1 to 60
        // characters into the bare head.
        const int changes = 1 + static_cast<int>(next(i % 2 ? 4 : 60));
        for (int k = 0; k < changes; ++k) {
            // One less than sizeof leaves out the terminating zero of the array.
            const char ch = alphabet[next(sizeof alphabet - 1)];
            const std::size_t at = next(s.size() + 1);
            // A position equal to the size is allowed for inserting at the end but not for
            // overwriting, so it is ruled out before the draw between the two.
            if (i % 2 && at < s.size() && next(2)) s[at] = ch;
            else s.insert(s.begin() + static_cast<long>(at), ch);
        }
        const TextReadResult r = readText(s);
        if (r.ok) {
            EXPECT_EQ(shapeProblem(r.puzzle), "") << s;
        } else {
            EXPECT_GT(r.line, 0) << s;
            EXPECT_FALSE(r.message().empty());
        }
    }
}

}  // namespace

// Editors on some desktops start a text with a byte-order mark and end its
// lines with CR LF: the puzzle reads as without them, and a fault keeps its
// line. The header alone tells the text form from other text.
TEST(TextFormat, byteOrderMarkAndCrLfAreTaken) {
    const std::string plain = "2 3\n1 0 0\n0 0 0\n1 1 2\n1 3 2\n";
    std::string marked = "\xEF\xBB\xBF";
    for (char ch : plain) marked += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    const TextReadResult a = readText(plain), b = readText(marked);
    ASSERT_TRUE(a.ok) << a.message();
    ASSERT_TRUE(b.ok) << b.message();
    EXPECT_EQ(b.puzzle.givens, a.puzzle.givens);
    EXPECT_EQ(b.puzzle.regions, a.puzzle.regions);
    // The literal is split because a hex escape takes in every hex digit after it, and the 2 of
    // the header would become part of the last byte.
    const TextReadResult bad = readText("\xEF\xBB\xBF" "2 3\r\n1 0 0\r\n0 x 0\r\n");
    EXPECT_EQ(bad.line, 3);

    EXPECT_TRUE(readHeader(marked).found);
    EXPECT_EQ(readHeader(marked).rows, 2);
    EXPECT_EQ(readHeader("\n\n 99 7 \n").line, 3);
    // A number too large to hold shows as -1 instead of a wrapped value.
    EXPECT_EQ(readHeader("99999999999 7\n").rows, -1);
    EXPECT_FALSE(readHeader("dit is geen puzzel\n").found);
    // Two of the three bytes of the mark are no header, and the text ends inside the mark.
    EXPECT_FALSE(readHeader("\xEF\xBB").found);
}
