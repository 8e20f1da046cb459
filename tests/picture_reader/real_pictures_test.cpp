// Real pictures of published puzzles, read as `brokkel scan` reads them,
// against their true reading: a table of which read exactly and, for the
// others, why not yet. The pictures lie outside the repository, in
// BROKKEL_PICTURES or else ../shared/pictures beside the source; without
// them the test is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "picture_file/picture_file.h"
#include "picture_maker.h"
#include "reading_check.h"
#include "text_format.h"

namespace picture_test {

namespace {

struct RealPicture {
    const char* file;
    bool exact;       // read exactly today
    const char* why;  // when not: what the reader lacks
};

// A row needs two files in the pictures folder: the picture named here and a text file of the same
// stem, which truthOf reads. Rows marked true are asserted to read exactly. Rows marked false are
// loaded, read and counted too, but their outcome is just printed.
const RealPicture realPictures[] = {
    {"app_screenshot_grey_givens_6cell_5x4.jpg", true, ""},
    {"solved_render_two_colour_digits_6x6.png", true, ""},
    {"solved_render_two_colour_digits_8x8.png", true, ""},
    {"solved_web_render_6cell_4x4.png", true, ""},
    {"web_page_screenshot_red_givens_6x6.png", true, ""},
    {"web_render_blue_digits_7cell_10x10.png", true, ""},
    {"web_render_dotted_lines_red_givens_6cell_7x7.png", true, ""},
    {"web_render_coloured_6cell_10x15.png", false, "een muur tussen gekleurde vlakken, als twijfel genoemd"},
    {"magazine_photo_coloured_11x5.jpg", false, "een muur in een kleine, vage foto"},
    {"annotated_render_coloured_6cell_6x6.png", false, "handgetekende lussen en kruisen worden weggelaten en genoemd, maar een rechte rode streep lijkt een gedrukte 1"},
    {"app_screenshot_emoji_givens_5x5.png", false, "plaatjes als cijfers, met hun betekenis in een legenda ernaast"},
    {"terminal_screenshot_colour_blocks_no_walls_solved_6x6.png", false, "groepen alleen door kleur, zonder lijnen"},
};

// The environment variable wins whenever it is set, even to an empty string; an empty path is no
// directory, so the test then skips instead of trying the fallback.
std::filesystem::path picturesFolder() {
    if (const char* folder = std::getenv("BROKKEL_PICTURES")) return folder;
    return std::filesystem::path(BROKKEL_SOURCE_DIR) / ".." / "shared" / "pictures";
}

// The extension is replaced on a copy of the path, so a picture x.png takes its truth from x.txt.
// Text that readText refuses throws with the picture's path in the message, because without a
// truth there is nothing to compare.
solver::Puzzle truthOf(const std::filesystem::path& picture) {
    std::ifstream in(std::filesystem::path(picture).replace_extension(".txt"));
    std::stringstream text;
    text << in.rdbuf();
    const solver::TextReadResult read = solver::readText(text.str());
    if (!read.ok) throw std::runtime_error(picture.string() + ": " + read.message());
    return read.puzzle;
}

TEST(RealPictures, readAsTheTableSays) {
    const std::filesystem::path folder = picturesFolder();
    if (!std::filesystem::is_directory(folder))
        GTEST_SKIP() << "de echte afbeeldingen in " << folder << " ontbreken";
    int exact = 0, silentlyWrong = 0, doubtedRight = 0;
    for (const RealPicture& p : realPictures) {
        const std::filesystem::path file = folder / p.file;
        picture_file::LoadedPicture picture;
        texts::MarkedText error;
        // A picture that does not load ends the whole test here, so later rows are not read and no
        // totals are printed.
        ASSERT_TRUE(picture_file::loadPicture(file.string(), picture, error)) << p.file;
        const solver::Puzzle truth = truthOf(file);
        const picture_reader::Reading reading =
            picture_reader::readPicture(greyView(picture.grey), colourView(picture.colour));
        const std::string difference = readingDifference(truth, reading);
        const ErrorCounts counts = errorCounts(truth, reading);
        std::printf("%-60s %-6s stil fout %3d, twijfel bij goed %3d  %s\n", p.file, difference.empty() ? "exact" : "",
                    counts.silentlyWrong, counts.doubtedRight, difference.empty() ? "" : p.why);
        // The bool counts as 0 or 1, so this adds one for a reading without differences.
        exact += difference.empty();
        silentlyWrong += counts.silentlyWrong;
        doubtedRight += counts.doubtedRight;
        // A row marked false that reads exactly does not fail; it prints "exact" without its
        // reason, which is the sign that the flag can be changed.
        if (p.exact) {
            EXPECT_EQ(difference, "") << p.file;
            // An exact reading may still carry needless doubts, which the difference does not
            // show, so they are asserted apart.
            EXPECT_EQ(counts.doubtedRight, 0) << p.file;
        }
    }
    std::printf("exact %d van %zu; stil fout %d, twijfel bij goed %d\n", exact, std::size(realPictures), silentlyWrong,
                doubtedRight);
}

}  // namespace

}  // namespace picture_test
