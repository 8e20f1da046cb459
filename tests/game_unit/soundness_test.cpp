// Whole puzzles with known solutions, solved by the hint rules exactly as the
// hint command carries them out: no step may place a wrong digit, strike a
// digit of the solution, or leave a position that fails the check.
#include "model_fixture.h"
#include "support/corpus_files.h"
#include "support/ladder_check.h"
#include "support/puzzle_text.h"
#include "generate.h"
#include "text_format.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace game_unit_test {
namespace {

using solver::Puzzle;

// Counts the solutions of the text form up to `limit` by plain backtracking,
// without the model, so that a fixture is known to be a proper puzzle.
class BruteForce {
public:
    explicit BruteForce(const Puzzle& p) : p_(p), grid_(p.givens) {
        for (int r : p.regions)
            ++size_[r];
    }
    int count(int limit) {
        limit_ = limit;
        found_ = 0;
        search(0);
        return found_;
    }
    const std::vector<std::uint8_t>& firstSolution() const { return first_; }

private:
    bool allowed(int i, int d) const {
        const int row = i / p_.cols, col = i % p_.cols;
        for (int j = 0; j < p_.cellCount(); ++j) {
            if (j == i || grid_[j] != d)
                continue;
            const int r = j / p_.cols, c = j % p_.cols;
            if (p_.regions[j] == p_.regions[i] || (std::abs(r - row) <= 1 && std::abs(c - col) <= 1))
                return false;
        }
        return true;
    }
    void search(int i) {
        if (found_ >= limit_)
            return;
        if (i == p_.cellCount()) {
            if (found_++ == 0)
                first_ = grid_;
            return;
        }
        if (grid_[i] != 0) {
            if (allowed(i, grid_[i]))
                search(i + 1);
            return;
        }
        for (int d = 1; d <= size_.at(p_.regions[i]); ++d) {
            if (!allowed(i, d))
                continue;
            grid_[i] = static_cast<std::uint8_t>(d);
            search(i + 1);
            grid_[i] = 0;
        }
    }

