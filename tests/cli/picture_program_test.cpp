// `brokkel` runs `scan` and `boekje` by the picture program: the same help,
// messages and status as the commands in one process, and a clear failure
// when that program is missing or cannot start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// A file that cannot be opened gives an empty string rather than an error. Binary mode keeps every
// byte, so line ends are compared too.
std::string contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class PictureProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // The name of the running test is part of the path, so tests run at the same time in
        // separate processes do not remove each other's files.
        dir = fs::temp_directory_path() /
              ("brokkel_pictures_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut off may have left files here, and copy_file fails when its target
        // already exists.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The program at `program` with `args`, each quoted for the shell (none
    // holds a single quote).
    Outcome runProgram(const fs::path& program, const std::vector<std::string>& args) const {
        std::string call = "'" + program.string() + "'";
        for (const std::string& a : args) call += " '" + a + "'";
        // The shell empties both files before the program starts, so a later call in the same test
        // sees nothing of an earlier one.
        call += " >'" + (dir / "out.txt").string() + "' 2>'" + (dir / "err.txt").string() + "'";
        const int status = std::system(call.c_str());
        // WEXITSTATUS has a meaning only after a normal exit. ASSERT_TRUE cannot be used here,
        // because it needs a function that returns void.
        EXPECT_TRUE(WIFEXITED(status)) << call;
        return {WEXITSTATUS(status), contents(dir / "out.txt"), contents(dir / "err.txt")};
    }

    fs::path dir;
};

TEST_F(PictureProgram, scanAndBoekjeAnswerAsInOneProcess) {
    const std::vector<std::vector<std::string>> calls = {
        {"scan", "--help"},
        {"boekje", "--help"},
        {"--taal", "en", "scan", "--help"},
        {"boekje", "--lang=en", "--help"},
        {"scan"},
        {"scan", "--nope", "x.png"},
        {"scan", "/no/such/picture.png"},
        {"boekje", "uit.txt"},
        {"boekje", "--aantal", "0", "uit.pdf"},
    };
    for (const std::vector<std::string>& call : calls) {
        // The run inside this process is the reference, so a reworded message needs no change here
        // as long as both ways give it.
        std::ostringstream out, err;
        const int status = cli::run(call, out, err);
        const Outcome program = runProgram(BROKKEL_PROGRAM, call);
        EXPECT_EQ(program.status, status) << call[0] << ' ' << call.back();
        EXPECT_EQ(program.out, out.str()) << call[0] << ' ' << call.back();
        EXPECT_EQ(program.err, err.str()) << call[0] << ' ' << call.back();
    }
}

// A copy of `brokkel` whose picture program is missing, not executable or
// no program at all fails with the place it looked, in the language asked.
TEST_F(PictureProgram, missingOrBrokenPictureProgramFailsWithItsPlace) {
    // Worked out from the path text alone: with /b/bin/brokkel and /b/lib/helper this gives
    // ../lib/helper, which for the copy becomes `dir`/lib/helper.
    const fs::path relative = fs::path(BROKKEL_PICTURE_PROGRAM).lexically_relative(fs::path(BROKKEL_PROGRAM).parent_path());
    const fs::path copy = dir / "bin" / "brokkel";
    // The expected messages hold this path as text, so any ".." must be folded away before it is
    // compared.
    const fs::path helper = (copy.parent_path() / relative).lexically_normal();
    fs::create_directories(copy.parent_path());
    fs::create_directories(helper.parent_path());
    fs::copy_file(BROKKEL_PROGRAM, copy);
    enum class Helper { missing, notExecutable, noProgram };
    struct Case {
        Helper state;
        std::vector<std::string> args;
        std::string message;
    };
    const std::string dutch = ": het hulpprogramma " + helper.string() +
                              " voor scan en boekje ontbreekt of kan niet starten; installeer brokkel-helper opnieuw\n";
    const std::string english = ": the helper program " + helper.string() +
                                " for scan and boekje is missing or cannot start; reinstall brokkel-helper\n";
    // The language option stands before or after the command, and even --help must fail when the
    // picture program cannot start.
    const Case cases[] = {
        {Helper::missing, {"--taal", "nl", "scan", "foto.png"}, "brokkel scan" + dutch},
        {Helper::missing, {"--taal", "en", "boekje", "uit.pdf"}, "brokkel boekje" + english},
        {Helper::notExecutable, {"boekje", "--help", "--taal", "nl"}, "brokkel boekje" + dutch},
        {Helper::noProgram, {"--lang=nl", "scan", "--help"}, "brokkel scan" + dutch},
    };
    for (const Case& c : cases) {
        // The read-only file of an earlier case could not be opened for writing again, so each
        // case starts without one; removing a missing file is no error.
        fs::remove(helper);
        if (c.state != Helper::missing) {
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the permissions change and the program is started.
            std::ofstream(helper) << "geen programma\n";
            // With owner_all the file may be executed, but its plain text is no program, so the
            // failure comes from starting it and not from its permissions.
            fs::permissions(helper, c.state == Helper::noProgram ? fs::perms::owner_all : fs::perms::owner_read);
        }
        const Outcome r = runProgram(copy, c.args);
        EXPECT_EQ(r.status, cli::exitError) << c.message;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, c.message);
    }
}

}  // namespace
