// The one reader of arriving puzzles: the kind it tells, the puzzle it
// gives and each refusal as the window and the command line word it, for
// files, text without a file and what a person names.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "io_unit/odd_files.h"
#include "puzzle_files/puzzle_files.h"
#include "puzzle_files/reading.h"
#include "solver/text_format.h"

namespace fs = std::filesystem;
using puzzle_files::Kind;
using puzzle_files::Reading;
using puzzle_files::Use;

namespace {

const std::string groups = "1 1 4 4\n1 1 4 4\n3 3 2 2\n3 3 2 2\n";
const std::string puzzleText = "4 4\n0 0 0 2\n0 2 3 0\n0 0 0 0\n4 0 0 0\n" + groups;
const std::string webLink = "https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2g";
const std::string damagedWebLink = "https://puzz.link/p?suguru/5/5/cih4Z";
const std::string notAFile = ": is geen gewoon bestand (een pipe, apparaat of socket)";

// The first record of a puzzle file: 4 x 4 in digits mode, with its outer
// walls and four groups of four.
std::string recordBytes(const char* id) {
    std::string bytes(io_unit::newBytes, '\0');
    bytes.replace(0, 4, id);
    bytes[4] = 4;  // height
    bytes[5] = 4;  // width
    bytes[6] = 1;  // digits mode
    for (int c = 0; c < 16; ++c) {
        const int row = c / 4, col = c % 4;
        const int walls = (col % 2 == 0 ? 1 : 4) | (row % 2 == 0 ? 2 : 8);
        char* cell = bytes.data() + 8 + 4 * c;
        cell[0] = char(walls);
        cell[1] = 0x1E;                                   // candidates 1..4
        cell[2] = char(1 + (row / 2) * 2 + col / 2);  // group
    }
    return bytes;
}

class Reader : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        dir = fs::temp_directory_path() / ("puzzle_files_test_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write(const std::string& name, const std::string& content) const {
        const fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
};

// Each refusal in Dutch, with "@" for the file's whole path.
struct Case {
    const char* name;     // in the test's folder
    std::string content;  // nothing: the file is missing
    Use use;
    Kind kind;
    bool ok;
    std::string said;
};

void expectReading(const Reading& read, const Case& c, const std::string& path) {
    EXPECT_EQ(read.kind, c.kind);
    EXPECT_EQ(read.ok, c.ok);
    std::string said = c.said;
    if (const auto at = said.find('@'); at != std::string::npos) said.replace(at, 1, path);
    EXPECT_EQ(texts::dutch(read.why), said);
}

}  // namespace

