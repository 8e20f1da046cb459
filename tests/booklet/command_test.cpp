/*
 * Runs the booklet command in this process through cli::run and checks its exit status, its two
 * output streams and the file it leaves. Each test works in a temporary directory of its own, in
 * which the helpers write puzzle files and read the result back. Successful calls are checked by
 * their exact result line and the first bytes of the PDF. Refused calls are checked by their
 * message and, in most tests, by the absence of the output file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli.h"
#include "generate.h"
#include "text_format.h"

namespace fs = std::filesystem;

namespace {

// A 5 x 6 puzzle with one solution in the text form.
const char* const unique =
    "5 6\n"
    "2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n"
    "1 1 2 2 3 3\n1 1 4 3 3 3\n5 4 4 6 6 7\n5 5 4 6 7 7\n5 5 8 8 7 7\n";

// A 9 x 9 puzzle with groups of up to nine cells and one solution.
std::string nineCells() {
    // The fixed seed gives the same puzzle in every run.
    solver::GenerateOptions g;
    g.largestGroup = 9;
    g.seed = 7;
    return solver::writeText(solver::generate(g).puzzle);
}

// What one call leaves behind. The streams are kept apart because the result line goes to out,
// while progress and refusals go to err.
struct Outcome {
    int status;
    std::string out, err;
};

// The fixture owns the directory `dir`: made empty before each test and removed with all its
// contents afterwards.
class Boekje : public ::testing::Test {
protected:
    // The directory carries the test's name, so different tests run at the same time do not touch
    // each other's files. Removing it first clears what an aborted run may have left, which would
    // upset the checks that no file exists.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("brokkel_boekje_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // `brokkel boekje` with the arguments, in this process.
    Outcome boekje(std::vector<std::string> args) {
        // The argument list starts at the subcommand; there is no program name before it.
        args.insert(args.begin(), "boekje");
        std::ostringstream out, err;
        const int status = cli::run(args, out, err);
        return {status, out.str(), err.str()};
    }

    std::string path(const std::string& name) const { return (dir / name).string(); }

    // Returns the full path, so that a call can stand directly in an argument list. The unnamed
    // stream is destroyed at the end of its statement, so the text is flushed and the file closed
    // before the path is handed on. Binary mode keeps the bytes as given.
    std::string write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
        return path(name);
    }

    // A file that cannot be opened gives an empty string, so a missing PDF shows up as a failed
    // comparison with "%PDF-".
    static std::string read(const std::string& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    fs::path dir;
};

TEST_F(Boekje, NewPuzzlesWrittenAsPdfNamingSeedAndPages) {
    const std::string pdf = path("b.pdf");
    const Outcome r = boekje({"--aantal", "3", "--breedte", "4", "--hoogte", "5", "--niveau", "makkelijk..gemiddeld",
                              "--seed", "9", "--per-pagina", "2", "--titel", "Proef", pdf});
    EXPECT_EQ(r.status, cli::exitOk) << r.err;
    // Three puzzles at two a page take 2 puzzle pages, and their solutions 1 more: 3 pages.
    EXPECT_EQ(r.out, pdf + ": 3 puzzels op 3 pagina's (seed 9)\n");
    EXPECT_NE(r.err.find("puzzel 3 van 3 gemaakt"), std::string::npos) << r.err;
    // rfind from position 0 can match only at the start, so this tests a prefix without searching
    // the whole file.
    EXPECT_EQ(read(pdf).rfind("%PDF-", 0), 0u);
}

// New puzzles of groups up to nine cells, and a file of them.
TEST_F(Boekje, LargestGroupChoiceAndFilesWithGroupsOfNine) {
    const std::string pdf = path("groot.pdf");
    const Outcome r = boekje({"--aantal", "3", "--grootste-groep", "9", "--niveau", "makkelijk", "--seed", "4",
                              "--per-pagina", "2", pdf});
    EXPECT_EQ(r.status, cli::exitOk) << r.err;
    EXPECT_EQ(r.out, pdf + ": 3 puzzels op 3 pagina's (seed 4)\n");
    EXPECT_EQ(read(pdf).rfind("%PDF-", 0), 0u);

    // This writes over the PDF of the first call. One puzzle gives a puzzle page and a solution
    // page, and no seed is named because nothing was generated.
    const Outcome file = boekje({write("negen.txt", nineCells()), pdf});
    EXPECT_EQ(file.status, cli::exitOk) << file.err;
    EXPECT_EQ(file.out, pdf + ": 1 puzzel op 2 pagina's\n");

    // One below the range, one above it, and no number at all.
    for (const char* wrong : {"4", "10", "x"}) {
        const Outcome refused = boekje({"--grootste-groep", wrong, path("niet.pdf")});
        EXPECT_EQ(refused.status, cli::exitError) << wrong;
        EXPECT_NE(refused.err.find("--grootste-groep vraagt een getal 5..9"), std::string::npos) << refused.err;
    }
    // 7 is within 5..9, so the refusal can come only from combining the option with a puzzle file.
    const Outcome mixed = boekje({"--grootste-groep", "7", write("p.txt", unique), path("niet.pdf")});
    EXPECT_EQ(mixed.status, cli::exitError);
    EXPECT_NE(mixed.err.find("--grootste-groep en --seed horen bij nieuwe puzzels"), std::string::npos) << mixed.err;
    EXPECT_FALSE(fs::exists(path("niet.pdf")));
}

TEST_F(Boekje, PuzzlesOfFilesAndLinksWithoutSeed) {
    // The capitals in the extension show that the output name is recognised whatever its case.
    const std::string pdf = path("eigen.PDF");
    // A file and a link are mixed in one call. Two puzzles at one a page plus a page of solutions
    // make 3 pages.
    const Outcome r =
        boekje({"--per-pagina", "1", write("p.txt", unique), "https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2g", pdf});
    EXPECT_EQ(r.status, cli::exitOk) << r.err;
    EXPECT_EQ(r.out, pdf + ": 2 puzzels op 3 pagina's\n");
    EXPECT_EQ(read(pdf).rfind("%PDF-", 0), 0u);
}

TEST_F(Boekje, RefusedCallsAndPuzzlesWriteNothing) {
    const std::string puzzle = write("p.txt", unique);
    std::string open(unique);
    // The search finds the first row of givens after the header "5 6", and only its first
    // character, the 2, is replaced. Were the row ever changed in `unique`, find would give npos
    // and replace would throw.
    open.replace(open.find("2 0 0 0 3 0"), 1, "0");  // one given fewer: several solutions
    const std::string several = write("open.txt", open);
    const std::string pdf = path("uit.pdf");
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Numbers lie just outside their ranges, such as 0 and 101 for 1..100. The lone "--aantal"
    // lacks its value, and the lone puzzle file leaves no PDF name at the end. In the last case a
    // good puzzle comes first, so one bad puzzle refuses the whole booklet.
    const Case cases[] = {
        {{"--aantal", "0", pdf}, "--aantal vraagt een getal 1..100"},
        {{"--aantal", "101", pdf}, "--aantal vraagt een getal 1..100"},
        {{"--breedte", "3", pdf}, "--breedte vraagt een getal 4..15"},
        {{"--hoogte", "16", pdf}, "--hoogte vraagt een getal 4..15"},
        {{"--per-pagina", "3", pdf}, "--per-pagina vraagt 1, 2, 4 of 6"},
        {{"--niveau", "heel moeilijk", pdf}, "--niveau vraagt makkelijk"},
        {{"--niveau", "moeilijk-makkelijk", pdf}, "--niveau vraagt makkelijk"},
        {{"--seed", "-1", pdf}, "--seed vraagt een geheel getal"},
        {{"--aantal"}, "--aantal vraagt een getal"},
        {{"--kleur", "rood", pdf}, "onbekende optie '--kleur'"},
        {{}, "het laatste argument is het PDF-bestand"},
        {{puzzle}, "het laatste argument is het PDF-bestand"},
        {{"--aantal", "2", puzzle, pdf}, "horen bij nieuwe puzzels, niet bij PUZZELs"},
        {{path("weg.txt"), pdf}, "weg.txt: kan het bestand niet openen"},
        {{puzzle, several, pdf}, "open.txt: de puzzel heeft meer dan een oplossing"},
    };
    for (const Case& c : cases) {
        const Outcome r = boekje(c.args);
        EXPECT_EQ(r.status, cli::exitError) << c.says;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // All cases name the same output path, so a file written by one would fail the later ones
        // too.
        EXPECT_FALSE(fs::exists(pdf)) << c.says;
    }
}

TEST_F(Boekje, DeviceOrPipeAsOutputRefusedWithTheSeed) {
    // Both names end in .pdf, so it is the kind of file that must lead to the refusal and not the
    // name. Opening a pipe for writing normally waits for a reader, and there is none here: if
    // this test hangs, the pipe was opened before its kind was checked.
    fs::create_symlink("/dev/null", dir / "null.pdf");
    ASSERT_EQ(::mkfifo(path("pipe.pdf").c_str(), 0600), 0);
    for (const char* name : {"null.pdf", "pipe.pdf"}) {
        const Outcome r = boekje({"--aantal", "1", "--breedte", "4", "--hoogte", "4", "--seed", "2", path(name)});
        EXPECT_EQ(r.status, cli::exitError);
        EXPECT_NE(r.err.find(name + std::string(": schrijffout: geen gewoon bestand (seed 2)")), std::string::npos)
            << r.err;
    }
}

TEST_F(Boekje, LevelNotFoundIsAResultNotAUsageError) {
    const Outcome r = boekje({"--aantal", "1", "--breedte", "4", "--hoogte", "4", "--niveau", "zeer moeilijk", "--seed",
                              "1", path("z.pdf")});
    // A level that was not found has an exit status other than that of wrong arguments, so scripts
    // can tell the two apart.
    EXPECT_EQ(r.status, cli::exitResult);
    EXPECT_NE(r.err.find("puzzel 1 (zeer moeilijk, 4 x 4) niet gevonden"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("(seed 1)"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(path("z.pdf")));
}

// With English chosen the progress, the result line and the booklet's
// refusals come in English; the file names and numbers in them stay.
TEST_F(Boekje, EnglishProgressResultAndRefusals) {
    const std::string pdf = path("b.pdf");
    const Outcome made = boekje({"--lang", "en", "--aantal", "2", "--breedte", "4", "--hoogte", "4", "--seed", "9",
                                 "--per-pagina", "1", pdf});
    EXPECT_EQ(made.status, cli::exitOk) << made.err;
    EXPECT_EQ(made.out, pdf + ": 2 puzzles on 3 pages (seed 9)\n");
    // The whole stream is compared, so nothing but the progress lines may appear on it.
    EXPECT_EQ(made.err, "puzzle 1 of 2 made\npuzzle 2 of 2 made\n");

    std::string open(unique);
    open.replace(open.find("2 0 0 0 3 0"), 1, "0");
    const std::string several = write("open.txt", open);
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{"--aantal", "0", path("x.pdf")}, "brokkel boekje: --aantal needs a number 1..100\n"},
        {{several, path("x.pdf")}, "brokkel boekje: " + several + ": the puzzle has more than one solution\n"},
        {{"--aantal", "1", "--breedte", "4", "--hoogte", "4", "--niveau", "zeer moeilijk", "--seed", "1", path("x.pdf")},
         "brokkel boekje: puzzle 1 (very hard, 4 x 4) not found with 4 seeds: very hard hardly ever occurs on 4 x 4: "
         "choose a larger board (seed 1)\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--lang", "en"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome r = boekje(args);
        // Only the start has to match, so further text may follow, but no progress line may come
        // before the refusal.
        EXPECT_EQ(r.err.rfind(c.says, 0), 0u) << r.err;
        EXPECT_FALSE(fs::exists(path("x.pdf")));
    }
}

}  // namespace
