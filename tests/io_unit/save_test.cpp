// Saving: the prefixed name, cancelling, and failures that never harm an
// earlier file.
#include "support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "io_unit/write_seam.h"
#include "odd_files.h"

namespace io_test {
namespace {

using namespace game_unit;
using namespace io_unit;

TEST_F(IoTest, saveWritesThePrefixedNameInTheChosenFolder) {
    stripedPuzzle(b, 9, 9, true);
    const Bytes expected = currentRecord(b, 2);
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"puzzle", "brox_puzzle"},
        {"brox_ready", "brox_ready"},
        {"brok_old", "brox_brok_old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        const TSaveResult save = savePuzzle(b, 2, pick(dir / c.chosen));
        EXPECT_EQ(save.status, saveOk);
        EXPECT_EQ(save.path, dir / c.written);
        EXPECT_EQ(readFile(dir / c.written), expected);
    }
    EXPECT_EQ(listing(dir), (std::vector<std::string>{"brox_brok_old", "brox_puzzle", "brox_ready"}));
}

TEST_F(IoTest, cancelledSaveWritesNothing) {
    formCreate(b);
    const TSaveResult save = savePuzzle(b, 0, pick(std::nullopt));
    EXPECT_EQ(save.status, saveCancelled);
    EXPECT_TRUE(save.path.empty());
    EXPECT_TRUE(listing(dir).empty());
}

TEST_F(IoTest, saveReplacesAnEarlierFileAndKeepsItsPermissions) {
    writeFile(dir / "brox_p", Bytes(2000, 0x55));
    ::chmod((dir / "brox_p").c_str(), 0640);
    stripedPuzzle(b, 6, 5, true);
    ASSERT_EQ(savePuzzle(b, 1, pick(dir / "p")).status, saveOk);
    EXPECT_EQ(readFile(dir / "brox_p"), currentRecord(b, 1));
    EXPECT_EQ(fs::status(dir / "brox_p").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(listing(dir), std::vector<std::string>{"brox_p"});
}

TEST_F(IoTest, saveThroughALinkUpdatesTheLinkedFile) {
    fs::create_directory(dir / "real");
    writeFile(dir / "real" / "brox_target", Bytes(908, 0));
    fs::create_symlink(dir / "real" / "brox_target", dir / "brox_link");
    stripedPuzzle(b, 6, 5, true);
    ASSERT_EQ(savePuzzle(b, 2, pick(dir / "brox_link")).status, saveOk);
    EXPECT_TRUE(fs::is_symlink(dir / "brox_link"));
    EXPECT_EQ(readFile(dir / "real" / "brox_target"), currentRecord(b, 2));
}

// Write failures: the target cannot be replaced, its folder is missing, or
// the disk refuses the data half way (a file size limit stands in for a full
// disk, since the tests may run as root, where permissions do not bite).
TEST_F(IoTest, failedSaveLeavesTheEarlierFileWholeAndNoLeftovers) {
    const Bytes earlier(908, 0x77);
    writeFile(dir / "brox_kept", earlier);
    fs::create_directory(dir / "brox_folder");
    stripedPuzzle(b, 9, 9, true);

    EXPECT_EQ(savePuzzle(b, 2, pick(dir / "folder")).status, saveWriteError);
    EXPECT_TRUE(fs::is_directory(dir / "brox_folder"));

    EXPECT_EQ(savePuzzle(b, 2, pick(dir / "missing" / "p")).status, saveWriteError);
    EXPECT_FALSE(fs::exists(dir / "missing"));

    struct rlimit old;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const byte status = savePuzzle(b, 2, pick(dir / "kept")).status;
    ::setrlimit(RLIMIT_FSIZE, &old);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(status, saveWriteError);
    EXPECT_EQ(readFile(dir / "brox_kept"), earlier);

    EXPECT_EQ(listing(dir), (std::vector<std::string>{"brox_folder", "brox_kept"}));
    EXPECT_TRUE(fs::is_empty(dir / "brox_folder"));
}

// A disk that fills up half way: the reason comes back, the earlier file
// and the folder stay as they were, and the save button keeps its word.
TEST_F(IoTest, fullDiskGivesItsReasonAndKeepsTheEarlierFile) {
    const Bytes earlier(908, 0x77);
    writeFile(dir / "brox_kept", earlier);
    stripedPuzzle(b, 9, 9, true);
    {
        const odd_files::FailingWrites full(ENOSPC, 500);
        const TWriteResult r = writeWholeWithReason(dir / "brox_kept", currentRecord(b, 2));
        EXPECT_EQ(r.status, saveWriteError);
        EXPECT_EQ(r.error, ENOSPC);
    }
    {
        const odd_files::FailingWrites full(ENOSPC);
        EXPECT_EQ(savePuzzle(b, 2, pick(dir / "kept")).status, saveWriteError);
    }
    EXPECT_EQ(readFile(dir / "brox_kept"), earlier);
    EXPECT_EQ(listing(dir), std::vector<std::string>{"brox_kept"});
}

// A rename over a pipe, socket or device would swap it for a plain file (as
// root even /dev/null); each is refused as it is, also through a link.
TEST_F(IoTest, writeRefusesWhatIsNotARegularFileAndLeavesItAsItWas) {
    ASSERT_TRUE(odd_files::makePipe(dir / "pipe"));
    const odd_files::BoundSocket socket(dir / "socket");
    ASSERT_TRUE(socket.bound);
    fs::create_symlink(dir / "pipe", dir / "link");
    std::vector<std::string> names = {"pipe", "socket", "link"};
    if (::mknod((dir / "null").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) names.push_back("null");  // as root
    const std::vector<std::string> before = listing(dir);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const fs::file_type kind = fs::symlink_status(dir / name).type();
        const TWriteResult r = writeWholeWithReason(dir / name, Bytes(10, 1));
        EXPECT_EQ(r.status, saveWriteError);
        EXPECT_EQ(r.error, writeNotAFile);
        EXPECT_EQ(fs::symlink_status(dir / name).type(), kind);
    }
    EXPECT_EQ(fs::status(dir / "link").type(), fs::file_type::fifo);
    EXPECT_EQ(listing(dir), before);
}

// A save killed part way leaves the earlier file whole and, where the
// folder takes unnamed files, no temporary file either.
TEST_F(IoTest, saveKilledPartWayLeavesNothingBeside) {
    const int probe = ::open(dir.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (probe < 0) GTEST_SKIP() << "this folder takes no unnamed files";
    ::close(probe);
    const Bytes earlier(908, 0x77);
    writeFile(dir / "brox_kept", earlier);
    stripedPuzzle(b, 9, 9, true);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        seam::writeStep = [](int, const void*, std::size_t) -> ssize_t { return ::raise(SIGKILL); };
        savePuzzle(b, 2, pick(dir / "kept"));
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readFile(dir / "brox_kept"), earlier);
    EXPECT_EQ(listing(dir), std::vector<std::string>{"brox_kept"});
}

// The next save into a folder removes what killed saves left there, once
// it is too old to belong to a save still running; other files stay.
TEST_F(IoTest, saveRemovesStaleTemporariesOfKilledSavesOnly) {
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {".brox_save_Old123", ".brox_save_New123", ".brox_save_notes", "brox_save_Old456"})
        writeFile(dir / name, Bytes{1});
    for (const char* name : {".brox_save_Old123", ".brox_save_notes", "brox_save_Old456"})
        fs::last_write_time(dir / name, hourAgo);
    fs::create_directory(dir / ".brox_save_Dir123");
    fs::last_write_time(dir / ".brox_save_Dir123", hourAgo);
    stripedPuzzle(b, 6, 5, false);
    ASSERT_EQ(savePuzzle(b, 1, pick(dir / "p")).status, saveOk);
    EXPECT_EQ(listing(dir), (std::vector<std::string>{".brox_save_Dir123", ".brox_save_New123", ".brox_save_notes",
                                                      "brox_p", "brox_save_Old456"}));
}

// Folders without unnamed files get a named temporary instead, with the
// same guarantees: permissions kept, and a failure leaves the earlier file
// and nothing beside it.
TEST_F(IoTest, namedTemporaryKeepsTheGuaranteesOfTheWriter) {
    seam::unnamedFiles = false;
    writeFile(dir / "brox_p", Bytes(908, 0x77));
    ::chmod((dir / "brox_p").c_str(), 0640);
    stripedPuzzle(b, 6, 5, true);
    EXPECT_EQ(savePuzzle(b, 1, pick(dir / "p")).status, saveOk);
    EXPECT_EQ(savePuzzle(b, 1, pick(dir / "q")).status, saveOk);
    EXPECT_EQ(readFile(dir / "brox_p"), currentRecord(b, 1));
    EXPECT_EQ(fs::status(dir / "brox_p").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    TWriteResult full;
    {
        const odd_files::FailingWrites refusing(ENOSPC, 500);
        full = writeWholeWithReason(dir / "brox_p", Bytes(908, 0x11));
    }
    seam::unnamedFiles = true;
    EXPECT_EQ(full.status, saveWriteError);
    EXPECT_EQ(full.error, ENOSPC);
    EXPECT_EQ(readFile(dir / "brox_p"), currentRecord(b, 1));
    EXPECT_EQ(listing(dir), (std::vector<std::string>{"brox_p", "brox_q"}));
}

TEST_F(IoTest, writePuzzleUsesTheExactPath) {
    stripedPuzzle(b, 4, 4, false);
    EXPECT_EQ(writePuzzle(dir / "plain.dat", b, 1), saveOk);
    EXPECT_EQ(readFile(dir / "plain.dat"), currentRecord(b, 1));
}

}  // namespace
}  // namespace io_test
