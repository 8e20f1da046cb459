// Published puzzles from the folder named by BROKKEL_CORPUS (its le5/ and
// general/ subfolders, text form with solutions). Skipped when unset.
#include <gtest/gtest.h>

#include "solver.h"
#include "test_support.h"

namespace {

TEST(Corpus, everyPublishedPuzzleHasItsPublishedSolutionAlone) {
    const auto files = solver_test::corpusFiles();
    if (files.empty()) GTEST_SKIP() << "BROKKEL_CORPUS not set or empty";
    for (const auto& f : files) {
        const solver::TextReadResult r = solver_test::readCorpusFile(f);
        ASSERT_TRUE(r.ok) << f << ": line " << r.line << ": " << r.message();
        ASSERT_FALSE(r.puzzle.solution.empty()) << f;
        const solver::SolveResult s = solver::solve(r.puzzle);
        EXPECT_EQ(s.count, 1) << f;
        EXPECT_EQ(s.solution, r.puzzle.solution) << f;
    }
}

}  // namespace
