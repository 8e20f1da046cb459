// Published puzzles from the folder named by BROKKEL_CORPUS (its le5/ and
// general/ subfolders, text form with solutions). Skipped when unset.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "solver.h"
#include "text_format.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> corpusFiles() {
    std::vector<fs::path> files;
    const char* root = std::getenv("BROKKEL_CORPUS");
    if (!root || !*root) return files;
    for (const char* sub : {"le5", "general"}) {
        const fs::path dir = fs::path(root) / sub;
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Corpus, everyPublishedPuzzleHasItsPublishedSolutionAlone) {
    const auto files = corpusFiles();
    if (files.empty()) GTEST_SKIP() << "BROKKEL_CORPUS not set or empty";
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const solver::TextReadResult r = solver::readText(ss.str());
        ASSERT_TRUE(r.ok) << f << ": line " << r.line << ": " << r.message();
        ASSERT_FALSE(r.puzzle.solution.empty()) << f;
        const solver::SolveResult s = solver::solve(r.puzzle);
        EXPECT_EQ(s.count, 1) << f;
        EXPECT_EQ(s.solution, r.puzzle.solution) << f;
    }
}

}  // namespace
