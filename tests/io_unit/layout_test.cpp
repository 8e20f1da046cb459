// The byte layout of the current record and what a round trip keeps.
#include "support.h"

namespace io_test {
namespace {

using namespace game_unit;
using namespace io_unit;

struct LayoutCase {
    const char* name;
    void (*setUp)();
    byte mode;
    std::size_t offset;
    Bytes expected;
};

TEST_F(IoTest, recordBytesAreLittleEndianFieldByField) {
    const LayoutCase cases[] = {
        {"file ID first character first", formCreate, 0, 0, {'b', 'r', 'o', 'x'}},
        {"9 x 9 header in play mode", [] { stripedPuzzle(9, 9, true); }, 2, 4, {9, 9, 2, 0}},
        {"header holds height before width", [] { stripedPuzzle(7, 5, false); }, 3, 4, {5, 7, 3, 0}},
        {"example cell: walls, options, group, origin and digit",
         [] {
             formCreate();
             cells[1] = {1, 3, 0x08, 7, 9, 1};
         },
         1, 8, {0x09, 0x08, 0x07, 0x31}},
        {"played digit in the last cell of a 15 x 15 board",
         [] {
             stripedPuzzle(15, 15, false);
             cells[225] = {2, 5, 0x20, 45, 12, 0};
         },
         2, 8 + 224 * 4, {0x0C, 0x20, 45, 0x52}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const Bytes record = currentRecord(c.mode);
        ASSERT_EQ(record.size(), 908u);
        EXPECT_EQ(Bytes(record.begin() + c.offset, record.begin() + c.offset + c.expected.size()),
                  c.expected);
    }
}

TEST_F(IoTest, cellWordsBeyondTheBoardAreZeroEvenWhenSlotsHoldContent) {
    stripedPuzzle(15, 15, true);
    gridWidth = 9;  // slots 82..225 keep the larger board's cells
    gridHeight = 9;
    ASSERT_NE(cells[100].walls | cells[100].group | cells[100].options, 0);
    const game_unit::TModel before = game_unit::saveModel();
    const Bytes record = currentRecord(2);
    for (int c = 82; c <= 225; ++c) EXPECT_EQ(cellWord(record, c), 0u) << "cell " << c;
    EXPECT_NE(cellWord(record, 81), 0u);
    EXPECT_TRUE(game_unit::saveModel() == before) << "saving changed the model";
}

// A saved puzzle opened again: size, mode, walls, groups, candidates, digits
// and origins come back, marks are gone and the group tables are rebuilt.
TEST_F(IoTest, roundTripKeepsEveryStoredFieldInEachSizeAndMode) {
    struct Case {
        int width, height;
        byte mode;
    };
    const Case cases[] = {{9, 9, 2}, {4, 4, 1}, {15, 15, 3}, {4, 15, 2}, {15, 4, 1}, {6, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " mode " << int(c.mode));
        stripedPuzzle(c.width, c.height, true);
        const game_unit::TModel saved = game_unit::saveModel();
        const TSaveResult save = savePuzzle(c.mode, pick(dir / "puzzle"));
        ASSERT_EQ(save.status, saveOk);

        resetModel();
        setOuterWalls();
        std::vector<byte> modes;
        const TLoadResult load =
            loadPuzzle([&](byte m) { modes.push_back(m); }, pick(save.path));
        ASSERT_FALSE(load.cancelled);
        ASSERT_EQ(load.status, openOk);
        EXPECT_EQ(modes, std::vector<byte>{c.mode});
        EXPECT_EQ(gridWidth, c.width);
        EXPECT_EQ(gridHeight, c.height);
        for (int cell = 1; cell <= c.width * c.height; ++cell) {
            TCell expected = saved.cells[cell];
            expected.marked = 0;
            EXPECT_EQ(std::memcmp(&cells[cell], &expected, sizeof expected), 0) << "cell " << cell;
        }
        if (c.mode != 0) {
            EXPECT_EQ(groupCount, saved.groupCount);
            EXPECT_EQ(std::memcmp(groupSize, saved.groupSize, sizeof groupSize), 0);
            EXPECT_EQ(std::memcmp(groupMember, saved.groupMember, sizeof groupMember), 0);
        }
    }
}

TEST_F(IoTest, modeIsHandedOverAfterTheSizeAndBeforeTheCells) {
    stripedPuzzle(6, 5, true);
    const Bytes record = currentRecord(2);
    writeFile(dir / "brox_p", record);
    formCreate();
    const TCell firstBefore = cells[1];
    bool called = false;
    loadPuzzle(
        [&](byte mode) {
            called = true;
            EXPECT_EQ(mode, 2);
            EXPECT_EQ(gridWidth, 6);
            EXPECT_EQ(gridHeight, 5);
            EXPECT_EQ(std::memcmp(&cells[1], &firstBefore, sizeof firstBefore), 0);
        },
        pick(dir / "brox_p"));
    EXPECT_TRUE(called);
    EXPECT_EQ(cells[1].digit, 1);
}

// Grid mode keeps whatever the cells hold and leaves the group tables alone,
// also group numbers above 100 that a refused grid leaves behind.
TEST_F(IoTest, gridModeSavesOpenAgainWithoutTouchingGroupTables) {
    struct Case {
        const char* name;
        void (*setUp)();
    };
    const Case cases[] = {
        {"board at start", formCreate},
        {"after too many groups",
         [] {
             resetModel();
             gridWidth = 11;
             gridHeight = 10;
             for (int c = 1; c <= 110; ++c) cells[c].walls = 0x0F;
             ASSERT_EQ(makeGroups().kind, tooManyGroups);
         }},
        {"back in grid mode with stale cells above the old size",
         [] {
             stripedPuzzle(15, 15, true);
             gridWidth = 9;
             clearCells();
             gridWidth = 15;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const game_unit::TModel saved = game_unit::saveModel();
        ASSERT_EQ(savePuzzle(0, pick(dir / "grid")).status, saveOk);
        resetModel();
        groupCount = 42;
        const TLoadResult load = loadPuzzle(nullptr, pick(dir / "brox_grid"));
        ASSERT_EQ(load.status, openOk);
        EXPECT_EQ(groupCount, 42);
        for (int cell = 1; cell <= saved.width * saved.height; ++cell) {
            TCell expected = saved.cells[cell];
            expected.marked = 0;
            EXPECT_EQ(std::memcmp(&cells[cell], &expected, sizeof expected), 0) << "cell " << cell;
        }
    }
}

// Bits that carry nothing on reading are ignored rather than refused.
TEST_F(IoTest, unusedBitsOfHeaderAndWallsAreIgnored) {
    stripedPuzzle(9, 9, false);
    Bytes record = currentRecord(1);
    record[6] |= 0xF0;  // mode bits 20..23
    record[7] = 0xAB;   // header bits 24..31
    setCellWord(record, 5, cellWord(record, 5) | 0xF0);
    TPuzzle puzzle;
    ASSERT_EQ(decodeRecord(TFileKind::current, record, puzzle), openOk);
    EXPECT_EQ(puzzle.mode, 1);
    EXPECT_EQ(puzzle.cells[5].walls, cells[5].walls);
}

TEST_F(IoTest, olderRecordReadsCellsUpTo150AndZeroBeyond) {
    stripedPuzzle(9, 9, true);
    const game_unit::TModel saved = game_unit::saveModel();
    writeFile(dir / "brok_small", olderRecord(2));
    resetModel();
    ASSERT_EQ(loadPuzzle(nullptr, pick(dir / "brok_small")).status, openOk);
    for (int c = 1; c <= 81; ++c) {
        EXPECT_EQ(cells[c].digit, saved.cells[c].digit);
        EXPECT_EQ(cells[c].options, saved.cells[c].options);
        EXPECT_EQ(cells[c].group, saved.cells[c].group);
    }
    for (std::size_t i = 152; i < newWords; ++i) EXPECT_EQ(fileRec[i], 0u);

    // A grid of more than 150 cells in grid mode: the cells past 150 are empty.
    stripedPuzzle(15, 12, true);
    writeFile(dir / "brok_large", olderRecord(0));
    resetModel();
    ASSERT_EQ(loadPuzzle(nullptr, pick(dir / "brok_large")).status, openOk);
    EXPECT_EQ(gridWidth * gridHeight, 180);
    EXPECT_NE(cells[150].walls, 0);
    const TCell empty{};
    for (int c = 151; c <= 180; ++c) {
        EXPECT_EQ(std::memcmp(&cells[c], &empty, sizeof empty), 0) << "cell " << c;
    }
}

}  // namespace
}  // namespace io_test