TEST_F(Reader, filesOfEveryKindAndTheirRefusals) {
    // Four rows of sixteen, each row two groups of eight.
    std::string tooWide = "4 16\n";
    for (int r = 0; r < 4; ++r)
        tooWide += std::string(16, '0') + "\n";
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 16; ++c)
            tooWide += std::to_string(2 * r + 1 + c / 8) + (c == 15 ? "\n" : " ");
    const std::string sixCells =
        "4 4\n0 0 0 0\n0 0 0 0\n0 0 0 0\n0 0 0 0\n1 1 1 2\n1 1 1 2\n3 3 4 4\n3 3 4 4\n";
    const std::string clash = "4 4\n1 0 0 0\n0 1 0 0\n0 0 0 0\n0 0 0 0\n" + groups;
    const std::string badLine = "4 4\n0 0 0 0\n0 0 x 0\n";
    std::string damagedRecord = recordBytes("brox");
    damagedRecord[5] = 99;  // width
    const Case cases[] = {
        {"brox_goed", recordBytes("brox"), Use::window, Kind::record, true, ""},
        {"brox_goed", recordBytes("brox"), Use::commandLine, Kind::record, true, ""},
        {"brox_kort", recordBytes("brox").substr(0, 600), Use::window, Kind::record, false, "leesfout"},
        {"brox_kort", recordBytes("brox").substr(0, 600), Use::commandLine, Kind::record, false, "@: leesfout"},
        {"brok_nieuw", recordBytes("brox"), Use::window, Kind::record, false, "foute file ID"},
        {"brox_stuk", damagedRecord, Use::commandLine, Kind::record, false, "@: beschadigde file"},
        {"brox_weg", {}, Use::window, Kind::none, false, "file niet gevonden"},
        {"weg.txt", {}, Use::window, Kind::none, false, "file niet gevonden"},
        {"weg.txt", {}, Use::commandLine, Kind::none, false, "@: kan het bestand niet openen"},
        {"puzzel.txt", puzzleText, Use::window, Kind::text, true, ""},
        {"puzzel.txt", puzzleText, Use::commandLine, Kind::text, true, ""},
        // A file that holds only a link is that link, refused or not.
        {"link.txt", webLink + "\n", Use::window, Kind::link, true, ""},
        {"link.txt", webLink + "\n", Use::commandLine, Kind::link, true, ""},
        {"stuk.txt", damagedWebLink, Use::window, Kind::link, false, "link beschadigd: teken 'Z' in de muren"},
        {"stuk.txt", damagedWebLink, Use::commandLine, Kind::link, false, "@: link beschadigd: teken 'Z' in de muren"},
        // Text of no kind: the window may yet read a picture in it.
        {"notities.txt", "brood, kaas\n", Use::window, Kind::other, false, "foute filename"},
        {"notities.txt", "brood, kaas\n", Use::commandLine, Kind::text, false,
         "@:1: verwacht een regel \"rijen kolommen\" met twee getallen"},
        {"leeg", "", Use::window, Kind::other, false, "foute filename"},
        // The window's board holds less than the solver takes.
        {"breed.txt", tooWide, Use::window, Kind::text, false,
         "past niet: het venster houdt 4..15 cellen per kant, deze puzzel is 16 x 4"},
        {"breed.txt", tooWide, Use::commandLine, Kind::text, true, ""},
        {"zes.txt", sixCells, Use::window, Kind::text, false,
         "past niet: een groep heeft hoogstens 5 cellen, groep 1 heeft er meer"},
        {"zes.txt", sixCells, Use::commandLine, Kind::text, true, ""},
        {"botst.txt", clash, Use::window, Kind::text, false, "gegeven cijfers botsen in rij 2, kolom 2"},
        {"botst.txt", clash, Use::commandLine, Kind::text, true, ""},
        {"kort.txt", badLine, Use::window, Kind::text, false,
         "tekstvorm beschadigd in regel 3: geen getal in de gegeven cijfers: \"x\""},
        {"kort.txt", badLine, Use::commandLine, Kind::text, false, "@:3: geen getal in de gegeven cijfers: \"x\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.use == Use::window ? " window" : " command line"));
        fs::remove(dir / c.name);
        const std::string path = c.content.empty() && c.kind == Kind::none ? (dir / c.name).string()
                                                                           : write(c.name, c.content);
        expectReading(puzzle_files::readFile(path, c.use), c, path);
    }
}

// A record keeps its whole position for the window; the command line gets
// the solver's puzzle of it as well.
TEST_F(Reader, recordKeepsItsPositionAndGivesTheSolverItsPuzzle) {
    const std::string path = write("brox_goed", recordBytes("brox"));
    const Reading window = puzzle_files::readFile(path, Use::window);
    ASSERT_TRUE(window.ok);
    EXPECT_EQ(window.record.width, 4);
    EXPECT_EQ(window.record.mode, 1);
    EXPECT_EQ(window.record.cells[16].group, 4);
    const Reading line = puzzle_files::readFile(path, Use::commandLine);
    ASSERT_TRUE(line.ok);
    EXPECT_EQ(line.puzzle.cellCount(), 16);
    EXPECT_EQ(line.puzzle.regions[0], line.puzzle.regions[5]);
    EXPECT_NE(line.puzzle.regions[0], line.puzzle.regions[2]);
}

