// Whole puzzles with known solutions, solved by the hint rules exactly as the
// hint command carries them out: no step may place a wrong digit, strike a
// digit of the solution, or leave a position that fails the check.
#include "model_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

namespace game_unit_test {
namespace {

using test_support::PuzzleText;

// Counts the solutions of the text form up to `limit` by plain backtracking,
// without the model, so that a fixture is known to be a proper puzzle.
class BruteForce {
public:
    explicit BruteForce(const PuzzleText& p) : p_(p), grid_(p.givens) {
        for (int r : p.regions)
            ++size_[r];
    }
    int count(int limit) {
        limit_ = limit;
        found_ = 0;
        search(0);
        return found_;
    }
    const std::vector<int>& firstSolution() const { return first_; }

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
            grid_[i] = d;
            search(i + 1);
            grid_[i] = 0;
        }
    }

    const PuzzleText& p_;
    std::vector<int> grid_;
    std::map<int, int> size_;
    std::vector<int> first_;
    int limit_ = 0;
    int found_ = 0;
};

struct RuleRun {
    bool sound = true;
    bool finished = false;
    int applied[5] = {};  // findings carried out, by rule
};

// Carries out findings the way the hint command does: check first, then
// rule 1, else 2, else 3, else 4. Digits are played (origin 2); rule 3
// strikes the candidates of its first entry, rule 4 those of every entry.
RuleRun runRules(const PuzzleText& p, const std::string& name) {
    RuleRun run;
    auto fail = [&](const std::string& what) {
        ADD_FAILURE() << name << ": " << what;
        run.sound = false;
        return run;
    };
    for (;;) {
        if (const std::uint16_t result = checkPuzzle(); result != 0)
            return fail("check fails with " + std::to_string(result));
        TDigitHint hint{};
        THintMarks marks{};
        int rule = 0;
        if (findSingle(hint))
            rule = 1;
        else if (findOnlyPlace(hint))
            rule = 2;
        else if (findTouchBlock(marks))
            rule = 3;
        else if (findSubset(marks))
            rule = 4;
        if (rule == 0)
            break;
        ++run.applied[rule];
        const std::string where = "rule " + std::to_string(rule);
        if (rule <= 2) {
            if (hint.digit != p.solutionAt(hint.cell))
                return fail(where + " places " + std::to_string(hint.digit) + " in cell " + std::to_string(hint.cell));
            placeDigit(hint.cell, hint.digit, 2);
            if (cells[hint.cell].digit != hint.digit)
                return fail(where + " digit refused in cell " + std::to_string(hint.cell));
            continue;
        }
        bool struck = false;
        for (int i = 1; i <= (rule == 3 ? 1 : 6); ++i) {
            const THintMark& m = marks[i];
            if (m.cell == 0 || m.remove == 0)
                continue;
            if (m.remove & (1u << p.solutionAt(m.cell)))
                return fail(where + " strikes the solution's digit in cell " + std::to_string(m.cell));
            struck = struck || (cells[m.cell].options & m.remove) != 0;
            cells[m.cell].options &= static_cast<byte>(m.remove ^ allDigits);
        }
        if (!struck)
            return fail(where + " strikes nothing");
    }
    run.finished = allFilled();
    return run;
}

// Loads the puzzle and checks that every digit of its solution is still a
// candidate after the givens, before the rules start.
bool loadAndVerify(const PuzzleText& p, const std::string& name) {
    const test_support::LoadResult loaded = test_support::loadPuzzle(p);
    if (loaded.groups.kind != groupsOk || !loaded.givensPlaced) {
        ADD_FAILURE() << name << ": does not load (groups " << int(loaded.groups.kind) << ")";
        return false;
    }
    for (int c = 1; c <= p.cellCount(); ++c)
        if ((cells[c].options & (1u << p.solutionAt(c))) == 0) {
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
    const auto p = test_support::parsePuzzleText(own.text);
    ASSERT_TRUE(p && p->hasSolution());
    BruteForce brute(*p);
    ASSERT_EQ(brute.count(2), 1) << "not a proper puzzle";
    ASSERT_EQ(brute.firstSolution(), p->solution);
    ASSERT_TRUE(loadAndVerify(*p, own.name));
    const RuleRun run = runRules(*p, own.name);
    EXPECT_TRUE(run.sound);
    EXPECT_EQ(run.finished, own.rulesFinish);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, OwnPuzzles, ::testing::ValuesIn(kOwnPuzzles),
                         [](const auto& info) { return std::string(info.param.name); });

// Published puzzles, when the collection is at hand: every one must be
// handled soundly; how many the rules finish is reported, not required.
TEST_F(ModelTest, rulesAreSoundOnPublishedPuzzles) {
    const char* corpus = std::getenv("BROKKEL_CORPUS");
    if (corpus == nullptr || *corpus == 0)
        GTEST_SKIP() << "BROKKEL_CORPUS not set";
    const std::filesystem::path folder = std::filesystem::path(corpus) / "le5";
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());

    int finished = 0;
    int applied[5] = {};
    for (const auto& file : files) {
        const std::string name = file.filename().string();
        const auto p = test_support::readPuzzleFile(file);
        if (!p || !p->hasSolution()) {
            ADD_FAILURE() << name << ": unreadable or without solution";
            continue;
        }
        resetModel();
        if (!loadAndVerify(*p, name))
            continue;
        const RuleRun run = runRules(*p, name);
        finished += run.finished ? 1 : 0;
        for (int r = 1; r <= 4; ++r)
            applied[r] += run.applied[r];
        if (std::getenv("BROKKEL_CORPUS_VERBOSE"))
            std::cout << name << (run.finished ? " finished" : " stuck") << " rules " << run.applied[1] << '/'
                      << run.applied[2] << '/' << run.applied[3] << '/' << run.applied[4] << '\n';
    }
    std::cout << "le5: the four rules finish " << finished << " of " << files.size() << " puzzles (findings by rule: "
              << applied[1] << ", " << applied[2] << ", " << applied[3] << ", " << applied[4] << ")\n";
    RecordProperty("le5_finished", finished);
    RecordProperty("le5_puzzles", static_cast<int>(files.size()));
}

}  // namespace
}  // namespace game_unit_test