    const Puzzle& p_;
    std::vector<std::uint8_t> grid_;
    std::map<int, int> size_;
    std::vector<std::uint8_t> first_;
    int limit_ = 0;
    int found_ = 0;
};

// Runs the ladder on the puzzle loaded into `b`, every step checked against
// its solution; a fault is reported under the puzzle's name.
test_support::LadderRun runRules(Board& b, const Puzzle& p, const std::string& name, byte last = lastRule) {
    const test_support::LadderRun run = test_support::runLadder(b, [&](int c) { return p.solution[c - 1]; }, last);
    if (!run.sound)
        ADD_FAILURE() << name << ": " << run.fault;
    return run;
}

// Loads the puzzle into `b` and checks that every digit of its solution is
// still a candidate after the givens, before the rules start.
bool loadAndVerify(Board& b, const Puzzle& p, const std::string& name, int largest = smallGroups) {
    const test_support::LoadResult loaded = test_support::loadPuzzle(b, p, largest);
    if (loaded.groups.kind != groupsOk || !loaded.givensPlaced) {
        ADD_FAILURE() << name << ": does not load (groups " << int(loaded.groups.kind) << ")";
        return false;
    }
    for (int c = 1; c <= p.cellCount(); ++c)
        if ((b.cells[c].options & (1u << p.solution[c - 1])) == 0) {
            ADD_FAILURE() << name << ": solution digit not a candidate in cell " << c;
            return false;
        }
    return true;
}

struct OwnPuzzle {
    const char* name;
    bool rulesFinish;  // false: the rules get stuck, a solver would go on
    const char* text;
};

// Made for these tests; each has exactly one solution (checked below).
// Between them they need all four rules; only the last one reaches rule 4.
const OwnPuzzle kOwnPuzzles[] = {
    {"fiveByFive", true,
     R"(5 5
0 0 0 0 0
0 0 0 0 3
0 0 0 0 0
0 0 0 0 0
0 0 1 5 0
0 0 1 1 2
0 3 3 2 2
4 3 3 2 5
4 4 6 5 5
4 6 6 5 5
2 1 2 1 2
3 4 3 4 3
2 1 2 1 2
3 4 3 4 3
1 2 1 5 1
)"},
    {"sixBySix", true,
     R"(6 6
0 2 5 0 4 0
0 0 0 0 0 1
5 0 0 0 0 0
0 0 2 0 0 0
0 0 0 0 0 0
0 2 0 0 0 2
0 1 1 1 2 2
3 1 1 4 2 2
3 3 5 4 2 6
3 3 5 4 6 6
7 5 5 5 6 6
7 7 7 7 8 8
1 2 5 1 4 2
3 4 3 2 3 1
5 1 5 1 5 4
2 4 2 3 2 1
1 3 1 4 5 3
4 2 5 3 1 2
)"},
    {"sevenBySix", true,
     R"(7 6
0 0 0 0 1 0
5 0 0 0 0 0
0 0 0 0 0 0
0 3 0 0 0 0
0 0 0 0 0 0
0 0 0 5 0 0
0 0 0 0 3 0
0 1 1 2 2 2
0 1 1 1 3 3
0 0 4 4 3 3
0 5 5 6 6 3
7 5 8 6 6 9
7 5 8 8 9 9
7 5 8 8 9 10
3 2 1 2 1 3
5 4 3 5 4 2
2 1 2 1 3 1
4 3 5 4 2 5
2 1 2 1 3 1
3 4 3 5 2 4
1 2 1 4 3 1
)"},
    {"sixBySixBeyondTheRules", false,
     R"(6 6
2 0 5 0 0 0
0 0 0 0 0 2
0 0 0 0 0 0
0 0 0 0 0 0
0 0 2 5 0 4
3 0 0 0 0 0
0 0 0 1 2 2
3 0 0 1 2 2
3 4 4 1 1 2
3 3 4 1 5 6
7 3 4 5 5 5
7 7 4 5 8 8
2 1 5 1 3 1
3 4 3 2 4 2
2 5 1 5 3 5
1 4 3 4 2 1
2 5 2 5 3 4
3 1 4 1 2 1
)"},
};

class OwnPuzzles : public ModelTest, public ::testing::WithParamInterface<OwnPuzzle> {};

TEST_P(OwnPuzzles, rulesSolveThePuzzleSoundly) {
    const OwnPuzzle& own = GetParam();
    const solver::TextReadResult text = solver::readText(own.text);
    ASSERT_TRUE(text.ok) << text.message();
    const Puzzle& p = text.puzzle;
    ASSERT_FALSE(p.solution.empty());
    BruteForce brute(p);
    ASSERT_EQ(brute.count(2), 1) << "not a proper puzzle";
    ASSERT_EQ(brute.firstSolution(), p.solution);
    ASSERT_TRUE(loadAndVerify(b, p, own.name));
    const test_support::LadderRun four = runRules(b, p, own.name, hintSubset);
    EXPECT_TRUE(four.sound);
    EXPECT_EQ(four.finished, own.rulesFinish);
    // The later rules take over where the four stop.
    b = Board{};
    ASSERT_TRUE(loadAndVerify(b, p, own.name));
    const test_support::LadderRun all = runRules(b, p, own.name);
    EXPECT_TRUE(all.sound);
    EXPECT_TRUE(all.finished);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OwnPuzzles, ::testing::ValuesIn(kOwnPuzzles),
                         [](const auto& info) { return std::string(info.param.name); });

// How the ladder fares on the published puzzles of a corpus folder, each
// loaded with groups of up to `largest` cells; every step is checked.
struct CorpusRun {
    int played = 0;
    std::vector<std::string> open;  // the puzzles the rules leave unfinished
};

CorpusRun runCorpus(Board& b, const char* folder, int largest) {
    CorpusRun run;
    for (const auto& file : test_support::corpusFiles({folder})) {
        const std::string name = file.filename().string();
        const auto p = test_support::readPuzzleFile(file);
        if (!p || p->solution.empty()) {
            ADD_FAILURE() << name << ": unreadable or without solution";
            continue;
        }
        b = Board{};
        if (!loadAndVerify(b, *p, name, largest))
            continue;
        ++run.played;
        if (!runRules(b, *p, name).finished)
            run.open.push_back(name);
    }
    return run;
}

// Published puzzles, when the collection is at hand: the rules must finish
// every one, soundly; what each rule does is measured by the benchmark.
TEST_F(ModelTest, rulesAreSoundOnPublishedPuzzles) {
    const auto corpus = test_support::corpusFolder();
    if (!corpus)
        GTEST_SKIP() << "BROKKEL_CORPUS not set";
    const auto files = test_support::corpusFiles({"le5"});
    ASSERT_FALSE(files.empty()) << *corpus / "le5";
    const CorpusRun run = runCorpus(b, "le5", smallGroups);
    EXPECT_EQ(run.played, static_cast<int>(files.size()));
    EXPECT_EQ(run.open, std::vector<std::string>{}) << "the hint rules get stuck";
    RecordProperty("le5_finished", run.played - static_cast<int>(run.open.size()));
    RecordProperty("le5_puzzles", static_cast<int>(files.size()));
}

// The sizes of the groups of a puzzle, each once.
std::set<int> groupSizes(const Puzzle& p) {
    std::map<int, int> size;
    for (int r : p.regions)
        ++size[r];
    std::set<int> sizes;
    for (auto [region, cells] : size)
        sizes.insert(cells);
    return sizes;
}

// Puzzles of the larger genre made by the generator, with the exact
// solver's solution: between them they have groups of every size 1..9, and
// the whole ladder may neither place a wrong digit nor strike a right one,
// on the bare groups as on the minimal givens.
TEST_F(ModelTest, rulesAreSoundOnGeneratedBoardsWithGroupsOfEverySize) {
    std::set<int> sizes;
    for (int side : {7, 11, 15}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            solver::GenerateOptions opt;
            opt.rows = opt.cols = side;
            opt.seed = seed;
            opt.largestGroup = largeGroups;
            const solver::GenerateResult made = solver::generate(opt);
            const std::string name = std::to_string(side) + "x" + std::to_string(side) + " seed " + std::to_string(seed);
            ASSERT_TRUE(made.ok) << name << ": " << made.why();
            const std::set<int> own = groupSizes(made.puzzle);
            sizes.insert(own.begin(), own.end());
            Puzzle bare = made.puzzle;
            std::fill(bare.givens.begin(), bare.givens.end(), 0);
            for (const Puzzle& p : {made.puzzle, bare}) {
                b = Board{};
                if (loadAndVerify(b, p, name, largeGroups))
                    runRules(b, p, name);
            }
        }
    }
    EXPECT_EQ(sizes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The published puzzles with groups of six to eight cells: the rules are
// sound on every one and finish at least 95 % of them (the benchmark
// names the ones left).
TEST_F(ModelTest, rulesAreSoundOnPublishedPuzzlesWithLargeGroups) {
    const auto files = test_support::corpusFiles({"general"});
    if (files.empty())
        GTEST_SKIP() << "BROKKEL_CORPUS not set or without general/";
    const CorpusRun run = runCorpus(b, "general", largeGroups);
    const int finished = run.played - static_cast<int>(run.open.size());
    EXPECT_EQ(run.played, static_cast<int>(files.size()));
    EXPECT_GE(finished * 100, run.played * 95) << finished << " of " << run.played << " finished";
    RecordProperty("general_finished", finished);
    RecordProperty("general_puzzles", run.played);
}

}  // namespace
}  // namespace game_unit_test
