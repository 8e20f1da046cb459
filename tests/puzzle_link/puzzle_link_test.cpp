// Web-player links: the published example, every corpus puzzle there and
// back, and each refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "puzzle_link/puzzle_link.h"
#include "solver/text_format.h"
#include "support/corpus_files.h"
#include "support/regions.h"

namespace {

using puzzle_link::LinkKind;
using puzzle_link::readLink;
using puzzle_link::writeLink;

using test_support::byFirstAppearance;

// Splits the body "cih47bs73m3g5p1g2g" by hand: a 5 x 5 grid has 20 inner walls between columns
// and 20 between rows, five to a character, so "cih4" and "7bs7" are the walls and "3m3g5p1g2g"
// the givens. Reading and writing are both held to this one outside example, so a mistake made
// alike in both directions would still show.
TEST(PuzzleLink, publishedExampleReadsAsItsPuzzle) {
    const auto read = readLink("https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2g");
    ASSERT_EQ(read.kind, LinkKind::ok) << read.message();
    const solver::Puzzle& p = read.puzzle;
    EXPECT_EQ(p.rows, 5);
    EXPECT_EQ(p.cols, 5);
    // Counts the cells under each group id. The test compares the sorted sizes, so it does not
    // depend on how the reader numbers the groups.
    std::map<int, int> size;
    for (int id : p.regions) ++size[id];
    std::vector<int> sizes;
    for (auto [id, n] : size) sizes.push_back(n);
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
    // Cells count from 0, row by row, and 0 means no given. The letters g to z skip 1 to 20 cells:
    // after the 3 in cell 0, m skips seven to cell 8, g one to cell 10, p ten to cell 21 and g one
    // to cell 23.
    std::vector<std::uint8_t> givens(25, 0);
    givens[0] = 3;   // row 1, column 1
    givens[8] = 3;   // row 2, column 4
    givens[10] = 5;  // row 3, column 1
    givens[21] = 1;  // row 5, column 2
    givens[23] = 2;  // row 5, column 4
    EXPECT_EQ(p.givens, givens);
    EXPECT_EQ(writeLink(p), "https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2g");
}

// The other pages and hosts of the player, its edit and play words, no
// scheme or plain http, blanks around it: all the same puzzle.
TEST(PuzzleLink, otherFormsOfTheLinkReadTheSame) {
    const auto base = readLink("https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2g");
    ASSERT_EQ(base.kind, LinkKind::ok);
    // The last form lacks the closing g, the run for cell 24. Cells after the last character are
    // simply empty, so it must still read as the same puzzle.
    for (const char* form : {"http://puzz.link/p?suguru_edit/5/5/cih47bs73m3g5p1g2g",
                             "puzz.link/p?suguru_play/5/5/cih47bs73m3g5p1g2g",
                             "https://pzv.jp/p.html?suguru/5/5/cih47bs73m3g5p1g2g",
                             "  https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2g\r\n",
                             "https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2"}) {
        const auto read = readLink(form);
        ASSERT_EQ(read.kind, LinkKind::ok) << form << ": " << read.message();
        EXPECT_EQ(read.puzzle.givens, base.puzzle.givens) << form;
        EXPECT_EQ(read.puzzle.regions, base.puzzle.regions) << form;
    }
}

// Runs of empty cells are as long as the format allows: 20 to a letter.
TEST(PuzzleLink, longRunsOfEmptyCellsSplitAtTwenty) {
    solver::Puzzle p;
    p.rows = 5;
    p.cols = 10;
    p.regions.resize(50);
    for (int c = 0; c < 50; ++c) p.regions[c] = c / 5;  // two runs of five a row
    p.givens.assign(50, 0);
    // Only the last cell is filled, so the 49 empty cells before it form a single run across the
    // rows.
    p.givens[49] = 1;
    const std::string link = writeLink(p);
    EXPECT_TRUE(link.ends_with("zzo1")) << link;  // 20 + 20 + 9 empty cells
    const auto read = readLink(link);
    ASSERT_EQ(read.kind, LinkKind::ok) << read.message();
    EXPECT_EQ(read.puzzle.givens, p.givens);
    // These ids start at 0 and the link carries walls, not ids, so both sides are put in a common
    // numbering before they are compared.
    EXPECT_EQ(byFirstAppearance(read.puzzle.regions), byFirstAppearance(p.regions));
}

// Each link breaks one rule, and the fragment is the part of the message that tells this refusal
// from the others. For 5 x 5 the walls take eight characters, so "cih4" is too short. In
// "cih47bs7m9" the m skips cells 0 to 6 and puts the 9 in cell 7, whose group has five cells. In
// "1gzz" only two cells are left when the first z asks for twenty. A v sets all five of its walls,
// so the 15 x 15 link makes 225 groups of one cell.
TEST(PuzzleLink, refusalsNameTheirReason) {
    const struct {
        const char* link;
        const char* fragment;
    } cases[] = {
        {"https://puzz.link/p?nurikabe/5/5/cih47bs73m3g5p1g2g", "puzzeltype is \"nurikabe\""},
        {"https://puzz.link/p?suguru/5/5", "ontbreekt"},
        {"https://puzz.link/p?suguru/5/x/cih47bs73m3g5p1g2g", "getallen"},
        {"https://puzz.link/p?suguru/5/5/cih4", "te kort"},
        {"https://puzz.link/p?suguru/5/5/cih4Zbs73m3g5p1g2g", "teken 'Z'"},
        {"https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2g!", "na het laatste vakje"},
        {"https://puzz.link/p?suguru/5/5/cih47bs73!", "teken '!'"},
        {"https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1gzz", "meer lege vakjes"},
        {"https://puzz.link/p?suguru/5/5/cih47bs7.", "onbekend getal"},
        {"https://puzz.link/p?suguru/5/5/cih47bs7-1", "twee hexadecimale"},
        {"https://puzz.link/p?suguru/5/5/cih47bs70", "getal 0"},
        {"https://puzz.link/p?suguru/5/5/cih47bs7-ff", "getal 255"},
        {"https://puzz.link/p?suguru/5/5/cih47bs7m9", "cijfer 9 in een groep van 5 cellen"},
        {"https://puzz.link/p?suguru/3/5/000000", "4..15 cellen per kant, deze puzzel is 3 x 5"},
        {"https://puzz.link/p?suguru/16/4/000", "deze puzzel is 16 x 4"},
        {"https://puzz.link/p?suguru/99999999999/4/0", "deze puzzel is ... x 4"},
        {"https://puzz.link/p?suguru/4/4/000000000/g", "gaten"},
        {"https://puzz.link/p?suguru/15/15/vvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvvv",
         "hoogstens 100 groepen"},
    };
    for (const auto& c : cases) {
        const auto read = readLink(c.link);
        EXPECT_EQ(read.kind, LinkKind::refused) << c.link;
        EXPECT_NE(read.message().find(c.fragment), std::string::npos) << c.link << " -> " << read.message();
        // A refusal must leave the puzzle empty, so that no half-read grid can be taken for a
        // result.
        EXPECT_EQ(read.puzzle.cellCount(), 0) << c.link;
    }
}

// Groups of six to nine cells travel both ways; a group beyond the nine
// cells that digits 1..9 can fill is named with the limits table's words.
TEST(PuzzleLink, groupsUpToNineCellsRoundTripAndLargerOnesAreRefused) {
    // The second case fills the limit exactly, a group of nine holding 9, 7 and 8 beside one of
    // seven. The third goes one cell over it with ten, and the last has no inner walls at all.
    const struct {
        std::vector<int> regions;
        std::vector<std::uint8_t> givens;
        bool ok;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1, 2, 2, 3, 3, 4, 4, 3, 3, 4, 4}, {6, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, true},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2}, {9, 0, 7, 0, 0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 6, 0}, true},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 4, 4, 3, 3, 4, 4}, std::vector<std::uint8_t>(16, 0), false},
        {std::vector<int>(16, 1), std::vector<std::uint8_t>(16, 0), false},
    };
    for (const auto& c : cases) {
        solver::Puzzle p;
        p.rows = p.cols = 4;
        p.regions = c.regions;
        p.givens = c.givens;
        // Writing does not check the group size: the oversized cases also get a link, and it is
        // the reading that refuses them.
        const std::string link = writeLink(p);
        const auto read = readLink(link);
        if (!c.ok) {
            EXPECT_EQ(read.kind, LinkKind::refused) << link;
            EXPECT_EQ(read.message(), "past niet: een groep heeft hoogstens 9 cellen, groep 1 heeft er meer");
            continue;
        }
        ASSERT_EQ(read.kind, LinkKind::ok) << link << ": " << read.message();
        EXPECT_EQ(read.puzzle.givens, p.givens) << link;
        EXPECT_EQ(byFirstAppearance(read.puzzle.regions), byFirstAppearance(p.regions)) << link;
        EXPECT_EQ(writeLink(read.puzzle), link);
    }
}

