// The byte layout of the current record and what a round trip keeps.
#include "support.h"

namespace io_test {
namespace {

using namespace game_unit;
using namespace io_unit;

// One row of the layout table: setUp fills the fixture's board, mode goes into the header, and
// expected must stand at byte offset of the record. Cell c starts at byte 4 * (1 + c), so cell 1
// is at 8.
struct LayoutCase {
    const char* name;
    void (*setUp)(Board&);
    byte mode;
    std::size_t offset;
    Bytes expected;
};

TEST_F(IoTest, recordBytesAreLittleEndianFieldByField) {
    const LayoutCase cases[] = {
        {"file ID first character first", formCreate, 0, 0, {'b', 'r', 'o', 'x'}},
        {"9 x 9 header in play mode", [](Board& b) { stripedPuzzle(b, 9, 9, true); }, 2, 4, {9, 9, 2, 0}},
        {"header holds height before width", [](Board& b) { stripedPuzzle(b, 7, 5, false); }, 3, 4, {5, 7, 3, 0}},
        {"example cell: walls, options, group, origin and digit",
         [](Board& b) {
             formCreate(b);
             // The last value becomes the low byte 09, the third and fourth follow as 08 and 07,
             // and the top byte packs the second and first as 3 * 16 + 1 = 0x31.
             b.cells[1] = {1, 3, 0x08, 7, 9};
         },
         1, 8, {0x09, 0x08, 0x07, 0x31}},
        {"played digit in the last cell of a 15 x 15 board",
         [](Board& b) {
             stripedPuzzle(b, 15, 15, false);
             // Cell 225 fills bytes 904 to 907, the last four of the record; 5 and 2 pack into 5 *
             // 16 + 2 = 0x52.
             b.cells[225] = {2, 5, 0x20, 45, 12};
         },
         2, 8 + 224 * 4, {0x0C, 0x20, 45, 0x52}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(b);
        const Bytes record = currentRecord(b, c.mode);
        // 908 is 4 bytes of ID, 4 of header and 225 cell words of 4. A mismatch must stop the
        // test, because the range below would run past the end of a shorter record.
        ASSERT_EQ(record.size(), 908u);
        EXPECT_EQ(Bytes(record.begin() + c.offset, record.begin() + c.offset + c.expected.size()),
                  c.expected);
    }
}

TEST_F(IoTest, cellWordsBeyondTheBoardAreZeroEvenWhenSlotsHoldContent) {
    stripedPuzzle(b, 15, 15, true);
    b.gridWidth = 9;  // slots 82..225 keep the larger board's cells
    b.gridHeight = 9;
    // The zero words below prove something only if a slot beyond 81 really holds content.
    ASSERT_NE(b.cells[100].walls | b.cells[100].group | b.cells[100].options, 0);
    const Board before = b;
    const Bytes record = currentRecord(b, 2);
    for (int c = 82; c <= 225; ++c) EXPECT_EQ(cellWord(record, c), 0u) << "cell " << c;
    // Cell 81 is the last one of 9 x 9, which pins the cut-off between 81 and 82.
    EXPECT_NE(cellWord(record, 81), 0u);
    EXPECT_TRUE(b == before) << "saving changed the board";
}

// A saved puzzle opened again: size, mode, walls, groups, candidates, digits
// and origins come back and the group tables are rebuilt.
TEST_F(IoTest, roundTripKeepsEveryStoredFieldInEachSizeAndMode) {
    struct Case {
        int width, height;
        byte mode;
    };
    // Unequal sides such as 4 x 15 and 15 x 4 reveal a swap of width and height; 15 x 15 uses all
    // 225 cell words.
    const Case cases[] = {{9, 9, 2}, {4, 4, 1}, {15, 15, 3}, {4, 15, 2}, {15, 4, 1}, {6, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " mode " << int(c.mode));
        stripedPuzzle(b, c.width, c.height, true);
        const Board saved = b;
        const TSaveResult save = savePuzzle(b, c.mode, pick(dir / "puzzle"));
        ASSERT_EQ(save.status, saveOk);

        // The board is emptied first, so stored content that matches afterwards must come from the
        // file.
        b = Board{};
        setOuterWalls(b);
        std::vector<byte> modes;
        const TLoadResult load =
            loadPuzzle(b, [&](byte m) { modes.push_back(m); }, pick(save.path));
        ASSERT_FALSE(load.cancelled);
        ASSERT_EQ(load.status, openOk);
        // Comparing the whole list also checks that the callback ran exactly once.
        EXPECT_EQ(modes, std::vector<byte>{c.mode});
        EXPECT_EQ(b.gridWidth, c.width);
        EXPECT_EQ(b.gridHeight, c.height);
        for (int cell = 1; cell <= c.width * c.height; ++cell) {
            EXPECT_EQ(b.cells[cell], saved.cells[cell]) << "cell " << cell;
        }
        // Opening in mode 0 does not rebuild the group tables, so there is nothing to compare
        // then. The comparisons cover the whole arrays, unused entries included.
        if (c.mode != 0) {
            EXPECT_EQ(b.groupCount, saved.groupCount);
            EXPECT_EQ(std::memcmp(b.groupSize, saved.groupSize, sizeof b.groupSize), 0);
            EXPECT_EQ(std::memcmp(b.groupMember, saved.groupMember, sizeof b.groupMember), 0);
        }
    }
}

TEST_F(IoTest, modeIsHandedOverAfterTheSizeAndBeforeTheCells) {
    stripedPuzzle(b, 6, 5, true);
    const Bytes record = currentRecord(b, 2);
    writeFile(dir / "brox_p", record);
    // The board starts as 9 x 9, so the 6 x 5 seen inside the callback can only come from the
    // record.
    formCreate(b);
    const TCell firstBefore = b.cells[1];
    // The checks inside the callback say nothing if it is never called; this flag turns that into
    // a failure.
    bool called = false;
    loadPuzzle(b,
        [&](byte mode) {
            called = true;
            EXPECT_EQ(mode, 2);
            EXPECT_EQ(b.gridWidth, 6);
            EXPECT_EQ(b.gridHeight, 5);
            EXPECT_EQ(std::memcmp(&b.cells[1], &firstBefore, sizeof firstBefore), 0);
        },
        pick(dir / "brox_p"));
    EXPECT_TRUE(called);
    EXPECT_EQ(b.cells[1].digit, 1);
}

// Grid mode keeps whatever the cells hold and leaves the group tables alone,
// also group numbers above 100 that a refused grid leaves behind.
TEST_F(IoTest, gridModeSavesOpenAgainWithoutTouchingGroupTables) {
    struct Case {
        const char* name;
        void (*setUp)(Board&);
    };
    const Case cases[] = {
        {"board at start", formCreate},
        {"after too many groups",
         [](Board& b) {
             b = Board{};
             b.gridWidth = 11;
             b.gridHeight = 10;
             // Four walls round each of the 11 x 10 = 110 cells make every cell its own group,
             // more than the limit of 100.
             for (int c = 1; c <= 110; ++c) b.cells[c].walls = 0x0F;
             ASSERT_EQ(makeGroups(b).kind, tooManyGroups);
         }},
        {"back in grid mode with stale cells above the old size",
         [](Board& b) {
             stripedPuzzle(b, 15, 15, true);
             b.gridWidth = 9;
             clearCells(b);
             b.gridWidth = 15;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(b);
        const Board saved = b;
        ASSERT_EQ(savePuzzle(b, 0, pick(dir / "grid")).status, saveOk);
        b = Board{};
        // A marker value: a load that reset or rebuilt the groups would replace it.
        b.groupCount = 42;
        const TLoadResult load = loadPuzzle(b, nullptr, pick(dir / "brox_grid"));
        ASSERT_EQ(load.status, openOk);
        EXPECT_EQ(b.groupCount, 42);
        for (int cell = 1; cell <= saved.gridWidth * saved.gridHeight; ++cell)
            EXPECT_EQ(b.cells[cell], saved.cells[cell]) << "cell " << cell;
    }
}

// Bits that carry nothing on reading are ignored rather than refused.
TEST_F(IoTest, unusedBitsOfHeaderAndWallsAreIgnored) {
    stripedPuzzle(b, 9, 9, false);
    Bytes record = currentRecord(b, 1);
    record[6] |= 0xF0;  // mode bits 20..23
    record[7] = 0xAB;   // header bits 24..31
    // Walls take the low four bits of a cell word; this sets the four bits above them, and cell 5
    // must still decode to the same walls.
    setCellWord(record, 5, cellWord(record, 5) | 0xF0);
    TPuzzle puzzle;
    ASSERT_EQ(decodeRecord(TFileKind::current, record, puzzle), openOk);
    EXPECT_EQ(puzzle.mode, 1);
    EXPECT_EQ(puzzle.cells[5].walls, b.cells[5].walls);
}

// An older record is 608 bytes or 152 words: ID, header and cells 1 to 150. Word 152 is therefore
// the place of cell 151.
TEST_F(IoTest, olderRecordReadsCellsUpTo150AndZeroBeyond) {
    stripedPuzzle(b, 9, 9, true);
    const Board saved = b;
    writeFile(dir / "brok_small", olderRecord(b, 2));
    b = Board{};
    ASSERT_EQ(loadPuzzle(b, nullptr, pick(dir / "brok_small")).status, openOk);
    for (int c = 1; c <= 81; ++c) {
        EXPECT_EQ(b.cells[c].digit, saved.cells[c].digit);
        EXPECT_EQ(b.cells[c].options, saved.cells[c].options);
        EXPECT_EQ(b.cells[c].group, saved.cells[c].group);
    }
    TFileRecords records;
    // The filler is nonzero, so zeros found past word 151 must have been written by the reader.
    std::fill(std::begin(records.fileRec), std::end(records.fileRec), 0xDEADBEEF);
    ASSERT_EQ(readOldFile(dir / "brok_small", records), openOk);
    for (std::size_t i = 152; i < newWords; ++i) EXPECT_EQ(records.fileRec[i], 0u);

    // A grid of more than 150 cells in grid mode: the cells past 150 are empty.
    stripedPuzzle(b, 15, 12, true);
    writeFile(dir / "brok_large", olderRecord(b, 0));
    b = Board{};
    ASSERT_EQ(loadPuzzle(b, nullptr, pick(dir / "brok_large")).status, openOk);
    EXPECT_EQ(b.gridWidth * b.gridHeight, 180);
    // Cell 150 ends the tenth row of 15 and so has walls; it shows that the last stored cell still
    // arrives.
    EXPECT_NE(b.cells[150].walls, 0);
    const TCell empty{};
    for (int c = 151; c <= 180; ++c) {
        EXPECT_EQ(std::memcmp(&b.cells[c], &empty, sizeof empty), 0) << "cell " << c;
    }
}

}  // namespace
}  // namespace io_test
