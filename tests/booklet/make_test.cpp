/*
 * Checks the making of new booklets: reading a range of levels, spreading it over the puzzles,
 * refusing options out of range, and generating, cancelling or giving up. The tests start from one
 * set of small options with a fixed seed and change what they need, so results repeat from run to
 * run. Puzzles made are solved and graded again instead of trusting the level they carry. A
 * booklet that fails or is cancelled must come back without puzzles, even when some were already
 * made.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>

#include "booklet/booklet.h"
#include "generate.h"
#include "level_names.h"
#include "solver.h"
#include "solver/test_support.h"

namespace {

using solver::Level;

// Small boards, so that making them takes milliseconds.
booklet::BookletOptions smallOptions(int count, Level lowest, Level highest) {
    // Six wide and five high, so a swap of width and height would show in the checks of rows and
    // cols.
    booklet::BookletOptions o;
    o.count = count;
    o.width = 6;
    o.height = 5;
    o.lowest = lowest;
    o.highest = highest;
    o.seed = 42;
    return o;
}

// Names are Dutch or English, mixed too.
TEST(LevelRange, NamesAndRangesWithEitherJoin) {
    struct Case {
        const char* text;
        Level lowest, highest;
    };
    // A level name may itself contain a space, so a space cannot separate the two names; the join
    // is "-" or "..", and the latter may have blanks around it. A single name gives a range of one
    // level, as does a range with equal ends.
    const Case cases[] = {
        {"gemiddeld", Level::rules34, Level::rules34},
        {"zeer moeilijk", Level::contradiction, Level::contradiction},
        {"makkelijk-moeilijk", Level::rules12, Level::closedSets},
        {"makkelijk..moeilijk", Level::rules12, Level::closedSets},
        {"gemiddeld-zeer moeilijk", Level::rules34, Level::contradiction},
        {"gemiddeld .. zeer moeilijk", Level::rules34, Level::contradiction},
        {"moeilijk-moeilijk", Level::closedSets, Level::closedSets},
        {"medium", Level::rules34, Level::rules34},
        {"easy-very hard", Level::rules12, Level::contradiction},
        {"medium..moeilijk", Level::rules34, Level::closedSets},
    };
    for (const Case& c : cases) {
        const auto range = booklet::levelRangeByName(c.text);
        // An empty optional must not be dereferenced below, hence the assertion that stops the
        // test.
        ASSERT_TRUE(range) << c.text;
        EXPECT_EQ(range->first, c.lowest) << c.text;
        EXPECT_EQ(range->second, c.highest) << c.text;
    }
}

TEST(LevelRange, RefusesUnknownWordsHighToLowAndOlderWords) {
    // Besides unknown words these are ranges that run downwards, lack a side or have three parts.
    // Capitals are refused too: names match only in lower case.
    for (const char* text : {"", "heel moeilijk", "moeilijk-makkelijk", "zeer moeilijk..gemiddeld", "makkelijk-",
                             "-moeilijk", "makkelijk-gemiddeld-moeilijk", "more", "12-34", "Makkelijk", "Medium",
                             "hard-easy"})
        EXPECT_FALSE(booklet::levelRangeByName(text)) << text;
}

TEST(LevelSpread, EqualSharesInRisingOrder) {
    struct Case {
        int count;
        Level lowest, highest;
        std::vector<Level> levels;
    };
    // The expected levels follow lowest + i * levels / count, rounded down. Ten puzzles over three
    // levels give shares of 4, 3 and 3. Two puzzles over four levels take steps 0 and 2, so the
    // hardest level does not occur.
    const Case cases[] = {
        {10, Level::rules12, Level::closedSets,
         {Level::rules12, Level::rules12, Level::rules12, Level::rules12, Level::rules34, Level::rules34,
          Level::rules34, Level::closedSets, Level::closedSets, Level::closedSets}},
        {2, Level::rules12, Level::contradiction, {Level::rules12, Level::closedSets}},
        {1, Level::rules34, Level::contradiction, {Level::rules34}},
        {3, Level::closedSets, Level::closedSets, {Level::closedSets, Level::closedSets, Level::closedSets}},
    };
    for (const Case& c : cases) {
        const booklet::BookletOptions o = smallOptions(c.count, c.lowest, c.highest);
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(booklet::levelOfPuzzle(o, i), c.levels[i]) << c.count << " " << i;
    }
}

TEST(BookletOptions, OutOfRangeNamedAndNothingMade) {
    using Change = void (*)(booklet::BookletOptions&);
    // Each change breaks one rule of otherwise valid options. Setting lowest to closedSets puts it
    // above the highest, rules34. The lambdas capture nothing, which lets them convert to the
    // plain function pointer.
    const Change changes[] = {
        [](booklet::BookletOptions& o) { o.count = 0; },
        [](booklet::BookletOptions& o) { o.count = booklet::maxCount + 1; },
        [](booklet::BookletOptions& o) { o.width = 3; },
        [](booklet::BookletOptions& o) { o.height = 16; },
        [](booklet::BookletOptions& o) { o.lowest = Level::any; },
        [](booklet::BookletOptions& o) { o.highest = Level::beyond; },
        [](booklet::BookletOptions& o) { o.lowest = Level::closedSets; },
        [](booklet::BookletOptions& o) { o.perPage = 3; },
        [](booklet::BookletOptions& o) { o.perPage = 0; },
        [](booklet::BookletOptions& o) { o.largestGroup = 4; },
        [](booklet::BookletOptions& o) { o.largestGroup = 10; },
    };
    // The unchanged options must pass, or the refusals below would prove nothing about the
    // changes.
    EXPECT_EQ(booklet::optionsProblem(smallOptions(2, Level::rules12, Level::rules34)), "");
    for (const Change change : changes) {
        booklet::BookletOptions o = smallOptions(2, Level::rules12, Level::rules34);
        change(o);
        EXPECT_NE(booklet::optionsProblem(o), "");
        const booklet::MadeBooklet made = booklet::makeBooklet(o);
        EXPECT_FALSE(made.ok);
        // Making the booklet must report the same problem as the check by itself, so callers may
        // use either.
        EXPECT_EQ(made.why(), booklet::optionsProblem(o));
        EXPECT_TRUE(made.booklet.puzzles.empty());
    }
}

TEST(MakeBooklet, PuzzlesOfTheSizeAndLevelNumberedWithTheirOneSolution) {
    booklet::BookletOptions o = smallOptions(4, Level::rules12, Level::closedSets);
    o.title = QStringLiteral("Zomer");
    o.perPage = 6;
    std::vector<int> progress;
    // The callback gets the number of puzzles finished so far, so it starts at 1 and ends at the
    // count.
    const booklet::MadeBooklet made = booklet::makeBooklet(o, nullptr, [&](int made, int count) {
        EXPECT_EQ(count, 4);
        progress.push_back(made);
    });
    ASSERT_TRUE(made.ok) << made.why();
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(made.booklet.title, QStringLiteral("Zomer"));
    EXPECT_EQ(made.booklet.perPage, 6);
    ASSERT_EQ(made.booklet.puzzles.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        const booklet::BookletPuzzle& p = made.booklet.puzzles[i];
        EXPECT_EQ(p.number, i + 1);
        EXPECT_EQ(p.level, booklet::levelOfPuzzle(o, i));
        EXPECT_EQ(p.puzzle.rows, 5);
        EXPECT_EQ(p.puzzle.cols, 6);
        EXPECT_TRUE(solver::fitsLevel(solver::grade(p.puzzle), p.level)) << i;
        // Exactly one solution here and a valid stored one below together mean that the stored
        // solution is the only one.
        EXPECT_EQ(solver::solve(p.puzzle).count, 1) << i;
        EXPECT_TRUE(solver_test::validSolution(p.puzzle, p.puzzle.solution)) << i;
    }
}

// The largest group asked for bounds the groups drawn, and larger ones
// than the design's five do come; the level is graded on them.
TEST(MakeBooklet, LargestGroupChoiceGivesGroupsUpToIt) {
    booklet::BookletOptions o = smallOptions(3, Level::rules12, Level::rules34);
    o.width = o.height = 7;
    o.largestGroup = 8;
    const booklet::MadeBooklet made = booklet::makeBooklet(o);
    ASSERT_TRUE(made.ok) << made.why();
    int largest = 0;
    for (const booklet::BookletPuzzle& p : made.booklet.puzzles) {
        std::map<int, int> size;
        // The counter of a region rises with each of its cells, so the highest value seen is the
        // size of the largest region.
        for (int id : p.puzzle.regions) largest = std::max(largest, ++size[id]);
        EXPECT_TRUE(solver::fitsLevel(solver::grade(p.puzzle, game_unit::largeGroups), p.level)) << p.number;
        EXPECT_EQ(solver::solve(p.puzzle).count, 1) << p.number;
    }
    // The seed is fixed, so whether a group above five occurs does not change from run to run. A
    // change in the generator can alter it, though.
    EXPECT_GT(largest, 5);
    EXPECT_LE(largest, 8);
}

TEST(MakeBooklet, SameOptionsSameBookletOtherSeedOtherPuzzles) {
    const booklet::BookletOptions o = smallOptions(3, Level::rules12, Level::rules34);
    const booklet::MadeBooklet a = booklet::makeBooklet(o), b = booklet::makeBooklet(o);
    booklet::BookletOptions other = o;
    other.seed = 43;
    const booklet::MadeBooklet c = booklet::makeBooklet(other);
    // A failed booklet holds no puzzles, so indexing below needs all three to have succeeded.
    ASSERT_TRUE(a.ok && b.ok && c.ok);
    for (int i = 0; i < 3; ++i) {
        const solver::Puzzle &pa = a.booklet.puzzles[i].puzzle, &pb = b.booklet.puzzles[i].puzzle,
                             &pc = c.booklet.puzzles[i].puzzle;
        EXPECT_EQ(pa.givens, pb.givens);
        EXPECT_EQ(pa.regions, pb.regions);
        EXPECT_EQ(pa.solution, pb.solution);
        // Either the regions or the givens may happen to agree; only both together would make it
        // the same puzzle.
        EXPECT_FALSE(pa.regions == pc.regions && pa.givens == pc.givens) << i;
    }
    // Each puzzle has a seed of its own: no two are alike.
    EXPECT_NE(a.booklet.puzzles[0].puzzle.regions, a.booklet.puzzles[1].puzzle.regions);
}

TEST(MakeBooklet, CancelStopsWithoutPuzzles) {
    // The flag is set before the call, so not even the first puzzle may be reported.
    std::atomic<bool> cancel{true};
    int calls = 0;
    const auto count = [&](int, int) { ++calls; };
    booklet::MadeBooklet made = booklet::makeBooklet(smallOptions(3, Level::rules12, Level::rules12), &cancel, count);
    EXPECT_FALSE(made.ok);
    EXPECT_TRUE(made.cancelled);
    EXPECT_TRUE(made.booklet.puzzles.empty());
    EXPECT_EQ(calls, 0);

    // Cancelled while it works: after the first puzzle no more are made.
    cancel = false;
    // The flag is raised from within the progress call, so it must be looked at again before the
    // next puzzle. The parameter `made` hides the booklet of that name. `calls` is still 0 from
    // the first part, so 1 at the end means no second puzzle was finished.
    made = booklet::makeBooklet(smallOptions(5, Level::rules12, Level::rules12), &cancel, [&](int made, int) {
        ++calls;
        if (made == 1) cancel = true;
    });
    EXPECT_FALSE(made.ok);
    EXPECT_TRUE(made.cancelled);
    EXPECT_EQ(made.why(), "afgebroken");
    EXPECT_TRUE(made.booklet.puzzles.empty());
    EXPECT_EQ(calls, 1);
}

TEST(MakeBooklet, GivesUpOnALevelTheBoardCannotHoldNamingThePuzzle) {
    // A 4 x 4 board so rarely needs a contradiction that every seed fails.
    booklet::BookletOptions o = smallOptions(2, Level::closedSets, Level::contradiction);
    // Two puzzles over two levels get one each: closedSets for the first and contradiction for the
    // second. That is why the message must name puzzle 2, and why the first one must not remain in
    // the result.
    o.width = o.height = 4;
    const booklet::MadeBooklet made = booklet::makeBooklet(o);
    EXPECT_FALSE(made.ok);
    // Giving up is kept apart from being cancelled, though both leave ok false.
    EXPECT_FALSE(made.cancelled);
    EXPECT_TRUE(made.booklet.puzzles.empty());
    EXPECT_EQ(made.why().rfind("puzzel 2 (zeer moeilijk, 4 x 4) niet gevonden", 0), 0u) << made.why();
}

}  // namespace
