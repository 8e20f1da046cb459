// The accuracy table: test puzzles painted once per kind of distortion,
// each picture from its own seed, and the share read exactly (size, every
// group and every given) per kind, with the cells and wall pieces read
// wrong without being named and those named though read right. At least
// 98 % over the settled kinds together, 85 % for each kind still being
// learned; open kinds are only measured. Every kind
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
    std::printf("%-40s %8s %8s %10s %10s\n", "vervorming", "foto's", "exact", "stil fout", "twijfel");
    for (std::size_t k = 0; k < distortions().size(); ++k) {
        int read = 0, count = 0;
        ErrorCounts errors;
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            // The index in the whole list keeps each picture's seed.
            if (i >= fixed && (i - fixed) % stride != k % stride) continue;
            ++count;
            const PictureStyle style = distortedStyle(k, i);
            const Painted painted = paintPicture(puzzles[i].puzzle, style);
            const QImage& picture = painted.grey;
            const picture_reader::Reading reading =
                picture_reader::readPicture(greyView(picture), colourView(painted.colour));
            const std::string wrong = readingDifference(puzzles[i].puzzle, reading);
            const ErrorCounts e = errorCounts(puzzles[i].puzzle, reading);
            errors.silentlyWrong += e.silentlyWrong;
            errors.doubtedRight += e.doubtedRight;
            if (wrong.empty())
                ++read;
            else if (std::getenv("BROKKEL_PICTURE_VERBOSE") != nullptr)
                std::printf("  %s, %s (%s%s): %s\n", distortions()[k].name, puzzles[i].name.c_str(),
                            style.family.toStdString().c_str(), style.bold ? ", vet" : "", wrong.c_str());
        }
        std::printf("%-40s %8d %7.1f%% %10d %10d\n", distortions()[k].name, count, 100.0 * read / count, errors.silentlyWrong,
                    errors.doubtedRight);
        if (distortions()[k].standing == Distortion::Standing::open) continue;
        if (distortions()[k].standing == Distortion::Standing::learning) {
            EXPECT_GE(100.0 * read / count, 85.0) << distortions()[k].name;
            continue;
        }
        allRead += read;
        allCount += count;
    }
    const double share = 100.0 * allRead / allCount;
    std::printf("%-40s %8d %7.1f%%\n", "alle vaste soorten", allCount, share);
    EXPECT_GE(share, 98.0);
}

}  // namespace

}  // namespace picture_test
