// The accuracy table: test puzzles painted once per kind of distortion,
// each picture from its own seed, and the share read exactly (size, every
// group and every given) per kind. At least 98 % overall. Every kind
// paints all fixed puzzles and every third corpus puzzle (every ninth
// under the sanitizers), starting one further along for each kind, so
// that three kinds in a row cover the whole corpus.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "distortions.h"
#include "picture_maker.h"
#include "reading_check.h"
#include "test_puzzles.h"

namespace picture_test {

namespace {

TEST(PictureAccuracy, generatedPicturesReadExactly) {
#ifdef BROKKEL_PICTURE_SAMPLE
    constexpr std::size_t stride = BROKKEL_PICTURE_SAMPLE;
#else
    constexpr std::size_t stride = 3;
#endif
    std::vector<NamedPuzzle> puzzles = fixturePuzzles();
    const std::size_t fixed = puzzles.size();
    const std::vector<NamedPuzzle> corpus = corpusPuzzles();
    if (corpus.empty()) std::printf("BROKKEL_CORPUS niet gezet: alleen de vaste puzzels\n");
    puzzles.insert(puzzles.end(), corpus.begin(), corpus.end());
    int allRead = 0, allCount = 0;
    std::printf("%-40s %8s %8s\n", "vervorming", "foto's", "exact");
    for (std::size_t k = 0; k < distortions().size(); ++k) {
        int read = 0, count = 0;
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            // The index in the whole list keeps each picture's seed.
            if (i >= fixed && (i - fixed) % stride != k % stride) continue;
            ++count;
            const PictureStyle style = distortedStyle(k, i);
            const QImage picture = paintPuzzle(puzzles[i].puzzle, style);
            const std::string wrong = readingDifference(puzzles[i].puzzle, picture_reader::readPicture(greyView(picture)));
            if (wrong.empty())
                ++read;
            else if (std::getenv("BROKKEL_PICTURE_VERBOSE") != nullptr)
                std::printf("  %s, %s (%s%s): %s\n", distortions()[k].name, puzzles[i].name.c_str(),
                            style.family.toStdString().c_str(), style.bold ? ", vet" : "", wrong.c_str());
        }
        std::printf("%-40s %8d %7.1f%%\n", distortions()[k].name, count, 100.0 * read / count);
        allRead += read;
        allCount += count;
    }
    const double share = 100.0 * allRead / allCount;
    std::printf("%-40s %8d %7.1f%%\n", "alle", allCount, share);
    EXPECT_GE(share, 98.0);
}

}  // namespace

}  // namespace picture_test