// notLink is kept apart from refused, which is for text that is a link but a bad one. Blanks
// around a link are allowed, but a link inside a sentence is not picked out.
TEST(PuzzleLink, otherTextIsNoLink) {
    for (const char* text : {"", "4 4\n0 0 0 0\n", "https://example.org/", "p?suguru", "zie https://puzz.link/p?suguru/5/5/cih4 hier"})
        EXPECT_EQ(readLink(text).kind, LinkKind::notLink) << text;
}

// Any bytes: a refusal or a puzzle that fits, never a crash.
TEST(PuzzleLink, arbitraryBytesNeverCrash) {
    // A fixed seed makes a failure repeatable with the same C library.
    std::srand(7);
    const std::string alphabet = "0123456789abcdefghijklmnopqrstuvwxyz-./?";
    for (int i = 0; i < 20000; ++i) {
        std::string body;
        // Lengths run from 0 to 79 while the walls of these grids need 6 to 12 characters, so
        // bodies end within the walls, among the givens or well past the last cell.
        const int length = std::rand() % 80;
        for (int k = 0; k < length; ++k) body += alphabet[static_cast<std::size_t>(std::rand()) % alphabet.size()];
        const std::string link = "https://puzz.link/p?suguru/" + std::to_string(4 + std::rand() % 3) + "/" +
                                 std::to_string(4 + std::rand() % 3) + "/" + body;
        const auto read = readLink(link);
        if (read.kind == LinkKind::ok) {
            EXPECT_EQ(solver::shapeProblem(read.puzzle), "");
        }
    }
}

// Every published puzzle the window can hold, groups of six to eight cells
// included, goes to a link and back to the same groups and givens, and its
// link comes out the same again.
TEST(PuzzleLink, corpusRoundTrips) {
    const auto files = test_support::corpusFiles({"le5", "general"});
    // Without the collection the test is reported as skipped, not as passed.
    if (files.empty()) GTEST_SKIP() << "BROKKEL_CORPUS not set";
    int count = 0;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const auto puzzle = solver::readText(text.str());
        ASSERT_TRUE(puzzle.ok) << path;
        const std::string link = writeLink(puzzle.puzzle);
        const auto read = readLink(link);
        ASSERT_EQ(read.kind, LinkKind::ok) << path << ": " << read.message();
        EXPECT_EQ(read.puzzle.givens, puzzle.puzzle.givens) << path;
        EXPECT_EQ(byFirstAppearance(read.puzzle.regions), byFirstAppearance(puzzle.puzzle.regions)) << path;
        EXPECT_EQ(writeLink(read.puzzle), link) << path;
        ++count;
    }
    // The total is fixed, so a collection with files missing or added fails here even when each
    // file present makes the round trip.
    EXPECT_EQ(count, 56 + 129);
}

}  // namespace
