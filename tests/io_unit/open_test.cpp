// The open command's statuses, each with its cause, and the board left as it
// was by every open that does not succeed.
#include "support.h"

#include <sys/stat.h>

namespace io_test {
namespace {

using namespace game_unit;
using namespace io_unit;

// Takes the record by value, so the caller's copy keeps its length while this one grows by filler
// bytes.
Bytes withExtra(Bytes bytes, std::size_t extra) {
    bytes.resize(bytes.size() + extra, 0xEE);
    return bytes;
}

// The table fixes the order of the checks: existence, then name, then length, then ID. A 608-byte
// older record under a "brox_" name is thus a read error, while a 908-byte current one under
// "brok_" is long enough and fails on its ID.
TEST_F(IoTest, openStatusNamesTheFirstProblemFound) {
    stripedPuzzle(b, 9, 9, true);
    const Bytes current = currentRecord(b, 2);
    const Bytes older = olderRecord(b, 2);
    Bytes currentWithOldId = current;
    // Only the four ID bytes change; the length stays 908, so the case gets past the length check
    // and reaches the ID check.
    std::memcpy(currentWithOldId.data(), "brok", 4);

    const struct {
        const char* name;
        const char* file;
        // An empty Bytes means a file of zero bytes, which is a different case from having no
        // file.
        std::optional<Bytes> content;  // nullopt: no file
        byte status;
    } cases[] = {
        {"missing with a good name", "brox_missing", std::nullopt, openNotFound},
        {"missing before wrong name", "missing", std::nullopt, openNotFound},
        {"wrong name", "puzzle", current, openBadName},
        {"prefix in capitals", "BROX_puzzle", current, openBadName},
        {"empty file", "brox_empty", Bytes{}, openReadError},
        {"current name on an older record", "brox_short", older, openReadError},
        {"one byte short", "brox_907", Bytes(current.begin(), current.end() - 1), openReadError},
        {"older name on a current record", "brok_new", current, openBadId},
        {"current name with the older ID", "brox_oldid", currentWithOldId, openBadId},
        {"current record with bytes after it", "brox_long", withExtra(current, 300), openOk},
        {"older record with bytes after it", "brok_long", withExtra(older, 4), openOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        stripedPuzzle(b, 9, 9, true);
        const fs::path path = dir / c.file;
        if (c.content) writeFile(path, *c.content);
        // Its 6 x 4 size also differs from the 9 x 9 in the files, so a width of 9 afterwards
        // proves that the load took effect.
        stripedPuzzle(b, 6, 4, true);  // a different board that a failure must keep
        const Board before = b;
        int modeCalls = 0;
        const TLoadResult load = loadPuzzle(b, [&](byte) { ++modeCalls; }, pick(path));
        EXPECT_FALSE(load.cancelled);
        EXPECT_EQ(load.status, c.status);
        EXPECT_EQ(load.path, path);
        if (c.status == openOk) {
            EXPECT_EQ(b.gridWidth, 9);
            EXPECT_EQ(modeCalls, 1);
        } else {
            // The mode callback may run only once nothing can fail any more; otherwise the caller
            // would switch mode for a puzzle that was refused.
            EXPECT_EQ(modeCalls, 0);
            EXPECT_TRUE(b == before);
        }
        fs::remove(path);
    }
}

// The two levels report a folder differently: the open command says not found, while the reader
// called directly says read error.
TEST_F(IoTest, folderWithAPuzzleNameIsNotAFile) {
    fs::create_directory(dir / "brox_folder");
    EXPECT_EQ(loadPuzzle(b, nullptr, pick(dir / "brox_folder")).status, openNotFound);
    TFileRecords records;
    EXPECT_EQ(readNewFile(dir / "brox_folder", records), openReadError);
}

// Only a regular file is read; anything else is refused by its kind before
// it could block, and a short file gives what it has.
TEST_F(IoTest, fileStartIsReadOnlyFromARegularFile) {
    writeFile(dir / "short", Bytes{1, 2, 3});
    fs::create_directory(dir / "folder");
    // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const struct {
        fs::path name;
        TReadFault fault;
        std::size_t count;
    } cases[] = {
        {dir / "short", TReadFault::none, 3},
        {dir / "missing", TReadFault::cannotOpen, 0},
        {dir / "folder", TReadFault::folder, 0},
        {dir / "pipe", TReadFault::notAFile, 0},
        {"/dev/zero", TReadFault::notAFile, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The buffer is larger than the three-byte file, so a count of 3 without a fault shows
        // that a short read is not an error at this level.
        std::uint8_t buffer[8] = {};
        const TFileStart start = readFileStart(c.name, buffer);
        EXPECT_EQ(start.fault, c.fault);
        EXPECT_EQ(start.count, c.count);
    }
    TFileRecords records;
    EXPECT_EQ(readNewFile(dir / "pipe", records), openReadError);
}

// Cancelling is told by its own flag, apart from the status, and must neither call back with a
// mode nor touch the board.
TEST_F(IoTest, cancelledOpenChangesNothing) {
    stripedPuzzle(b, 6, 4, true);
    const Board before = b;
    int modeCalls = 0;
    const TLoadResult load = loadPuzzle(b, [&](byte) { ++modeCalls; }, pick(std::nullopt));
    EXPECT_TRUE(load.cancelled);
    EXPECT_EQ(modeCalls, 0);
    EXPECT_TRUE(b == before);
}

TEST_F(IoTest, readersFillTheScratchRecords) {
    stripedPuzzle(b, 9, 9, true);
    const Bytes current = currentRecord(b, 2);
    writeFile(dir / "brox_a", current);
    writeFile(dir / "brok_a", olderRecord(b, 2));

    TFileRecords records;
    // Nonzero filler makes sure that the zeros in words 152 to 226 come from the reader.
    std::fill(std::begin(records.fileRec), std::end(records.fileRec), 0xDEADBEEF);
    ASSERT_EQ(readOldFile(dir / "brok_a", records), openOk);
    EXPECT_EQ(records.oldRec[0], oldFileId);
    EXPECT_EQ(records.fileRec[0], oldFileId);
    // Word 151 is cell 150, the last word that an older file holds; 226 is cell 225, the last of
    // the full record.
    EXPECT_EQ(records.fileRec[151], records.oldRec[151]);
    EXPECT_EQ(records.fileRec[152], 0u);
    EXPECT_EQ(records.fileRec[226], 0u);

    // The same scratch records are used again, so the new read must replace what the older file
    // left in them.
    ASSERT_EQ(readNewFile(dir / "brox_a", records), openOk);
    EXPECT_EQ(records.fileRec[0], newFileId);
    // From the low byte up: height 9, width 9, mode 2.
    EXPECT_EQ(records.fileRec[1], 0x00020909u);
    EXPECT_EQ(records.fileRec[2], cellWord(current, 1));
}

}  // namespace
}  // namespace io_test