// The text form brings its solution; a link file gives the link's puzzle.
TEST_F(Reader, textBringsItsSolutionAndALinkFileItsPuzzle) {
    const std::string solution = "1 3 4 2\n4 2 3 1\n3 1 2 4\n4 2 1 3\n";
    const Reading text = puzzle_files::readFile(write("opgelost.txt", puzzleText + solution), Use::window);
    ASSERT_TRUE(text.ok) << text.why;
    EXPECT_EQ(text.puzzle.solution, solver::readText(puzzleText + solution).puzzle.solution);
    EXPECT_EQ(text.puzzle.givens[3], 2);

    const Reading fromFile = puzzle_files::readFile(write("link.txt", "  " + webLink + "\r\n"), Use::commandLine);
    const Reading named = puzzle_files::readNamed(webLink);
    ASSERT_TRUE(fromFile.ok && named.ok);
    EXPECT_EQ(fromFile.puzzle.givens, named.puzzle.givens);
    EXPECT_EQ(fromFile.puzzle.regions, named.puzzle.regions);
}

// A folder, a pipe, a device or a socket is refused before a byte is read;
// the window names the last two by the file's name as the command line
// names them by the path.
TEST_F(Reader, namesThatAreNoRegularFileAreRefusedAtOnce) {
    const fs::path pipe = dir / "pijp.txt";
    ASSERT_TRUE(odd_files::makePipe(pipe));
    const fs::path puzzlePipe = dir / "brox_pijp";
    ASSERT_TRUE(odd_files::makePipe(puzzlePipe));
    const odd_files::BoundSocket socket(dir / "sok");
    ASSERT_TRUE(socket.bound);
    for (const fs::path& odd : {pipe, puzzlePipe, fs::path("/dev/zero"), dir / "sok"}) {
        SCOPED_TRACE(odd.string());
        expectReading(puzzle_files::readFile(odd, Use::window),
                      {"", {}, Use::window, Kind::none, false, odd.filename().string() + notAFile}, odd);
        expectReading(puzzle_files::readFile(odd, Use::commandLine),
                      {"", {}, Use::commandLine, Kind::none, false, "@" + notAFile}, odd);
    }
    expectReading(puzzle_files::readFile(dir.string(), Use::window),
                  {"", {}, Use::window, Kind::none, false, dir.filename().string() + ": is een map, geen bestand"}, dir);
    expectReading(puzzle_files::readFile(dir.string() + "/", Use::window),
                  {"", {}, Use::window, Kind::none, false, dir.filename().string() + ": is een map, geen bestand"}, dir);
    expectReading(puzzle_files::readFile(dir.string(), Use::commandLine),
                  {"", {}, Use::commandLine, Kind::none, false, "@: is een map, geen bestand"}, dir);
}

// Text from the clipboard or a drop: a link, the text form, or nothing to
// say about it.
TEST(ReaderText, textWithoutAFile) {
    const struct {
        std::string text;
        Kind kind;
        bool ok;
        std::string said;
    } cases[] = {
        {webLink, Kind::link, true, ""},
        {damagedWebLink, Kind::link, false, "link beschadigd: teken 'Z' in de muren"},
        {puzzleText, Kind::text, true, ""},
        {"4 4", Kind::text, false, "tekstvorm beschadigd in regel 2: regel 1 van de gegeven cijfers ontbreekt"},
        {"dit is geen puzzel", Kind::other, false, ""},
        {"", Kind::other, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Reading read = puzzle_files::readText(c.text);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.ok, c.ok);
        EXPECT_EQ(texts::dutch(read.why), c.said);
    }
}

// On the command line a link stands where a file name does, and its
// refusal names it.
TEST_F(Reader, namedLinkOrFile) {
    solver::Puzzle p;
    texts::MarkedText why;
    EXPECT_TRUE(puzzle_files::readPuzzle(webLink, p, why));
    EXPECT_EQ(p.cols, 5);
    EXPECT_FALSE(puzzle_files::readPuzzle(damagedWebLink, p, why));
    EXPECT_EQ(texts::dutch(why), damagedWebLink + ": link beschadigd: teken 'Z' in de muren");
    const std::string file = write("puzzel.txt", puzzleText);
    ASSERT_TRUE(puzzle_files::readPuzzle(file, p, why));
    EXPECT_EQ(p.givens, solver::readText(puzzleText).puzzle.givens);
}
