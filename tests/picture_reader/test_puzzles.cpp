// Fixtures in the text form, and the corpus read by the program's reader.
#include "test_puzzles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "support/puzzle_text.h"
#include "text_format.h"

namespace picture_test {

namespace {

// A fixture from its size and two blocks of numbers, givens then groups;
// not through the text reader, which refuses digits larger than their
// group.
solver::Puzzle fixture(int rows, int cols, const char* numbers) {
    // A number that cannot be read ends the loops early and leaves the vectors shorter than rows *
    // cols, so a block must hold exactly that many numbers.
    solver::Puzzle p;
    p.rows = rows;
    p.cols = cols;
    std::istringstream in(numbers);
    int v = 0;
    // The count is tested before the extraction: for a 4x4 the loop stops at i = 16 without
    // reading, so the 17th number stays in the stream as the first group number.
    for (int i = 0; i < rows * cols && in >> v; ++i) p.givens.push_back(static_cast<std::uint8_t>(v));
    for (int i = 0; i < rows * cols && in >> v; ++i) p.regions.push_back(v);
    return p;
}

}  // namespace

std::vector<NamedPuzzle> fixturePuzzles() {
    // The order matters: the scan tests take the 4x4 as element 0 and the 6x6 with its oversized
    // digits as element 2, so a new fixture belongs at the end.
    return {
        {"4x4", fixture(4, 4,
                         "1 0 0 0\n0 0 3 0\n0 4 0 0\n0 0 0 2\n"
                         "0 0 1 1\n0 0 1 1\n2 2 3 3\n2 2 3 3\n")},
        {"4x9", fixture(4, 9,
                         "1 0 0 5 0 0 2 0 0\n0 0 3 0 0 4 0 0 1\n0 2 0 0 1 0 0 3 0\n4 0 0 2 0 0 5 0 0\n"
                         "0 0 1 1 1 2 2 3 3\n0 0 1 1 4 2 2 3 3\n5 5 6 4 4 4 7 7 8\n5 5 6 6 4 7 7 8 8\n")},
        {"6x6", fixture(6, 6,
                         "5 0 0 1 0 0\n0 0 0 0 0 7\n0 9 0 0 0 0\n0 0 0 0 0 8\n0 0 1 0 6 0\n0 0 0 0 0 0\n"
                         "0 0 0 1 2 2\n0 0 3 1 2 2\n4 4 3 1 5 6\n4 4 7 8 5 6\n9 9 7 8 8 6\n9 10 10 11 11 6\n")},
    };
}

std::vector<NamedPuzzle> corpusPuzzles() {
    std::vector<NamedPuzzle> out;
    const char* root = std::getenv("BROKKEL_CORPUS");
    if (root == nullptr) return out;
    for (const char* folder : {"le5", "general"}) {
        const std::filesystem::path dir = std::filesystem::path(root) / folder;
        if (!std::filesystem::is_directory(dir)) continue;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path());
        // A directory iterator gives no fixed order; sorting keeps the order of the puzzles the
        // same between runs.
        std::sort(files.begin(), files.end());
        for (const auto& file : files)
            if (auto p = test_support::readPuzzleFile(file)) {
                // The painted puzzle carries just its groups and givens; a solution from the file
                // is dropped.
                p->solution.clear();
                out.push_back({std::string(folder) + "/" + file.filename().string(), std::move(*p)});
            }
    }
    return out;
}

}  // namespace picture_test
