/*
 * Drives the command line in process: arguments go into cli::run, string streams stand in for the
 * standard streams, and the tests compare the exit status and both texts with literal
 * expectations. The fixture gives a test an empty temporary folder, where it writes its inputs and
 * looks for outputs. Most inputs derive from one small puzzle and its solution by changing single
 * characters or swapping the givens. Tests about Dutch texts call a helper that puts the language
 * option in front; tests about the language itself pass their arguments unchanged and set the
 * locale variables first. One test near the end starts the built program through the shell,
 * because buffering by the C library cannot be seen in process.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <streambuf>
#include <thread>

#include "../io_unit/odd_files.h"
#include "../support/hidden_contradiction.h"
#include "../support/regions.h"
#include "cli.h"
#include "generate.h"
#include "io_unit/io_unit.h"
#include "level_names.h"
#include "model_load.h"
#include "text_format.h"

namespace fs = std::filesystem;

namespace {

// A 5 x 6 puzzle with one solution; its givens are minimal.
const char* const unique =
    "5 6\n"
    "2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n"
    "1 1 2 2 3 3\n1 1 4 3 3 3\n5 4 4 6 6 7\n5 5 4 6 7 7\n5 5 8 8 7 7\n";
// Digits alone, without the size line, and ending in a newline. So it can be compared with solve's
// output by appending the verdict, and it can also serve as five rows of givens in withGivens.
const char* const solution = "2 1 2 1 3 2\n3 4 3 4 5 1\n5 1 2 1 2 3\n4 3 4 3 4 1\n1 2 1 2 5 2\n";

// What one call left behind. The order of the members matters: brokkel and run fill it by position
// with status, standard output and standard error.
struct Outcome {
    int status;
    std::string out, err;
};

// Dutch whatever the machine's locale says, as the tests compare its texts.
Outcome brokkel(std::vector<std::string> args) {
    // In front of the command, so that a call with no arguments at all still has its language:
    // brokkel({}) passes just --taal nl and must get the usage error. The vector is a copy, so the
    // caller's arguments stay as they were for later checks.
    args.insert(args.begin(), {"--taal", "nl"});
    std::ostringstream out, err;
    const int status = cli::run(args, out, err);
    return {status, out.str(), err.str()};
}

// Tests that touch files derive from this class. The folder exists before the test body starts and
// goes away after it, so a test may leave whatever it wrote.
class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's own name is part of the path, so two different tests of this fixture do not
        // share a folder, even when they run as separate processes at the same time.
        dir = fs::temp_directory_path() /
              ("brokkel_cli_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed leaves its folder behind. Old files would spoil tests that list
        // the whole folder or check that an output does not exist. Removing a path that is not
        // there is no error.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    // Runs after a failed ASSERT too, as that only leaves the test body.
    void TearDown() override { fs::remove_all(dir); }

    // Puts a text into the test's folder and returns the path as a string, ready to be an
    // argument. A file of the same name is replaced, which the loops that reuse one name count on.
    std::string write(const std::string& name, const std::string& text) {
        const fs::path p = dir / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a command reads it. Binary mode keeps the bytes as given, which the test
        // with CR LF line ends needs.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }

    // The bytes of a file as one string. A file that cannot be opened gives an empty string, so a
    // comparison with known text then fails instead of throwing.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // Set in SetUp, not in a constructor; it is empty until then.
    fs::path dir;
};

// Opens the pipes for writing and closes them again every few seconds
// until the test ends, so that a reader waiting on one gets an empty input
// and the test fails instead of hanging.
class Rescue {
public:
    // Starts the helper thread at once. The paths are captured by copy because the parameter is
    // gone once the constructor returns, while the thread goes on using them.
    explicit Rescue(std::vector<std::string> pipes)
        : helper([this, pipes] {
              // Held by the helper except while it waits, so reading the flag in the predicate is
              // guarded.
              std::unique_lock lock(mutex);
              // wait_for returns false when five seconds pass with the flag still unset, and the
              // pipes then get their turn; it returns true once the flag is set, which ends the
              // loop. O_NONBLOCK together with O_RDWR keeps the helper itself from waiting for
              // another end of the pipe. The close right after it leaves the reader without a
              // writer, which it sees as the end of its input.
              while (!ended.wait_for(lock, std::chrono::seconds(5), [this] { return done; }))
                  for (const std::string& p : pipes) ::close(::open(p.c_str(), O_RDWR | O_NONBLOCK));
          }) {}
    // Ends the helper early instead of letting it sit out its five seconds. A thread that is still
    // joinable when destroyed would terminate the program, so the join cannot be left out.
    ~Rescue() {
        {
            // The flag changes under the mutex, so the helper cannot find it unset and then miss
            // the notification before it starts waiting. The scope closes before the join, because
            // the helper needs this mutex to wake up and finish.
            std::lock_guard lock(mutex);
            done = true;
        }
        ended.notify_one();
        helper.join();
    }

private:
    // Guards the flag below; the condition variable waits with it.
    std::mutex mutex;
    std::condition_variable ended;
    // Goes from false to true once, in the destructor.
    bool done = false;
    // Must stay the last member. Members are initialised in the order they are declared, and the
    // thread uses the mutex, the condition variable and the flag as soon as it starts.
    std::thread helper;
};

TEST_F(Cli, solvePrintsTheGridAndSaysUnique) {
    // The file name ends in .txt and does not start with brox_, as the names of puzzle files do in
    // these tests.
    const Outcome r = brokkel({"solve", write("a.txt", unique)});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(solution) + "uniek\n");
    EXPECT_EQ(r.err, "");
}

// Text saved by an editor that starts with a byte-order mark and ends its
// lines with CR LF is the same puzzle, as it is for the window.
TEST_F(Cli, solveTakesATextWithByteOrderMarkAndCrLf) {
    // These three bytes are the byte-order mark in UTF-8.
    std::string text = "\xEF\xBB\xBF";
    // Each newline becomes two characters and the rest are copied one by one. Both branches build
    // a std::string because the conditional needs one common type.
    for (const char* p = unique; *p; ++p) text += *p == '\n' ? std::string("\r\n") : std::string(1, *p);
    const Outcome r = brokkel({"solve", write("a.txt", text)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, std::string(solution) + "uniek\n");
}

// Status 0 stands for one solution; several and none both give 1 and are told apart by the text.
// Several solutions print the verdict without a grid.
TEST_F(Cli, solveExitsNonZeroUnlessUnique) {
    std::string several = unique;
    // The size line "5 6\n" takes four characters, so index 4 is row 1, column 1. A cell and its
    // separator take two, which makes index 6 row 1, column 2.
    several[4] = '0';  // the first given
    std::string none = unique;
    none[6] = '2';     // beside the given 2
    const Outcome s = brokkel({"solve", write("s.txt", several)});
    EXPECT_EQ(s.status, 1);
    EXPECT_EQ(s.out, "meerdere oplossingen\n");
    const Outcome n = brokkel({"solve", write("n.txt", none)});
    EXPECT_EQ(n.status, 1);
    // The verdict with its newline is 15 characters long. The lines after it name the givens to
    // blame and have a test of their own below.
    EXPECT_EQ(n.out.substr(0, 15), "geen oplossing\n");
    // Several files: each named, and the worst outcome decides.
    const Outcome both = brokkel({"solve", write("u.txt", unique), dir / "n.txt"});
    // The first file alone would give 0 and the second gives 1, so the higher status must win
    // although the good puzzle came first.
    EXPECT_EQ(both.status, 1);
    EXPECT_NE(both.out.find("u.txt:\n"), std::string::npos);
    EXPECT_NE(both.out.find("geen oplossing"), std::string::npos);
}

// Without a solution the givens to blame are named by row and column: each
// given that explains it alone, else the pairs; when the groups cannot be
// filled at all, no given is blamed.
TEST_F(Cli, solveNamesTheSuspectGivensOfAPuzzleWithoutSolution) {
    // The size line is left out here because the cases share it; it is put in front when the file
    // is written.
    struct Case {
        std::string givens;  // the five rows of givens
        const char* regions;
        std::string said;
    };
    const char* const regions = "1 1 2 2 3 3\n1 1 4 3 3 3\n5 4 4 6 6 7\n5 5 4 6 7 7\n5 5 8 8 7 7\n";
    // In the first case the two 2s touch, so taking away either one helps and both are named
    // alone. In the second no single 4 is enough, so the two are named as a pair. In the third the
    // groups are pairs of cells stacked straight above each other: each must hold 1 and 2, and two
    // stacked pairs form a 2 x 2 block in which equal digits always touch, whatever the givens.
    const Case cases[] = {
        {"2 2 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n", regions,
         "verdacht: de 2 in rij 1, kolom 1\nverdacht: de 2 in rij 1, kolom 2\n"},
        {"4 0 0 0 4 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n", regions,
         "verdacht: de 4 in rij 1, kolom 1 samen met de 4 in rij 1, kolom 5\n"},
        {"1 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 0\n0 0 0 0 0 2\n",
         "1 1 2 2 3 3\n4 4 5 5 6 6\n7 7 8 8 9 9\n10 10 11 11 12 12\n13 13 14 14 15 15\n",
         "ook zonder gegeven cijfers geen oplossing: controleer de groepen\n"},
    };
    for (const Case& c : cases) {
        const Outcome r = brokkel({"solve", write("n.txt", "5 6\n" + c.givens + c.regions)});
        EXPECT_EQ(r.status, 1) << c.said;
        // Compares the whole output, so a suspect too many fails the test as much as one too few.
        EXPECT_EQ(r.out, "geen oplossing\n" + c.said);
    }
}

// Takes a puzzle from text into the window's board and from there to a file, then solves that
// file. The walls must bring back the same groups, or the grid printed would differ from the known
// solution.
TEST_F(Cli, solveTakesGridModeFilesByTheirWallsAndTimes) {
    game_unit::Board board;
    const solver::ModelProblem loaded = solver::loadIntoBoard(solver::readText(unique).puzzle, board);
    // A board that did not take the puzzle would make the file below meaningless, so the test
    // stops here with the reason.
    ASSERT_TRUE(loaded.fits()) << loaded.why;
    const fs::path file = dir / "brox_grid";
    ASSERT_EQ(io_unit::writePuzzle(file, board, 0), io_unit::saveOk);
    const Outcome r = brokkel({"solve", "--time", "--repeat", "3", file.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    // Compares up to and including the verdict, whose newline is the sixth character from where it
    // is found; the times after it differ from run to run. Without a verdict, npos + 6 wraps round
    // to 5 and the comparison fails on a five-character text.
    EXPECT_EQ(r.out.substr(0, r.out.find("uniek\n") + 6), std::string(solution) + "uniek\n");
    EXPECT_NE(r.out.find("gem. µs"), std::string::npos);
    EXPECT_NE(r.out.find("5x6"), std::string::npos);
}

// Status 2 is for input that could not be read at all, apart from 1 for a puzzle that was read but
// has no unique solution.
TEST_F(Cli, fileErrorsGoToStandardErrorWithTheLine) {
    const Outcome bad = brokkel({"solve", write("bad.txt", "2 2\n1 0\nx 0\n")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("bad.txt:3: geen getal"), std::string::npos) << bad.err;

    const Outcome missing = brokkel({"solve", (dir / "nothing.txt").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("kan het bestand niet openen"), std::string::npos);

    const Outcome folder = brokkel({"solve", dir.string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("is een map"), std::string::npos);

    // A puzzle file that is too short gives the file module's message.
    const Outcome shortFile = brokkel({"solve", write("brox_short", "brox")});
    EXPECT_EQ(shortFile.status, 2);
    // The expected text is asked from the file module rather than repeated here, so a new wording
    // there needs no change in this test.
    EXPECT_NE(shortFile.err.find(std::string(io_unit::openMessage(io_unit::openReadError))), std::string::npos);
}

// Help asked for goes to standard output; a wrong call gets its message and
// the usage on standard error.
TEST_F(Cli, helpOnStandardOutputAndUsageErrorsOnStandardError) {
    for (const char* cmd : {"solve", "grade", "generate", "convert"}) {
        const Outcome r = brokkel({cmd, "--help"});
        EXPECT_EQ(r.status, 0) << cmd;
        EXPECT_EQ(r.err, "") << cmd;
        // The command's name must stand before the first newline, so in the usage line itself. A
        // missing name gives npos, which is not less than any position, and fails as well.
        EXPECT_LT(r.out.find(std::string("brokkel ") + cmd), r.out.find('\n')) << cmd;
    }
    // rfind with position 0 can match at the very start and nowhere else, so a result of 0 means
    // "starts with". The tests below use the same form throughout.
    EXPECT_EQ(brokkel({"solve", "--help"}).out.rfind("gebruik: brokkel solve", 0), 0u);
    EXPECT_EQ(brokkel({"convert", "-h"}).out.rfind("gebruik: brokkel convert IN UIT", 0), 0u);
    const Outcome help = brokkel({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("gebruik: brokkel <opdracht>", 0), 0u);
    EXPECT_NE(help.out.find("Afsluitstatus"), std::string::npos);
    EXPECT_NE(brokkel({"solve", "--help"}).out.find("3 als een puzzel onbeslist bleef"), std::string::npos);

    const Outcome unknown = brokkel({"frobnicate"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err.rfind("brokkel: onbekende opdracht 'frobnicate'", 0), 0u);
    const Outcome bogus = brokkel({"solve", "--bogus", "x"});
    EXPECT_EQ(bogus.status, 2);
    EXPECT_EQ(bogus.err.rfind("brokkel solve: onbekende optie '--bogus'\ngebruik: brokkel solve", 0), 0u);
    EXPECT_EQ(brokkel({}).status, 2);
    EXPECT_EQ(brokkel({"solve"}).status, 2);
    const std::string puzzle = write("u.txt", unique);
    for (const char* command : {"solve", "analyse", "minimize"}) {
        for (const char* budget : {"--max-time", "--max-nodes"}) {
            // Zero and negative numbers, a word, an empty value, the two special values that a
            // conversion to double accepts, and 1e999, which is too large for a double. Each must
            // be refused with status 2 for both kinds of budget.
            for (const char* value : {"0", "-1", "x", "", "nan", "inf", "1e999"}) {
                const Outcome r = brokkel({command, budget, value, puzzle});
                EXPECT_EQ(r.status, 2) << command << " " << budget << " " << value;
                EXPECT_EQ(r.err.rfind(std::string("brokkel ") + command + ": " + budget + " vraagt", 0), 0u) << r.err;
            }
            // A value that is accepted, so that the refusals above are known to come from the
            // values and not from the option or the puzzle. Two seconds or 100000 nodes are ample
            // for this puzzle, or the status would be 3.
            const char* enough = std::string(budget) == "--max-time" ? "2" : "100000";
            EXPECT_EQ(brokkel({command, budget, enough, puzzle}).status, 0) << command << " " << budget;
        }
    }
    // Their budget bounds the whole command, and their help says so.
    for (const char* command : {"analyse", "minimize"})
        EXPECT_NE(brokkel({command, "--help"}).out.find("zoekbudget in seconden voor de hele opdracht"),
                  std::string::npos)
            << command;
    // One more than the largest side of 15, followed by a number that does not fit in 64 bits.
    // Both must be refused as usage errors, so an overflow may not wrap round to a width that
    // happens to be allowed.
    EXPECT_EQ(brokkel({"generate", "--width", "16"}).status, 2);
    EXPECT_EQ(brokkel({"generate", "--width", "99999999999999999999"}).status, 2);
    EXPECT_EQ(brokkel({"generate", "--seed"}).status, 2);
    EXPECT_EQ(brokkel({"generate", "--level", "5"}).status, 2);
    // A capital makes it another word: level names are matched by their exact letters. The plural
    // in the next line is refused for the same reason.
    EXPECT_EQ(brokkel({"generate", "--level", "Moeilijk"}).status, 2);
    EXPECT_EQ(brokkel({"generate", "--needs", "gesloten groepjes"}).status, 2);
    EXPECT_EQ(brokkel({"generate", "--needs"}).status, 2);
    EXPECT_EQ(brokkel({"convert", "one"}).status, 2);
}

// Checks one generated puzzle along two paths: through the puzzle file that the window reads and
// through the text form, which must agree for the same size and seed.
TEST_F(Cli, generateWritesAPuzzleFileTheWindowOpens) {
    const std::string target = (dir / "mine").string();
    const Outcome g = brokkel({"generate", "--width", "8", "--height", "6", "--seed", "9", "-o", target});
    ASSERT_EQ(g.status, 0) << g.err;
    // The file name gets the prefix brox_ and the folder stays, so the target "mine" becomes
    // "brox_mine" beside it. The output must name the file really written.
    const fs::path written = dir / "brox_mine";
    EXPECT_EQ(g.out, written.string() + " (seed 9)\n");
    io_unit::TPuzzle file{};
    ASSERT_EQ(io_unit::readPuzzle(written, file), io_unit::openOk);
    EXPECT_EQ(file.width, 8);
    EXPECT_EQ(file.height, 6);
    EXPECT_EQ(file.mode, 1);
    const Outcome s = brokkel({"solve", written.string()});
    EXPECT_EQ(s.status, 0);
    EXPECT_NE(s.out.find("uniek"), std::string::npos);

    // The same seed in the text form gives the same puzzle.
    const Outcome t = brokkel({"generate", "--width", "8", "--height", "6", "--seed", "9", "--text"});
    ASSERT_EQ(t.status, 0);
    const solver::TextReadResult text = solver::readText(t.out);
    ASSERT_TRUE(text.ok) << text.message();
    // The dash sends the text form to standard output. A puzzle file as input is turned into text,
    // while a text as input is turned into a puzzle file.
    const Outcome c = brokkel({"convert", written.string(), "-"});
    ASSERT_EQ(c.status, 0);
    const solver::TextReadResult fromFile = solver::readText(c.out);
    ASSERT_TRUE(fromFile.ok);
    // Givens and group numbers are compared as they are, so the file must also bring back the same
    // numbering of the groups and not just the same shapes.
    EXPECT_EQ(fromFile.puzzle.givens, text.puzzle.givens);
    EXPECT_EQ(fromFile.puzzle.regions, text.puzzle.regions);
}

// A puzzle of groups of six to nine cells goes through every command that
// takes a puzzle: made, converted to the large record and back, linked,
// graded, analysed and minimized. The default largest group keeps the
// puzzle a seed gave before there was a choice.
TEST_F(Cli, everyCommandTakesGroupsOfSixToNineCells) {
    const Outcome g = brokkel({"generate", "--grootste-groep", "9", "--seed", "7", "--text"});
    ASSERT_EQ(g.status, 0) << g.err;
    const solver::TextReadResult made = solver::readText(g.out);
    ASSERT_TRUE(made.ok) << made.message();
    // A group's count starts at zero when its number is first met. The running maximum after the
    // loop is the size of the largest group.
    std::map<int, int> size;
    int largest = 0;
    for (int id : made.puzzle.regions) largest = std::max(largest, ++size[id]);
    // Keeps the test meaningful: with a seed that made groups of at most five cells, the rest
    // would pass without touching the large record.
    ASSERT_GT(largest, 5);
    const std::string text = write("negen.txt", g.out);

    const Outcome c = brokkel({"convert", text, (dir / "negen").string()});
    ASSERT_EQ(c.status, 0) << c.err;
    // The first four bytes tell the large record from the ordinary puzzle file.
    EXPECT_EQ(read(dir / "brox_negen").substr(0, 4), "brx9");
    const std::string record = (dir / "brox_negen").string();
    const Outcome back = brokkel({"convert", record, "-"});
    ASSERT_EQ(back.status, 0) << back.err;
    const solver::TextReadResult fromRecord = solver::readText(back.out);
    ASSERT_TRUE(fromRecord.ok) << fromRecord.message();
    EXPECT_EQ(fromRecord.puzzle.givens, made.puzzle.givens);
    // Both sides go through byFirstAppearance before they are compared, so the raw group numbers
    // may differ between the text and the record.
    EXPECT_EQ(test_support::byFirstAppearance(fromRecord.puzzle.regions), test_support::byFirstAppearance(made.puzzle.regions));

    const Outcome links = brokkel({"link", text, record});
    // Two inputs give two lines. The first is cut off and then both are compared with it, so the
    // text and the record must lead to the very same link.
    ASSERT_EQ(links.status, 0) << links.err;
    const std::string link = links.out.substr(0, links.out.find('\n'));
    EXPECT_EQ(links.out, link + "\n" + link + "\n");

    // The same puzzle in its three forms; each command must accept each form and give the same
    // kind of answer.
    for (const std::string& puzzle : {text, record, link}) {
        SCOPED_TRACE(puzzle);
        const Outcome grade = brokkel({"grade", puzzle});
        EXPECT_EQ(grade.status, 0) << grade.err;
        EXPECT_EQ(grade.out.rfind("niveau ", 0), 0u) << grade.out;
        const Outcome analyse = brokkel({"analyse", puzzle});
        EXPECT_EQ(analyse.status, 0) << analyse.err;
        // Fixes one solution and the start of the next line, but not which givens are listed
        // there.
        EXPECT_EQ(analyse.out.rfind("oplossingen: 1\noverbodig: ", 0), 0u) << analyse.out;
        const Outcome minimize = brokkel({"minimize", puzzle});
        EXPECT_EQ(minimize.status, 0) << minimize.err;
        EXPECT_EQ(minimize.err, "");  // the hints still finish it
        const solver::TextReadResult minimal = solver::readText(minimize.out);
        ASSERT_TRUE(minimal.ok) << minimize.out;
        EXPECT_EQ(minimal.puzzle.givens, made.puzzle.givens);  // made minimal already
    }

    // Without the option the largest group is five, so both calls must print the same puzzle for
    // the same seed.
    const Outcome plain = brokkel({"generate", "--seed", "7", "--text"});
    EXPECT_EQ(brokkel({"generate", "--grootste-groep", "5", "--seed", "7", "--text"}).out, plain.out);
    // 4 and 10 lie just outside the range 5..9, and the word is no number at all; they share one
    // message.
    for (const char* wrong : {"4", "10", "negen"}) {
        const Outcome refused = brokkel({"generate", "--grootste-groep", wrong, "--text"});
        EXPECT_EQ(refused.status, 2) << wrong;
        EXPECT_NE(refused.err.find("--grootste-groep vraagt een getal 5..9"), std::string::npos) << refused.err;
    }
}

// Text goes to a puzzle file and back, and must come out character for character. A board too
// small for the window has a valid text but no file.
TEST_F(Cli, convertRoundTripsAndRefusesWhatTheWindowCannotHold) {
    const Outcome c = brokkel({"convert", write("a.txt", unique), (dir / "a").string()});
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(c.out, "omgezet naar " + (dir / "brox_a").string() + "\n");
    // An output in text form keeps the name it was given, so b.txt gets no prefix.
    const Outcome back = brokkel({"convert", (dir / "brox_a").string(), (dir / "b.txt").string()});
    ASSERT_EQ(back.status, 0) << back.err;
    std::ifstream in(dir / "b.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), unique);  // regions in the text come out numbered like the window's groups

    // The text gives rows before columns, so "2 5" is two rows of five; the message puts the width
    // first and says 5 x 2. Two rows are below the least side of 4.
    const Outcome big = brokkel({"convert", write("big.txt", "2 5\n0 0 0 0 0\n0 0 0 0 0\n1 1 1 1 1\n2 2 2 2 2\n"),
                             (dir / "big").string()});
    EXPECT_EQ(big.status, 2);
    EXPECT_NE(big.err.find("het venster kan deze puzzel niet bevatten: het venster houdt 4..15 cellen per kant, deze puzzel is 5 x 2"),
              std::string::npos)
        << big.err;
    // The refusal must come before the output is created, not after.
    EXPECT_FALSE(fs::exists(dir / "brox_big"));
}

// The technique asked for is one the grading uses, the givens stand in
// opposite pairs, and a technique above the level is refused with why.
TEST_F(Cli, generateMakesSymmetricPuzzlesNeedingATechnique) {
    // Width, height and seed are fixed, so the outcome is the same on each run of the same
    // generator.
    const Outcome t = brokkel({"generate", "--width", "8", "--height", "7", "--seed", "4", "--level", "moeilijk",
                               "--needs", "overbodige opties", "--symmetrisch", "--text"});
    ASSERT_EQ(t.status, 0) << t.err;
    const solver::TextReadResult text = solver::readText(t.out);
    ASSERT_TRUE(text.ok) << text.message();
    const solver::Puzzle& p = text.puzzle;
    // The opposite of cell c under half a turn is the last index minus c. On this board of 56
    // cells, cell 0 goes with 55 and cell 27 with 28.
    for (int c = 0; c < p.cellCount(); ++c)
        EXPECT_EQ(p.givens[c] != 0, p.givens[p.cellCount() - 1 - c] != 0) << c;
    const solver::GradeResult g = solver::grade(p);
    // The counts are indexed by the technique's number, and "overbodige opties" is number 4 in
    // grade's report. More than zero means the grading really used it.
    EXPECT_GT(g.perRule[4], 0);
    // The level must come out exactly as asked: an easier puzzle that uses the technique would
    // pass the check above but fail here.
    EXPECT_EQ(solver::levelOf(g), solver::Level::closedSets);

    // The call is well formed but asks for something impossible, so the status is 1 and no usage
    // text follows.
    const Outcome refused = brokkel({"generate", "--level", "makkelijk", "--needs", "rode opties", "--seed", "1"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, "brokkel generate: makkelijk vraagt geen rode opties: kies een hoger niveau (seed 1)\n");
}

// The level names in Dutch or English and the older words all choose the
// level that the grade of the made puzzle then names.
TEST_F(Cli, generateMakesTheLevelAskedFor) {
    // The first of each pair is the word typed, the second is how grade's line must begin. The
    // comma belongs to the expectation and shows that the level's name ends there.
    const std::pair<const char*, const char*> levels[] = {
        {"makkelijk", "niveau makkelijk,"},
        {"34", "niveau gemiddeld,"},
        {"medium", "niveau gemiddeld,"},
        {"moeilijk", "niveau moeilijk,"},
        {"zeer moeilijk", "niveau zeer moeilijk,"},
        {"very hard", "niveau zeer moeilijk,"},
    };
    for (auto [word, grade] : levels) {
        // With --text the name is used as given. The file is written anew in each round, so the
        // ASSERT on the status matters: after a failed run, grade would read the puzzle of the
        // round before.
        const std::string target = (dir / "level.txt").string();
        const Outcome g = brokkel({"generate", "--width", "7", "--height", "7", "--seed", "3", "--level", word,
                                   "--text", "-o", target});
        ASSERT_EQ(g.status, 0) << word << ": " << g.err;
        const Outcome r = brokkel({"grade", target});
        EXPECT_EQ(r.out.rfind(grade, 0), 0u) << word << ": " << r.out;
    }
}

// The steps can be checked by hand. This puzzle has 30 cells and 6 givens, so the first two
// techniques place 24 digits. The two below have 25 cells and 5 givens each, so 20 digits: 18 + 2
// and 16 + 4. The other techniques add the remaining steps, 8 and 11, for totals of 28 and 31.
TEST_F(Cli, gradeNamesTheHardestRule) {
    const Outcome r = brokkel({"grade", write("a.txt", unique)});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "niveau makkelijk, moeilijkste techniek enkele optie (1), 24 stappen (enkele optie 24, enige veld 0, "
              "rode opties 0, overbodige opties 0, gesloten groepje 0, tegenspraak 0)\n");
    const std::string pair = write("pair.txt",
                                   "5 5\n0 0 0 3 0\n0 0 0 0 0\n0 0 1 0 0\n0 0 0 0 3\n1 0 0 0 5\n"
                                   "1 2 2 3 3\n1 2 2 3 3\n4 4 4 3 5\n6 6 4 5 5\n6 6 6 5 5\n");
    const std::string beyond = write("beyond.txt",
                                     "5 5\n1 0 5 0 3\n0 0 0 0 0\n0 0 0 3 0\n0 0 0 0 2\n0 0 0 0 0\n"
                                     "1 1 2 2 2\n3 1 1 2 2\n3 3 4 4 4\n3 5 4 4 6\n5 5 5 6 6\n");
    // With more than one puzzle each line begins with the argument as it was typed; a single
    // puzzle, as above, has no such prefix.
    const Outcome both = brokkel({"grade", pair, beyond});
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_EQ(both.out, pair + ": niveau gemiddeld, moeilijkste techniek overbodige opties (4), 28 stappen (enkele optie 18, "
                               "enige veld 2, rode opties 7, overbodige opties 1, gesloten groepje 0, tegenspraak 0)\n" +
                            beyond + ": niveau zeer moeilijk, moeilijkste techniek tegenspraak (6), 31 stappen (enkele optie "
                                     "16, enige veld 4, rode opties 4, overbodige opties 0, gesloten groepje 5, "
                                     "tegenspraak 2)\n");
    // One row of two cells is a valid text but too small for the window. This counts as an answer
    // about the puzzle, so it goes to standard output with status 1, unlike a file that cannot be
    // read.
    const Outcome wide = brokkel({"grade", write("w.txt", "1 2\n0 0\n1 1\n")});
    EXPECT_EQ(wide.status, 1);
    EXPECT_NE(wide.out.find("past niet in het venster"), std::string::npos);
}

// Besides the singular this covers the end of the range: a puzzle that is already full has no
// hardest technique and takes 0 steps, which is a plural again.
TEST_F(Cli, gradeCountsOneStepInTheSingular) {
    const char* const regions = "1 1 2 2 3 3\n1 1 4 3 3 3\n5 4 4 6 6 7\n5 5 4 6 7 7\n5 5 8 8 7 7\n";
    const std::string full = std::string("5 6\n") + solution + regions;
    // With the solution as its givens, no cell is left to fill. Opening one cell then leaves
    // exactly one step.
    std::string oneOpen = full;
    oneOpen[4] = '0';  // the first cell
    const std::pair<std::string, std::string> cases[] = {
        {oneOpen, "niveau makkelijk, moeilijkste techniek enkele optie (1), 1 stap (enkele optie 1, "},
        {full, "niveau makkelijk, moeilijkste techniek geen, 0 stappen (enkele optie 0, "},
    };
    for (const auto& [text, said] : cases) {
        const Outcome r = brokkel({"grade", write("g.txt", text)});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out.rfind(said, 0), 0u) << r.out;
    }
}

// A generated puzzle that cannot be written still names its seed, so that
// it can be made again, also when the seed came from the clock.
TEST_F(Cli, generateThatCannotWriteStillNamesItsSeed) {
    // This folder is not made, here or by the command: the last check wants it absent.
    const std::string missing = (dir / "missing").string();
    // The puzzle file's name has its prefix in the message too, while the text form is named as
    // typed. No seed is given, so the program has to choose one.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"generate", "--width", "5", "--height", "5", "-o", missing + "/p"}, missing + "/brox_p"},
        {{"generate", "--width", "5", "--height", "5", "--text", "-o", missing + "/p.txt"}, missing + "/p.txt"},
    };
    for (const auto& [args, target] : cases) {
        const Outcome r = brokkel(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        const std::string start = "brokkel generate: " + target + ": schrijffout: map bestaat niet (seed ";
        EXPECT_EQ(r.err.rfind(start, 0), 0u) << r.err;
        // substr throws when its start lies past the end. Taking the smaller length turns a
        // message that is too short into an empty string and an ordinary failure.
        const std::string seed = r.err.substr(std::min(start.size(), r.err.size()));
        EXPECT_GT(seed.size(), 2u) << r.err;
        // The rest must be digits followed by a closing bracket and a newline. For "123)\n" the
        // size is 5 and the first character that is no digit is at 3, which is 5 - 2.
        EXPECT_EQ(seed.find_first_not_of("0123456789"), seed.size() - 2) << r.err;
        EXPECT_EQ(seed.substr(seed.size() - 2), ")\n");
    }
    EXPECT_FALSE(fs::exists(missing));
}

// A board cut into runs of five that turn at the board's edge like a snake,
// row by row or column by column, in the text form, with `given` in its
// first cell: connected groups on which the search has no end in sight.
std::string snakeText(int rows, int cols, int given, bool byColumns) {
    // Holds the group of each cell in reading order, whichever way the snake runs.
    std::vector<int> region(rows * cols);
    const int length = byColumns ? rows : cols;
    for (int i = 0; i < rows * cols; ++i) {
        const int line = i / length, k = line % 2 ? length - 1 - i % length : i % length;
        // When running by columns, line is the column and k the row; otherwise the other way
        // round. The last group is shorter when five does not divide the number of cells: 64 x 64
        // is 4096, which leaves a group of one.
        region[byColumns ? k * cols + line : line * cols + k] = i / 5;
    }
    std::string s = std::to_string(rows) + " " + std::to_string(cols) + "\n";
    // The given goes into the first cell and the others stay open. A newline takes the place of
    // the space after the last column.
    for (int i = 0; i < rows * cols; ++i)
        s += std::to_string(i ? 0 : given) + (i % cols == cols - 1 ? "\n" : " ");
    for (int i = 0; i < rows * cols; ++i) s += std::to_string(region[i]) + (i % cols == cols - 1 ? "\n" : " ");
    return s;
}

TEST_F(Cli, solveOutOfBudgetSaysUndecidedWithWhatIsKnownAndItsOwnStatus) {
    // The strip has no givens and the board has one, so the partial grid is tested both with and
    // without a digit known beforehand.
    const std::string strip = write("strip.txt", snakeText(64, 7, 0, true));
    const std::string board = write("board.txt", snakeText(64, 64, 3, false));
    for (const std::string& f : {strip, board}) {
        SCOPED_TRACE(f);
        const Outcome r = brokkel({"solve", "--max-nodes", "500", f});
        EXPECT_EQ(r.status, 3) << r.err;
        EXPECT_EQ(r.err, "");
        // Searches from the end, because the verdict must be the last thing printed, after the
        // grid.
        const std::size_t verdict = r.out.rfind("onbeslist: ");
        ASSERT_NE(verdict, std::string::npos) << r.out;
        EXPECT_NE(r.out.find("(zoekbudget op na 500 zoekknopen)\n", verdict), std::string::npos) << r.out.substr(verdict);
        // A cell takes two characters, the digit or dot and its separator. So 64 rows of 7 cells
        // take 64 * 14 characters and 64 rows of 64 take 64 * 128, and the verdict starts right
        // after that.
        EXPECT_EQ(verdict, f == strip ? 64u * 14u : 64u * 128u);  // the grid of what is known comes first
    }
    // Shows the form of the partial grid: the given is printed and cells not yet known are dots.
    EXPECT_EQ(brokkel({"solve", "--max-nodes", "500", board}).out.rfind("3 . . .", 0), 0u);
    const std::string one = brokkel({"solve", "--max-nodes", "1", strip}).out;
    EXPECT_NE(one.find("(zoekbudget op na 1 zoekknoop)\n"), std::string::npos) << one;
    // The budget in seconds leads to the same status. The number of nodes reached depends on the
    // machine, so the text is not compared.
    EXPECT_EQ(brokkel({"solve", "--max-time", "0.01", board}).status, 3);

    // Of several puzzles a file error outranks an undecided one, which
    // outranks one without a unique solution.
    std::string several = unique;
    several[4] = '0';
    const std::string many = write("s.txt", several);
    // The same pair is tried in both orders: the status must not depend on which file comes last.
    EXPECT_EQ(brokkel({"solve", "--max-nodes", "500", many, strip}).status, 3);
    EXPECT_EQ(brokkel({"solve", "--max-nodes", "500", strip, many}).status, 3);
    EXPECT_EQ(brokkel({"solve", "--max-nodes", "500", strip, (dir / "none.txt").string()}).status, 2);
}

TEST_F(Cli, textBeyondTheLimitIsRefusedWithItsLine) {
    // Adds 1048576 newlines to a puzzle that is fine in itself, so the length is the one thing to
    // refuse.
    const Outcome big = brokkel({"convert", write("big.txt", std::string(unique) + std::string(1 << 20, '\n')), "-"});
    EXPECT_EQ(big.status, 2);
    EXPECT_NE(big.err.find("big.txt:"), std::string::npos) << big.err;
    EXPECT_NE(big.err.find("tekst te lang"), std::string::npos) << big.err;
}

// Input that is not a regular file is refused before anything waits on
// it: a pipe without a writer, a device, a socket, by either kind of name.
TEST_F(Cli, inputThatIsNotARegularFileIsRefusedAtOnce) {
    // The two names matter: one is taken as a text and the other, by its prefix, as a puzzle file,
    // and both ways of reading must check the kind of file first.
    const std::string pipe = (dir / "pipe.txt").string(), puzzlePipe = (dir / "brox_pipe").string();
    ASSERT_TRUE(odd_files::makePipe(pipe));
    ASSERT_TRUE(odd_files::makePipe(puzzlePipe));
    // Made after the pipes exist and before the first command. If a command did wait on a pipe, it
    // would be released within about five seconds and the test would fail on its message.
    const Rescue rescue({pipe, puzzlePipe});
    const std::string sock = (dir / "sock.txt").string();
    const odd_files::BoundSocket socket(sock);
    ASSERT_TRUE(socket.bound);
    const std::string out = (dir / "out.txt").string();
    // The second argument is the input to be refused in each case; the expected message is built
    // from it.
    const std::vector<std::string> cases[] = {
        {"solve", pipe},
        {"grade", pipe},
        {"convert", pipe, (dir / "out").string()},
        {"solve", puzzlePipe},
        {"convert", puzzlePipe, out},
        {"solve", "/dev/zero"},
        {"grade", sock},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const Outcome r = brokkel(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err,
                  "brokkel " + args[0] + ": " + args[1] + ": is geen gewoon bestand (een pipe, apparaat of socket)\n");
    }
    // Both forms of output are checked, as a refused input may not leave an empty file behind.
    EXPECT_FALSE(fs::exists(out));
    EXPECT_FALSE(fs::exists(dir / "brox_out"));
}

// Every command that writes refuses a pipe, socket or device as its output
// and leaves it as it was, whatever kind of file it would have written.
TEST_F(Cli, outputThatIsNotARegularFileIsRefusedAndLeftAsItWas) {
    const std::string text = write("a.txt", unique);
    ASSERT_EQ(brokkel({"convert", text, (dir / "a").string()}).status, 0);
    const std::string file = (dir / "brox_a").string();
    // Both names are needed: text output goes to the name as typed, and a puzzle file goes to the
    // name with the prefix.
    ASSERT_TRUE(odd_files::makePipe(dir / "pipe"));
    ASSERT_TRUE(odd_files::makePipe(dir / "brox_pipe"));
    const odd_files::BoundSocket socket(dir / "socket");
    ASSERT_TRUE(socket.bound);
    const std::string seed9[] = {"generate", "--width", "5", "--height", "5", "--seed", "9"};
    // Builds a call from the shared arguments and the output options. It copies the array each
    // time, so the cases do not affect each other.
    const auto generate = [&](std::vector<std::string> more) {
        std::vector<std::string> args(std::begin(seed9), std::end(seed9));
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    const struct {
        std::vector<std::string> args;
        // The name the command ends up with, which is not always the name typed: a puzzle file
        // sent to "pipe" is aimed at "brox_pipe".
        const char* target;  // in dir
    } cases[] = {
        {{"convert", file, (dir / "pipe").string()}, "pipe"},
        {{"convert", file, (dir / "socket").string()}, "socket"},
        {{"convert", text, (dir / "pipe").string()}, "brox_pipe"},
        {generate({"--text", "-o", (dir / "pipe").string()}), "pipe"},
        {generate({"-o", (dir / "pipe").string()}), "brox_pipe"},
    };
    // In sorted order, as the listing below is sorted before it is compared. A temporary file left
    // behind by a refused write would show up here.
    const std::vector<std::string> before = {"a.txt", "brox_a", "brox_pipe", "pipe", "socket"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " to " + c.target);
        // Taken before the call, so that the check afterwards notices a pipe or socket that was
        // replaced by a regular file.
        const fs::file_type kind = fs::status(dir / c.target).type();
        const Outcome r = brokkel(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("brokkel " + c.args[0] + ": " + (dir / c.target).string() +
                                  ": schrijffout: geen gewoon bestand",
                              0),
                  0u)
            << r.err;
        EXPECT_EQ(fs::status(dir / c.target).type(), kind);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, before);
    }
}

// A disk that fills up part way is named as the reason; the earlier file
// stays whole.
TEST_F(Cli, fullDiskIsNamedAsTheReasonOfAWriteError) {
    const std::string text = write("a.txt", unique);
    const std::string target = write("b.txt", "earlier");
    const std::string file = (dir / "brox_a").string();
    // The target already starts with the prefix and does not get it twice; the conversion below
    // reads the file under this very name.
    ASSERT_EQ(brokkel({"convert", text, file}).status, 0);
    // Made after the earlier files are written, so that the setup is not hit. The error it is
    // given is the one behind the text "schijf vol".
    const odd_files::FailingWrites full(ENOSPC, 20);
    const Outcome r = brokkel({"convert", file, target});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "brokkel convert: " + target + ": schrijffout: schijf vol\n");
    // The old content must survive whole, so the failed write may not have gone straight into the
    // target.
    EXPECT_EQ(read(target), "earlier");
}

// Convert never writes over its input, whatever name leads to it, and
// refuses names that cannot be a puzzle file; the input stays as it was.
TEST_F(Cli, convertRefusesItsOwnInputAndNamesWithoutAFile) {
    const std::string text = write("a.txt", unique);
    ASSERT_EQ(brokkel({"convert", text, (dir / "a").string()}).status, 0);
    const std::string file = (dir / "brox_a").string();
    // A text converted to "link" is written to "brox_link", which leads back to the text itself.
    // The hard link is a second name for the puzzle file. Comparing paths as strings would miss
    // both.
    fs::create_symlink(dir / "a.txt", dir / "brox_link");
    fs::create_hard_link(dir / "brox_a", dir / "hard");
    fs::create_directory(dir / "sub");
    // Read before the first refusal and compared after the last one, so damage by any case in
    // between is found.
    const std::string before = read(file), beforeText = read(text);

    const struct {
        // Serves as the trace of a failing case; it is not passed to the command.
        const char* name;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"puzzle file onto itself", {"convert", file, file}, "is hetzelfde bestand als"},
        {"through a hard link", {"convert", file, (dir / "hard").string()}, "is hetzelfde bestand als"},
        {"text onto a link to it", {"convert", text, (dir / "link").string()}, "brox_link: is hetzelfde bestand als"},
        {"puzzle file to standard output", {"convert", text, "-"}, "standaarduitvoer"},
        {"a folder", {"convert", text, (dir / "sub").string()}, "is een map"},
        {"a name ending in a slash", {"convert", text, (dir / "sub").string() + "/"}, "is een map"},
        {"text into a folder", {"convert", file, (dir / "sub").string()}, "is een map"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome r = brokkel(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
    EXPECT_EQ(read(file), before);
    EXPECT_EQ(read(text), beforeText);
    // The dash may not be taken for a file name and given the prefix.
    EXPECT_FALSE(fs::exists(dir / "brox_-"));
    // Nor may an empty name after the slash become a file of just the prefix. The next line
    // compares with the end iterator, which is equal only when the folder is empty.
    EXPECT_FALSE(fs::exists(dir / "sub" / "brox_"));
    EXPECT_EQ(fs::directory_iterator(dir / "sub"), fs::directory_iterator());
}

}  // namespace

namespace {

// The techniques have one set of names: grade's help and counts, and the
// window's help page, which lists the first four in bold and heads the
// other two.
TEST_F(Cli, techniquesHaveTheNamesOfTheHelpPage) {
    // The path comes from the build. If the page cannot be opened the text stays empty, and the
    // searches below then fail rather than pass unnoticed.
    std::ifstream page(BROKKEL_HELP_PAGE);
    std::stringstream html;
    html << page.rdbuf();
    const Outcome help = brokkel({"grade", "--help"});
    for (int rule = 1; rule <= solver::ruleCount; ++rule) {
        const std::string name = solver::ruleName(rule);
        EXPECT_NE(help.out.find(std::to_string(rule) + " " + name), std::string::npos) << name;
        // The first four are searched for in bold; for 5 and 6 the number and a dot come before
        // the name, as in a heading.
        const std::string shown = rule <= 4 ? "<b>" + name + "</b>" : std::to_string(rule) + ". " + name;
        std::string lower = html.str();
        // The page is compared in lower case, so a name may start with a capital there. The cast
        // is needed because tolower is undefined for negative values, which a plain char can have
        // for bytes outside ASCII.
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_NE(lower.find(shown), std::string::npos) << shown;
    }
    // Here the number is written out as a word, so this text does not follow ruleCount by itself.
    EXPECT_NE(brokkel({"--help"}).out.find("zes technieken"), std::string::npos);
}

}  // namespace

namespace {

// A link is taken wherever a puzzle is; `link` writes each puzzle's link,
// which reads back as the same puzzle and the same link.
TEST_F(Cli, linksInAndOut) {
    const std::string example = "https://puzz.link/p?suguru/5/5/cih47bs73m3g5p1g2g";
    const Outcome link = brokkel({"link", write("a.txt", unique), example});
    ASSERT_EQ(link.status, 0) << link.err;
    // The link of our own puzzle is not spelled out: it is taken from the output and then judged
    // by what it leads back to.
    const std::string first = link.out.substr(0, link.out.find('\n'));
    // The link given as input must come out unchanged, character for character.
    EXPECT_EQ(link.out, first + "\n" + example + "\n");
    const Outcome solved = brokkel({"solve", first});
    EXPECT_EQ(solved.status, 0) << solved.err;
    EXPECT_EQ(solved.out, std::string(solution) + "uniek\n");
    const Outcome again = brokkel({"link", first});
    EXPECT_EQ(again.out, first + "\n");

    // A link as input with a .txt output gives a text. The link made from that text must equal the
    // original, so nothing of the puzzle is lost on the way.
    const Outcome converted = brokkel({"convert", example, (dir / "b.txt").string()});
    ASSERT_EQ(converted.status, 0) << converted.err;
    const Outcome back = brokkel({"link", (dir / "b.txt").string()});
    EXPECT_EQ(back.out, example + "\n");
    EXPECT_EQ(brokkel({"grade", example}).status, 0);

    // A text file that holds only a link is read as that link.
    const std::string saved = write("link.txt", example + "\n");
    const Outcome fromFile = brokkel({"link", saved});
    EXPECT_EQ(fromFile.status, 0) << fromFile.err;
    EXPECT_EQ(fromFile.out, example + "\n");
}

TEST_F(Cli, damagedLinkIsRefusedWithItsReason) {
    // The same damage is tried directly and from a file. The reason is the same, but the message
    // names what the user gave: the link itself or the path.
    const Outcome r = brokkel({"solve", "https://puzz.link/p?suguru/5/5/cih4Z"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "brokkel solve: https://puzz.link/p?suguru/5/5/cih4Z: link beschadigd: teken 'Z' in de muren\n");
    const std::string saved = write("stuk.txt", "https://puzz.link/p?suguru/5/5/cih4Z\n");
    EXPECT_EQ(brokkel({"solve", saved}).err, "brokkel solve: " + saved + ": link beschadigd: teken 'Z' in de muren\n");
    // A well-formed link for another kind of puzzle gets its own message instead of being called
    // damaged.
    const Outcome other = brokkel({"link", "https://puzz.link/p?nurikabe/5/5/0"});
    EXPECT_EQ(other.status, 2);
    EXPECT_NE(other.err.find("geen suguru-link"), std::string::npos);
}

}  // namespace

namespace {

// The 5 x 6 puzzle with its givens changed: a text of the same groups.
std::string withGivens(const std::string& givens) {
    std::string text = unique;
    // The givens lie between the end of the size line and the first row of groups. The replacement
    // must bring its own five rows, each ending in a newline, or the groups would not start on a
    // line of their own.
    const std::size_t from = text.find('\n') + 1;
    const std::size_t to = text.find("1 1 2 2 3 3");
    return text.substr(0, from) + givens + text.substr(to);
}

// The three answers of analyse: one solution with the givens that could
// go, several with agreed digits, two solutions and a proposal that then
// leaves fewer, none with the suspects.
TEST_F(Cli, analyseTellsTheSetterWhatTheGivensDo) {
    // Status 0 here means that there is an answer. Several solutions and no solution give 0 too,
    // unlike solve, which gives 1 for both.
    const Outcome minimal = brokkel({"analyse", write("a.txt", unique)});
    EXPECT_EQ(minimal.status, 0) << minimal.err;
    EXPECT_EQ(minimal.out, "oplossingen: 1\noverbodig: geen\n");

    // One given more than needed (row 1, column 2 holds 1 in the solution).
    const Outcome extra = brokkel({"analyse",
        write("b.txt", withGivens("2 1 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n"))});
    EXPECT_EQ(extra.status, 0);
    EXPECT_EQ(extra.out.rfind("oplossingen: 1\noverbodig: ", 0), 0u) << extra.out;
    EXPECT_NE(extra.out.find("rij 1 kolom 2"), std::string::npos) << extra.out;

    // Without the 2 of row 5: several solutions.
    const std::string open = "2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 0 0 0 0 0\n";
    const Outcome several = brokkel({"analyse", write("c.txt", withGivens(open))});
    EXPECT_EQ(several.status, 0) << several.err;
    std::istringstream lines(several.out);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) got.push_back(line);
    // Twenty lines: the verdict, a heading with five rows of agreed digits, two solutions of a
    // heading and five rows each, and the proposal. The fixed indexes below rest on this count, so
    // the test stops here if it is off.
    ASSERT_EQ(got.size(), 1u + 1 + 5 + 1 + 5 + 1 + 5 + 1) << several.out;
    EXPECT_EQ(got[0], "oplossingen: meer");
    EXPECT_EQ(got[1], "vast:");
    EXPECT_EQ(got[2].substr(0, 2), "2 ");  // a given is agreed on
    EXPECT_EQ(got[7], "oplossing:");
    EXPECT_EQ(got[13], "oplossing:");
    // Rows 8 to 12 are the first solution and rows 14 to 18 the second. They must differ, or they
    // would prove nothing about there being more than one.
    EXPECT_NE(std::vector<std::string>(got.begin() + 8, got.begin() + 13),
              std::vector<std::string>(got.begin() + 14, got.begin() + 19));
    ASSERT_EQ(got[19].rfind("voorstel: rij ", 0), 0u) << got[19];
    int row = 0, col = 0, digit = 0;
    // sscanf returns how many numbers it filled in, so 3 means that row, column and digit were all
    // read.
    ASSERT_EQ(std::sscanf(got[19].c_str(), "voorstel: rij %d kolom %d = %d", &row, &col, &digit), 3);
    std::string proposed = open;
    // A row is 12 characters with its newline and a cell takes 2. Row 5, column 2 would be 4 * 12
    // + 2 = 50. Rows and columns in the report start at 1, hence the subtractions.
    proposed[static_cast<std::size_t>((row - 1) * 12 + (col - 1) * 2)] = static_cast<char>('0' + digit);
    // The extra given leaves fewer solutions: one, or more cells agreed on.
    const Outcome after = brokkel({"analyse", write("d.txt", withGivens(proposed))});
    // Counts the dots between the heading of the agreed digits and that of the first solution,
    // which are the cells still open. It needs a report that has both headings, so it is called
    // just for the answer "meer".
    const auto openCells = [](const std::string& out) {
        const std::size_t from = out.find("vast:\n"), to = out.find("oplossing:\n");
        return std::count(out.begin() + static_cast<long>(from), out.begin() + static_cast<long>(to), '.');
    };
    if (after.out.rfind("oplossingen: meer", 0) == 0)
        EXPECT_LT(openCells(after.out), openCells(several.out)) << after.out;
    else
        EXPECT_EQ(after.out.rfind("oplossingen: 1", 0), 0u) << after.out;

    // The extra 5 in row 5, column 1 clashes with the rest, so there is a given to blame.
    const Outcome none = brokkel({"analyse",
        write("e.txt", withGivens("2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n5 2 0 0 0 0\n"))});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out.rfind("oplossingen: 0\n", 0), 0u) << none.out;
    EXPECT_NE(none.out.find("verdacht"), std::string::npos) << none.out;

    EXPECT_EQ(brokkel({"analyse", (dir / "weg.txt").string()}).status, 2);
}

// One budget bounds the whole command: a small one runs out although every
// solve alone would fit. The answer is "onbeslist" with status 3, on
// standard output for analyse as for solve, on standard error for minimize,
// whose standard output is the puzzle, and nothing is written.
TEST_F(Cli, analyseAndMinimizeKeepToOneBudgetForTheWholeCommand) {
    const std::string several = write("several.txt", withGivens("2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 0 0 0 0 0\n"));
    const std::string extra = write("extra.txt", withGivens("2 1 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n"));
    // All digits given, so minimize has many givens to try and 10 nodes run out before it is done.
    const std::string full = write("full.txt", withGivens(solution));
    const std::string endless = write("endless.txt", snakeText(64, 64, 3, false));
    const std::string target = (dir / "uit.txt").string();
    // The flag tells on which stream the answer is expected; the other one must stay empty.
    const struct {
        std::vector<std::string> args;
        bool onOutput;
    } cases[] = {
        {{"analyse", "--max-nodes", "1", several}, true},
        {{"analyse", "--max-nodes", "10", extra}, true},
        {{"analyse", "--max-time", "0.05", endless}, true},
        {{"minimize", "--max-nodes", "10", full, target}, false},
        {{"minimize", "--symmetrisch", "--max-nodes", "10", full, target}, false},
        {{"minimize", "--max-time", "0.05", endless, target}, false},
    };
    for (const auto& c : cases) {
        const Outcome r = brokkel(c.args);
        // Names the command and its budget. The value stands second from the end for analyse, and
        // third from the end for minimize, which has a target after the puzzle.
        SCOPED_TRACE(c.args[0] + " " + c.args[c.args.size() - (c.onOutput ? 2 : 3)]);
        EXPECT_EQ(r.status, 3);
        const std::string& said = c.onOutput ? r.out : r.err;
        const std::string& other = c.onOutput ? r.err : r.out;
        const std::string line = c.onOutput ? "onbeslist: het zoekbudget was op na " : "brokkel minimize: onbeslist: het zoekbudget was op na ";
        EXPECT_EQ(said.rfind(line, 0), 0u) << said;
        // With a budget in time the number of nodes differs from run to run, so just the ending is
        // checked, in the singular or the plural.
        EXPECT_TRUE(said.ends_with(" zoekknopen\n") || said.ends_with(" zoekknoop\n")) << said;
        EXPECT_EQ(other, "");
        EXPECT_FALSE(fs::exists(target));
    }
}

// A puzzle without a solution is said to be so at once, even one on which
// the search alone would go on for hours: the hint rules see it.
TEST_F(Cli, aPuzzleWithoutSolutionIsSaidSoAtOnce) {
    // For minimize this is a failure with status 1 and its message on standard error; for analyse
    // it is an ordinary answer with status 0 on standard output.
    const std::string none = write("none.txt", test_support::hiddenContradiction);
    const Outcome minimized = brokkel({"minimize", none});
    EXPECT_EQ(minimized.status, 1);
    EXPECT_EQ(minimized.out, "");
    EXPECT_EQ(minimized.err, "brokkel minimize: de puzzel heeft geen oplossing\n");
    const Outcome analysed = brokkel({"analyse", none});
    EXPECT_EQ(analysed.status, 0) << analysed.err;
    EXPECT_EQ(analysed.out.rfind("oplossingen: 0\n", 0), 0u) << analysed.out;
}

// Minimal: one solution and no given can go; symmetric when asked.
TEST_F(Cli, minimizeLeavesNoGivenThatCanGo) {
    // Starts from the full solution, so there is as much to take away as possible.
    std::string full;
    for (char ch : std::string(solution)) full += ch;
    for (bool symmetric : {false, true}) {
        std::vector<std::string> args = {"minimize", write("vol.txt", withGivens(full))};
        if (symmetric) args.push_back("--symmetrisch");
        const Outcome r = brokkel(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto read = solver::readText(r.out);
        ASSERT_TRUE(read.ok) << r.out;
        // The result is judged by another command, not by minimize's own word.
        const Outcome check = brokkel({"analyse", write("min.txt", r.out)});
        const auto& g = read.puzzle.givens;
        // Here analyse may still list givens that could go: a given may be spare while its twin is
        // needed, and they leave in pairs. So just the single solution and the symmetry are
        // checked.
        if (symmetric) {
            EXPECT_EQ(check.out.rfind("oplossingen: 1\n", 0), 0u);
            for (std::size_t c = 0; c < g.size(); ++c) EXPECT_EQ(g[c] != 0, g[g.size() - 1 - c] != 0) << c;
        } else {
            EXPECT_EQ(check.out, "oplossingen: 1\noverbodig: geen\n");
        }
    }
    // With more than one solution there is nothing to keep unique while taking givens away, so the
    // command refuses.
    const std::string open = "2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 0 0 0 0 0\n";
    EXPECT_EQ(brokkel({"minimize", write("open.txt", withGivens(open))}).status, 1);
}

// The hints keep finishing the puzzle unless --ook-onopgelost lets them get
// stuck, which a note then says; --symmetrisch completes givens without
// their twin from the solution and says how many. The board is one on which
// taking givens away in reading order regardless of the hints gets them
// stuck.
TEST_F(Cli, minimizeKeepsTheHintsFinishingAndSaysWhatItAddedOrLost) {
    // The size and seed pick the board on purpose, as the second case needs one on which the hints
    // get stuck; another seed may not do.
    solver::GenerateOptions opt;
    opt.rows = opt.cols = 11;
    opt.seed = 2;
    solver::Puzzle board = solver::generate(opt).puzzle;
    // Every cell becomes a given, so minimize decides by itself which ones stay.
    board.givens = board.solution;
    board.solution.clear();
    const std::string full = write("vol.txt", solver::writeText(board));
    // The first cell left open, so only its twin lacks a counterpart.
    const std::string allButOne = write("bijna.txt", withGivens("0" + std::string(solution).substr(1)));
    // Counting cells from 0, the givens are at 0, 4, 9, 22, 23 and 25, and the twin of i is 29 -
    // i. So 4 and 25 are each other's twin, and 0, 9, 22 and 23 lack one: the four digits that the
    // last case expects.
    const std::string minimal = write("uniek.txt", unique);
    const std::string stuck = "brokkel minimize: let op: de hints maken de puzzel niet meer af (niveau onopgelost)\n";
    const std::string added = " uit de oplossing toegevoegd, zodat de gegeven cijfers symmetrisch zijn\n";
    const struct {
        std::vector<std::string> args;
        std::string err;
        // How grading the result must end. The first two cases start from the same board and
        // differ in this because of the option.
        solver::GradeOutcome ladder;
    } cases[] = {
        {{"minimize", full}, "", solver::GradeOutcome::solved},
        {{"minimize", "--ook-onopgelost", full}, stuck, solver::GradeOutcome::stuck},
        {{"minimize", "--symmetrisch", allButOne}, "brokkel minimize: 1 cijfer" + added, solver::GradeOutcome::solved},
        {{"minimize", "--symmetrisch", minimal}, "brokkel minimize: 4 cijfers" + added, solver::GradeOutcome::solved},
    };
    for (const auto& c : cases) {
        const Outcome r = brokkel(c.args);
        SCOPED_TRACE(c.args[c.args.size() - 2] + " " + c.args.back());
        ASSERT_EQ(r.status, 0) << r.err;
        // The whole text is compared, so the plain call must give no note at all.
        EXPECT_EQ(r.err, c.err);
        const auto read = solver::readText(r.out);
        ASSERT_TRUE(read.ok) << r.out;
        EXPECT_EQ(solver::grade(read.puzzle).outcome, c.ladder);
        if (c.args[1] != "--symmetrisch") continue;
        const auto& g = read.puzzle.givens;
        for (std::size_t i = 0; i < g.size(); ++i) EXPECT_EQ(g[i] != 0, g[g.size() - 1 - i] != 0) << i;
    }
}

}  // namespace

namespace {

// Sets the three locale variables for one test (nullptr: unset) and puts
// back what the machine had.
class Locale {
public:
    // The order of the parameters is that of the names below, from the strongest variable to the
    // weakest.
    Locale(const char* lcAll, const char* lcMessages, const char* lang) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const char* had = std::getenv(names[i]);
            // Copied into a string, because the pointer from getenv may no longer be valid after
            // the variable is changed. Having no value is kept apart from having an empty one.
            saved[i] = had ? std::optional<std::string>(had) : std::nullopt;
        }
        set(0, lcAll);
        set(1, lcMessages);
        set(2, lang);
    }
    // Runs when the test is left early as well, so a failed ASSERT does not pass its locale on to
    // the next test.
    ~Locale() {
        for (std::size_t i = 0; i < names.size(); ++i) set(i, saved[i] ? saved[i]->c_str() : nullptr);
    }
    // A copy would put the variables back a second time, possibly over the values of a later
    // Locale.
    Locale(const Locale&) = delete;
    Locale& operator=(const Locale&) = delete;

private:
    // A null pointer removes the variable and an empty string sets it to nothing. The language
    // test has a case for each, so they are not interchangeable here.
    void set(std::size_t i, const char* value) {
        if (value)
            ::setenv(names[i], value, 1);
        else
            ::unsetenv(names[i]);
    }
    // The position is the index that set takes and the place in the saved values.
    static constexpr std::array<const char*, 3> names{"LC_ALL", "LC_MESSAGES", "LANG"};
    std::array<std::optional<std::string>, 3> saved;
};

// Like brokkel but without adding a language, so it follows the arguments or else the environment.
// Tests that give no language option need a Locale to be the same on each machine.
Outcome run(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = cli::run(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace

// The option wins over LC_ALL, then LC_MESSAGES, then LANG; a value
// starting with "en" is English, anything else and nothing at all Dutch.
TEST(CliLanguage, optionThenLocaleVariablesChooseTheLanguage) {
    // A null pointer leaves the variable unset for that case. The option's words go in front of
    // the command and may be one argument or two.
    struct Case {
        const char *lcAll, *lcMessages, *lang;
        std::vector<std::string> option;
        bool english;
    };
    // A variable that is set decides even when a weaker one says English: LC_ALL "C" gives Dutch
    // against two English values. An empty value does not count as set, so "", "" and
    // "en_US.UTF-8" give English.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, {}, false},
        {nullptr, nullptr, "C", {}, false},
        {nullptr, nullptr, "POSIX", {}, false},
        {nullptr, nullptr, "C.UTF-8", {}, false},
        {nullptr, nullptr, "nl_NL.UTF-8", {}, false},
        {nullptr, nullptr, "en_US.UTF-8", {}, true},
        {nullptr, "en_GB.UTF-8", "nl_NL.UTF-8", {}, true},
        {"C", "en_GB.UTF-8", "en_US.UTF-8", {}, false},
        {"", "", "en_US.UTF-8", {}, true},
        {nullptr, nullptr, "en_US.UTF-8", {"--taal", "nl"}, false},
        {"en_US.UTF-8", nullptr, nullptr, {"--lang=nl"}, false},
        {nullptr, nullptr, "C", {"--lang", "en"}, true},
        {nullptr, nullptr, nullptr, {"--taal=en"}, true},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so the machine's values are back before the next case saves them
        // again.
        const Locale locale(c.lcAll, c.lcMessages, c.lang);
        std::vector<std::string> args = c.option;
        // Solve without a puzzle is the shortest call that shows the language: it needs no file
        // and its message and usage line are both translated.
        args.push_back("solve");
        const Outcome usage = run(args);
        EXPECT_EQ(usage.status, 2);
        EXPECT_EQ(usage.err.rfind(c.english ? "brokkel solve: no puzzle given\nusage: brokkel solve"
                                            : "brokkel solve: geen puzzel opgegeven\ngebruik: brokkel solve",
                                  0),
                  0u)
            << (c.lang ? c.lang : "-") << ' ' << usage.err;
    }
}

// Every --help and the overall usage have their English text; results and
// messages follow, with the option anywhere in the call.
TEST_F(Cli, englishHelpAndMessages) {
    // Needed for the last call of this test, which has no option and must be Dutch whatever the
    // machine says.
    const Locale locale(nullptr, nullptr, "C");
    for (const char* command : {"solve", "grade", "generate", "convert", "link", "analyse", "minimize", "boekje",
                                "scan"}) {
        const Outcome help = run({"--lang", "en", command, "--help"});
        EXPECT_EQ(help.status, 0) << command;
        EXPECT_EQ(help.out.rfind(std::string("usage: brokkel ") + command, 0), 0u) << help.out;
    }
    const Outcome usage = run({"--lang", "en"});
    EXPECT_EQ(usage.status, 2);
    EXPECT_EQ(usage.err.rfind("usage: brokkel <command>", 0), 0u) << usage.err;
    EXPECT_NE(usage.err.find("--lang en"), std::string::npos);
    // Here the option stands after the file, so it has to be picked out before the command looks
    // at its arguments.
    const Outcome solved = run({"solve", write("p.txt", unique), "--lang", "en"});
    EXPECT_EQ(solved.out, std::string(solution) + "unique\n");
    EXPECT_EQ(run({"--lang", "en", "grade", write("g.txt", unique)}).out,
              "level easy, hardest technique single option (1), 24 steps (single option 24, only cell 0, "
              "red options 0, redundant options 0, closed set 0, contradiction 0)\n");
    EXPECT_EQ(run({"--lang", "en", "frobnicate"}).err.rfind("brokkel: unknown command 'frobnicate'", 0), 0u);
    EXPECT_EQ(run({"--lang", "en", "solve", "--nope"}).err.rfind("brokkel solve: unknown option '--nope'", 0), 0u);
    EXPECT_EQ(run({"--lang", "en", "solve", "--max-time", "x"}).err,
              "brokkel solve: --max-time needs a number of seconds 0.001..86400\n");
    EXPECT_EQ(run({"--lang", "en", "convert", write("c.txt", unique), "-"}).err,
              "brokkel convert: a puzzle file cannot go to standard output; give a file name\n");
    // Back in Dutch: nothing of the English run stays behind.
    EXPECT_EQ(run({"solve", write("q.txt", unique)}).out, std::string(solution) + "uniek\n");
}

// solve --time heads its table in the language of the run, each heading
// over its column whatever its length.
TEST_F(Cli, timingTableInTheLanguageOfTheRun) {
    const std::string file = write("t.txt", unique);
    // The spaces are part of the expectation. The column of the slowest time is 13 wide: "slechtst
    // µs" has 11 characters and gets 2 spaces, "worst µs" has 8 and gets 5. The µ takes two bytes
    // in UTF-8, so widths must be counted in characters. The start of the next row shows that the
    // first column stays 10 wide.
    const struct {
        const char* language;
        const char* table;
    } cases[] = {
        {"nl", "grootte   puzzels    gem. µs  slechtst µs   puzzels/s   knopen\n5x6       "},
        {"en", "size      puzzles    mean µs     worst µs   puzzles/s    nodes\n5x6       "},
    };
    for (const auto& c : cases) {
        const Outcome r = run({"--lang", c.language, "solve", "--time", "--repeat", "1", file});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.out.find(c.table), std::string::npos) << r.out;
        // The closing row over all sizes is translated too. One side is made a std::string because
        // comparing two char pointers would compare addresses.
        EXPECT_NE(r.out.find(std::string("\n") + (c.language == std::string("en") ? "all " : "alle ")), std::string::npos)
            << r.out;
    }
}

// Level and technique words are taken in either language, whichever the
// run speaks, and refusals and --help name both.
TEST_F(Cli, levelAndTechniqueWordsInEitherLanguage) {
    // The words typed stay English in both rounds; the answer must name them in the language of
    // the run, so they are not just echoed.
    for (const char* language : {"nl", "en"}) {
        const Outcome refused =
            run({"--lang", language, "generate", "--level", "easy", "--needs", "red options", "--seed", "1"});
        EXPECT_EQ(refused.status, 1) << language;
        EXPECT_EQ(refused.err, language == std::string("en")
                                   ? "brokkel generate: easy needs no red options: choose a higher level (seed 1)\n"
                                   : "brokkel generate: makkelijk vraagt geen rode opties: kies een hoger niveau (seed 1)\n");
    }
    // The reverse: Dutch words in an English run come back in English.
    EXPECT_EQ(run({"--lang", "en", "generate", "--level", "gemiddeld", "--needs", "tegenspraak", "--seed", "1"}).err,
              "brokkel generate: medium needs no contradiction: choose a higher level (seed 1)\n");
    // A word that is no level fails while the options are read, so no puzzle is tried and the
    // message has no seed.
    EXPECT_EQ(run({"--lang", "en", "generate", "--level", "middle"}).err,
              "brokkel generate: --level needs easy, medium, hard or \"very hard\" (or makkelijk, gemiddeld, "
              "moeilijk, \"zeer moeilijk\")\n");
    // A part of a name is not enough: "set" is refused although "closed set" is a technique. The
    // list holds the four techniques that can be asked for, without the first two.
    EXPECT_EQ(run({"--lang", "nl", "generate", "--needs", "set"}).err,
              "brokkel generate: --needs vraagt een techniek: \"rode opties\", \"overbodige opties\", \"gesloten "
              "groepje\" of \"tegenspraak\" (of \"red options\", \"redundant options\", \"closed set\", "
              "\"contradiction\")\n");
    // Fragments that must occur somewhere in the help, chosen so that each run shows words of both
    // languages where both are accepted.
    const struct {
        const char* language;
        const char* command;
        std::vector<const char*> named;
    } helps[] = {
        {"en", "generate", {"--level medium ", "--level \"very hard\"", "\"redundant options\"", "gemiddeld", "tegenspraak"}},
        {"nl", "generate", {"--level gemiddeld ", "medium", "\"very hard\"", "\"closed set\""}},
        {"en", "boekje", {"easy, medium (default)", "makkelijk", "\"3 · medium\""}},
        {"nl", "boekje", {"makkelijk, gemiddeld (standaard)", "easy, medium"}},
        {"en", "grade", {"Levels: easy (techniques 1-2), medium (3-4), hard (5), very hard (6)."}},
    };
    for (const auto& h : helps) {
        const std::string text = run({"--lang", h.language, h.command, "--help"}).out;
        for (const char* word : h.named) EXPECT_NE(text.find(word), std::string::npos) << h.language << ' ' << h.command << ": " << word;
    }
}

// The report's words follow the language; its grids and numbers do not.
TEST_F(Cli, analyseReportInEnglish) {
    const Locale locale(nullptr, nullptr, "C");
    EXPECT_EQ(run({"--lang", "en", "analyse", write("a.txt", unique)}).out, "solutions: 1\nredundant: none\n");
    const Outcome extra = run({"--lang", "en", "analyse",
        write("b.txt", withGivens("2 1 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 2 0 0 0 0\n"))});
    EXPECT_EQ(extra.out.rfind("solutions: 1\nredundant: ", 0), 0u) << extra.out;
    EXPECT_NE(extra.out.find("row 1 column 2"), std::string::npos) << extra.out;
    const Outcome several = run({"--lang", "en", "analyse",
        write("c.txt", withGivens("2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n0 0 0 0 0 0\n"))});
    // The first row of the grid follows its heading at once and begins with the given 2, so this
    // also fixes the place of the grid.
    EXPECT_EQ(several.out.rfind("solutions: more\nagreed:\n2 ", 0), 0u) << several.out;
    EXPECT_NE(several.out.find("\nsolution:\n"), std::string::npos) << several.out;
    EXPECT_NE(several.out.find("\nproposal: row "), std::string::npos) << several.out;
    const Outcome none = run({"--lang", "en", "analyse",
        write("e.txt", withGivens("2 0 0 0 3 0\n0 0 0 4 0 0\n0 0 0 0 0 0\n0 0 0 0 4 1\n5 2 0 0 0 0\n"))});
    EXPECT_EQ(none.out.rfind("solutions: 0\nsuspect: the ", 0), 0u) << none.out;
    EXPECT_NE(none.out.find(" in row "), std::string::npos) << none.out;
}

// The libraries' messages come filled in the language chosen; what they
// quote (a file name, a link's character or type) is data, even where it
// looks like a placeholder.
TEST_F(Cli, libraryMessagesFollowTheLanguage) {
    const Locale locale(nullptr, nullptr, "C");
    const std::string badText = write("%1.txt", "4 4\n0 0 0 0\n0 0 x 0\n");
    const std::string missing = (dir / "%2-weg.txt").string();
    // A group of one cell can hold no 2, and in the next text a group of two can hold no 3.
    // Together they test the singular and the plural of the word for cell.
    const std::string oneCell = write("een.txt", "1 2\n2 0\n1 2\n");
    const std::string twoCells = write("twee.txt", "1 2\n3 0\n1 1\n");
    // The texts start after the source's name, which is added when comparing. In the last link the
    // digits after the dash are hexadecimal: 11 is 16 + 1, the 17 in the message.
    const struct {
        std::string source;
        std::string dutch, english;
    } cases[] = {
        {badText, ":3: geen getal in de gegeven cijfers: \"x\"", ":3: not a number in the given digits: \"x\""},
        {missing, ": kan het bestand niet openen", ": cannot open the file"},
        {oneCell, ":2: gegeven cijfer 2 in groep 1 van 1 cel", ":2: given digit 2 in group 1 of 1 cell"},
        {twoCells, ":2: gegeven cijfer 3 in groep 1 van 2 cellen", ":2: given digit 3 in group 1 of 2 cells"},
        {"https://puzz.link/p?suguru/4/4/%1", ": link beschadigd: teken '%' in de muren",
         ": link damaged: character '%' in the walls"},
        {"https://puzz.link/p?%1%2/5/5/x", ": geen suguru-link: het puzzeltype is \"%1%2\"",
         ": not a suguru link: the puzzle type is \"%1%2\""},
        {"https://puzz.link/p?suguru/3/16/x",
         ": past niet: het venster houdt 4..15 cellen per kant, deze puzzel is 3 x 16",
         ": does not fit: the window holds 4..15 cells a side, this puzzle is 3 x 16"},
        {"https://puzz.link/p?suguru/4/4/000000-11", ": past niet: het getal 17 kan in geen groep staan",
         ": does not fit: the number 17 cannot stand in any group"},
    };
    for (const auto& c : cases) {
        // Both languages are run one after the other on the same source, so a text kept from the
        // first run would show in the second.
        for (const auto& [language, text] : {std::pair{"nl", c.dutch}, std::pair{"en", c.english}}) {
            const Outcome r = run({"--lang", language, "solve", c.source});
            EXPECT_EQ(r.status, 2) << c.source;
            EXPECT_EQ(r.err, "brokkel solve: " + c.source + text + "\n");
        }
    }
}

TEST(CliLanguage, aBadLanguageIsRefused) {
    // With no variable set, the refusal itself comes in Dutch, as there is no valid language to
    // answer in.
    const Locale locale(nullptr, nullptr, nullptr);
    // An unknown language, an option without its value, and an empty value. The last one also asks
    // for help, and the refusal must come first.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--taal", "de", "solve"}, {"solve", "--lang"}, {"--taal=", "--help"}}) {
        const Outcome r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "brokkel: --taal (of --lang) vraagt en of nl\n");
    }
}

namespace {

// Standard output on a full disk: every write and every flush fails with
// ENOSPC, as on /dev/full.
class FullDiskBuffer : public std::streambuf {
protected:
    // The buffer has no room of its own, so the characters written end up here. Returning
    // end-of-file makes the stream mark itself bad, and errno carries the reason that the message
    // must name.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
    // Called by a flush. It has to fail on its own, as a command that printed nothing would
    // otherwise seem to have succeeded.
    int sync() override {
        errno = ENOSPC;
        return -1;
    }
};

}  // namespace

// Results that cannot be written are a failure, whichever command wrote
// them: the reason on standard error and status 2.
TEST_F(Cli, outputThatCannotBeWrittenIsAWriteError) {
    const std::string text = write("a.txt", unique);
    // The last call is refused in any case, as a puzzle file cannot go to standard output, and
    // prints nothing there. Its write error thus comes from the flush and not from a character.
    const std::vector<std::vector<std::string>> calls = {
        {"--help"},
        {"solve", text},
        {"link", text},
        {"analyse", text},
        {"minimize", text},
        {"generate", "--width", "5", "--height", "5", "--seed", "3", "--text"},
        {"convert", text, "-"},
    };
    for (const auto& call : calls) {
        std::vector<std::string> args = {"--taal", "nl"};
        args.insert(args.end(), call.begin(), call.end());
        // A new buffer and stream for each call, because a stream that has gone bad stays bad.
        FullDiskBuffer full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(cli::run(args, out, err), 2) << call[0];
        const std::string said = "brokkel: standaarduitvoer: schrijffout: schijf vol\n";
        // Checks the end of the text, since a command may have put a message of its own before it,
        // as the refused conversion does.
        EXPECT_TRUE(err.str().ends_with(said)) << call[0] << ": " << err.str();
    }
}

// The real program's standard output is buffered by the C library, so its
// failure shows only when the program flushes it.
TEST_F(Cli, programWithStandardOutputOnAFullDiskFails) {
    // The device is not present on each system; without it there is nothing to write to, so the
    // test is skipped rather than failed.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    const std::string err = (dir / "err.txt").string();
    // The quotes keep paths with spaces in one piece for the shell. Standard error goes to a file,
    // as the reason has to be read back afterwards.
    const std::string call = std::string("'") + BROKKEL_PROGRAM + "' --taal nl --help >/dev/full 2>'" + err + "'";
    const int status = std::system(call.c_str());
    // system returns a wait status and not the exit status. The latter has a meaning only if the
    // shell ended normally, so that is checked first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_EQ(read(err), "brokkel: standaarduitvoer: schrijffout: schijf vol\n");
}
