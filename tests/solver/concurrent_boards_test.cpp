// Boards are plain values: two threads that play and grade puzzles at the
// same time, each on boards of its own, get exactly what one thread gets
// doing the same work one puzzle after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "game_unit/game_unit.h"
#include "grade.h"
#include "model_load.h"
#include "support/puzzle_text.h"
#include "support/technique_puzzles.h"
#include "text_format.h"

namespace {

namespace gu = game_unit;
using solver::Puzzle;

struct Played {
    gu::Board board;  // the position where the ladder found nothing more
    int hints = 0;    // hints carried out on the way
    solver::GradeResult grade;
};

// The puzzle must fit the board. Plays the hint ladder to its end on a
// board of its own, then grades the puzzle, which plays on yet another.
Played play(const Puzzle& p) {
    Played out;
    EXPECT_TRUE(solver::loadIntoBoard(p, out.board).fits());
    for (; out.hints < 6 * gu::maxCells; ++out.hints) {
        gu::TDigitHint place{};
        gu::THintMarks marks{};
        const gu::byte kind = gu::findHint(out.board, gu::lastRule, place, marks);
        if (kind == 0)
            break;
        gu::carryOutHint(out.board, kind, place, marks);
    }
    out.grade = solver::grade(p);
    return out;
}

bool sameGrade(const solver::GradeResult& a, const solver::GradeResult& b) {
    return a.outcome == b.outcome && a.hardestRule == b.hardestRule && a.steps == b.steps &&
           std::equal(std::begin(a.perRule), std::end(a.perRule), std::begin(b.perRule));
}

// The technique puzzles, and the published ones the board can hold when
// BROKKEL_CORPUS names the collection.
std::vector<Puzzle> puzzles() {
    std::vector<Puzzle> out;
    for (std::string_view text : {test_support::contradictionPuzzle, test_support::stuckPuzzle}) {
        const solver::TextReadResult t = solver::readText(text);
        EXPECT_TRUE(t.ok) << t.message();
        out.push_back(t.puzzle);
    }
    const char* corpus = std::getenv("BROKKEL_CORPUS");
    if (corpus == nullptr || *corpus == 0)
        return out;
    std::vector<std::filesystem::path> files;
    const std::filesystem::path folder = std::filesystem::path(corpus) / "le5";
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (const auto p = test_support::readPuzzleFile(file))
            out.push_back(*p);
    return out;
}

// The threads take the puzzles in opposite orders, turning round after
// each pass, so that they work on different puzzles at most moments and
// meet on the same one now and then.
TEST(ConcurrentBoards, twoThreadsGetWhatOneThreadGetsInTurn) {
    const std::vector<Puzzle> list = puzzles();
    std::vector<Played> inTurn;
    for (const Puzzle& p : list)
        inTurn.push_back(play(p));
    ASSERT_TRUE(gu::allFilled(inTurn[0].board));  // the work is real: solved
    ASSERT_FALSE(gu::allFilled(inTurn[1].board));  // and stuck
    EXPECT_EQ(inTurn[0].grade.hardestRule, gu::hintContradiction);

    constexpr int passes = 4;
    const std::size_t n = list.size();
    std::vector<Played> together[2][passes];
    std::latch start(2);
    auto worker = [&](int t) {
        start.arrive_and_wait();
        for (int pass = 0; pass < passes; ++pass) {
            const bool forward = (t + pass) % 2 == 0;
            together[t][pass].resize(n);
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t i = forward ? k : n - 1 - k;
                together[t][pass][i] = play(list[i]);
            }
        }
    };
    std::thread first(worker, 0), second(worker, 1);
    first.join();
    second.join();

    for (int t = 0; t < 2; ++t)
        for (int pass = 0; pass < passes; ++pass)
            for (std::size_t i = 0; i < n; ++i) {
                SCOPED_TRACE(testing::Message() << "thread " << t << ", pass " << pass << ", puzzle " << i);
                const Played& got = together[t][pass][i];
                EXPECT_TRUE(got.board == inTurn[i].board);
                EXPECT_EQ(got.hints, inTurn[i].hints);
                EXPECT_TRUE(sameGrade(got.grade, inTurn[i].grade));
            }
}

}  // namespace
