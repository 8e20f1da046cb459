// Which record a board is written in, the large record's layout and round
// trip with digits and candidates 6..9, and its refusals: by a reader that
// knows only the design's records, and of damaged large records.
#include "support.h"

#include <functional>

#include "io_unit/record_words.h"

namespace io_test {
namespace {

using namespace game_unit;
using namespace io_unit;

std::uint64_t fnv1a(const Bytes& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// `b` becomes a width x height board in `mode` whose rows are cut into runs
// of nine cells (the last run shorter), groups built for the larger genre,
// candidates given; digits 6..9 placed and candidate 8 struck in a cell
// that still has it.
void nineGroupPuzzle(Board& b, int width, int height) {
    b = Board{};
    std::vector<int> regions;
    for (int r = 0; r < height; ++r)
        for (int col = 0; col < width; ++col) regions.push_back(r * 100 + col / 9);
    ASSERT_TRUE(wallsFromRegions(b, width, height, regions));
    ASSERT_EQ(makeGroups(b, largeGroups).kind, groupsOk);
    initOptions(b);
    placeDigit(b, 1, 9, 1);
    placeDigit(b, 4, 6, 1);
    placeDigit(b, byte(2 * width + 6), 7, 2);
    ASSERT_EQ(b.cells[2 * width + 6].digit, 7);
    const byte struck = byte(3 * width + 3);
    ASSERT_TRUE(b.cells[struck].options & (1 << 8));
    b.cells[struck].options &= DigitSet(~(1 << 8));
}

Bytes firstBytes(const Bytes& record, std::size_t count) { return Bytes(record.begin(), record.begin() + count); }

// Known good writes of the design's record, taken before the large record
// existed: puzzles of the design's genre keep their bytes exactly.
TEST_F(IoTest, designPuzzlesAreWrittenInTheDesignsRecordByteForByte) {
    const struct {
        int width, height;
        byte mode;
        bool withPlay;
        std::uint64_t hash;
    } cases[] = {
        {9, 9, 2, true, 0xb8cdbbfe43d99fcaull},  {15, 15, 1, true, 0x6ea4e25b61ea5a18ull},
        {4, 4, 0, false, 0xe9f2492514bc443cull}, {15, 4, 3, true, 0xbb3650964b94799dull},
        {7, 12, 2, false, 0xc138bdf3490994b7ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " mode " << int(c.mode));
        stripedPuzzle(b, c.width, c.height, c.withPlay);
        EXPECT_EQ(fnv1a(currentRecord(b, c.mode)), c.hash);
    }
}

// In grid mode groups are rebuilt from the walls on reading, so walls
// around a region of seven cells are what the design's record holds too.
TEST_F(IoTest, gridModeWallsAroundLargeRegionsStayInTheDesignsRecord) {
    std::vector<int> regions;
    for (int i = 0; i < 7 * 6; ++i) regions.push_back(i / 7);
    ASSERT_TRUE(wallsFromRegions(b, 7, 6, regions));
    EXPECT_EQ(fnv1a(currentRecord(b, 0)), 0x816f0bca5608a3ebull);
}

TEST_F(IoTest, boardsBeyondTheDesignGoToTheLargeRecord) {
    const struct {
        const char* name;
        std::function<void(Board&)> setUp;
        byte mode;
    } cases[] = {
        {"groups of nine in digits mode", [](Board& b) { nineGroupPuzzle(b, 15, 15); }, 1},
        {"groups of nine without digits",
         [](Board& b) {
             nineGroupPuzzle(b, 9, 4);
             clearDigits(b, 1);
             clearDigits(b, 2);
             resetOptions(b);
         },
         2},
        {"digit 7 in grid mode", [](Board& b) { nineGroupPuzzle(b, 9, 9); }, 0},
        {"candidate 6 alone in grid mode",
         [](Board& b) {
             formCreate(b);
             b.cells[5].options = 1 << 6;
         },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(b);
        const Bytes record = currentRecord(b, c.mode);
        ASSERT_EQ(record.size(), 908u);
        EXPECT_EQ(firstBytes(record, 4), (Bytes{'b', 'r', 'x', '9'}));
        EXPECT_EQ(record[6], c.mode);
        EXPECT_EQ(record[7], largeVersion);
    }
}

TEST_F(IoTest, largeRecordCellWordHoldsEachFieldInItsPlace) {
    nineGroupPuzzle(b, 15, 15);
    b.cells[1] = {1, 7, 1 << 7, 12, 9};
    b.cells[225] = {2, 9, DigitSet(1 << 9 | 1 << 6), 30, 12};
    const Bytes record = currentRecord(b, 2);
    EXPECT_EQ(firstBytes(record, 8), (Bytes{'b', 'r', 'x', '9', 15, 15, 2, 1}));
    // walls 9 | origin 1 << 4, group 12, candidates from bit 16, digit.
    EXPECT_EQ(cellWord(record, 1), 0x70800C19u);
    EXPECT_EQ(cellWord(record, 225), 0x92401E2Cu);
}

// Every field comes back, the group tables are rebuilt, and a file saved
// by the command opens again through the same commands.
TEST_F(IoTest, largePuzzleRoundTripsWithDigitsAndCandidatesSixToNine) {
    for (byte mode : {0, 1, 2, 3}) {
        SCOPED_TRACE(int(mode));
        nineGroupPuzzle(b, 15, 15);
        const Board saved = b;
        const TSaveResult save = savePuzzle(b, mode, pick(dir / "groups_of_nine"));
        ASSERT_EQ(save.status, saveOk);
        EXPECT_EQ(save.path.filename(), "brox_groups_of_nine");
        ASSERT_EQ(firstBytes(readFile(save.path), 4), (Bytes{'b', 'r', 'x', '9'}));

        formCreate(b);
        std::vector<byte> modes;
        const TLoadResult load = loadPuzzle(b, [&](byte m) { modes.push_back(m); }, pick(save.path));
        ASSERT_EQ(load.status, openOk);
        EXPECT_EQ(modes, std::vector<byte>{mode});
        for (int c = 1; c <= 225; ++c) ASSERT_EQ(b.cells[c], saved.cells[c]) << "cell " << c;
        if (mode != 0) {
            EXPECT_EQ(b.groupCount, saved.groupCount);
            EXPECT_EQ(b.groupSize[1], 9);
            EXPECT_EQ(b.groupMember[9][1], 9);
        }
    }
}

// A reader that knows the design's records alone reads the first 908 bytes
// of a "brox_" file and the first 608 of a "brok_" file: the large record
// has neither ID, so it refuses it as any file of unknown content.
TEST_F(IoTest, designsReaderRefusesTheLargeRecordAsAnUnknownFile) {
    nineGroupPuzzle(b, 15, 15);
    const Bytes large = currentRecord(b, 2);
    for (TFileKind kind : {TFileKind::current, TFileKind::older}) {
        TFileRecords records;
        detail::takeRecord(kind, large.data(), records);
        TPuzzle puzzle;
        EXPECT_EQ(detail::checkDesignRecord(kind, records, puzzle), openBadId);
    }
    // This program keeps the older name for the older record alone.
    writeFile(dir / "brok_large", large);
    stripedPuzzle(b, 6, 4, true);
    const Board before = b;
    EXPECT_EQ(loadPuzzle(b, nullptr, pick(dir / "brok_large")).status, openBadId);
    EXPECT_TRUE(b == before);
}

TEST_F(IoTest, damagedLargeRecordsAreRefusedAndLeaveTheBoardAlone) {
    // 15 x 15, every row a group of nine and one of six: groups 1..30.
    nineGroupPuzzle(b, 15, 15);
    const Bytes valid = currentRecord(b, 2);
    const auto setWord = [](Bytes& r, int c, std::uint32_t w) { setCellWord(r, c, w); };
    const auto orWord = [](Bytes& r, int c, std::uint32_t bits) { setCellWord(r, c, cellWord(r, c) | bits); };
    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
        byte status;
    } cases[] = {
        {"version 0", [](Bytes& r) { r[7] = 0; }, openBadId},
        {"version 2", [](Bytes& r) { r[7] = 2; }, openBadId},
        {"header bit 20", [](Bytes& r) { r[6] |= 0x10; }, openDamaged},
        {"width 16", [](Bytes& r) { r[5] = 16; }, openDamaged},
        {"mode 4", [](Bytes& r) { r[6] = 4; }, openDamaged},
        {"cell bit 26", [&](Bytes& r) { orWord(r, 20, 1u << 26); }, openDamaged},
        {"cell bit 27", [&](Bytes& r) { orWord(r, 20, 1u << 27); }, openDamaged},
        {"candidate bit 0", [&](Bytes& r) { orWord(r, 20, 1u << 16); }, openDamaged},
        {"digit 10", [&](Bytes& r) { setWord(r, 1, 0xA0000110u); }, openDamaged},
        {"origin 3", [&](Bytes& r) { setWord(r, 1, 0x90000130u); }, openDamaged},
        {"digit without an origin", [&](Bytes& r) { setWord(r, 1, 0x90000100u); }, openDamaged},
        {"group of ten cells", [&](Bytes& r) { setWord(r, 10, (cellWord(r, 10) & ~0xFF00u) | 1u << 8); },
         openDamaged},
        // Cells 10..15 form a group of six: digits and candidates 1..6 only.
        {"given 7 in a group of six", [&](Bytes& r) { setWord(r, 12, 0x70800212u); }, openDamaged},
        {"candidate 9 in a group of six", [&](Bytes& r) { orWord(r, 13, 1u << 25); }, openDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes record = valid;
        c.damage(record);
        TPuzzle puzzle;
        EXPECT_EQ(decodeRecord(TFileKind::current, record, puzzle), c.status);

        writeFile(dir / "brox_damaged", record);
        stripedPuzzle(b, 6, 4, true);
        const Board before = b;
        int modeCalls = 0;
        EXPECT_EQ(loadPuzzle(b, [&](byte) { ++modeCalls; }, pick(dir / "brox_damaged")).status, c.status);
        EXPECT_EQ(modeCalls, 0);
        EXPECT_TRUE(b == before);
    }
}

}  // namespace
}  // namespace io_test
