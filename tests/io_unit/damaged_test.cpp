// Records with the right ID but values a board cannot hold are refused
// with their own status, and the board stays exactly as it was.
#include "support.h"

#include <functional>

namespace io_test {
namespace {

using namespace game_unit;
using namespace io_unit;

// Byte i (0 walls, 1 options, 2 group, 3 origin + digit << 4) of cell c.
std::uint8_t& cellByte(Bytes& record, int c, int i) { return record[4 * (1 + c) + i]; }

TEST_F(IoTest, damagedRecordsAreRefusedAndLeaveTheBoardAlone) {
    // 9 x 9, each row cut into a group of five and one of four: groups 1..18.
    stripedPuzzle(b, 9, 9, true);
    const Bytes valid = currentRecord(b, 2);
    ASSERT_EQ(b.groupCount, 18);

    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"width 3", [](Bytes& r) { r[5] = 3; }},
        {"width 16", [](Bytes& r) { r[5] = 16; }},
        {"height 3", [](Bytes& r) { r[4] = 3; }},
        {"height 16", [](Bytes& r) { r[4] = 16; }},
        {"height 0", [](Bytes& r) { r[4] = 0; }},
        {"width 255", [](Bytes& r) { r[5] = 255; }},
        {"mode 4", [](Bytes& r) { r[6] = 4; }},
        {"mode 15", [](Bytes& r) { r[6] = 0x0F; }},
        {"digit 6", [](Bytes& r) { cellByte(r, 10, 3) = 0x61; }},
        {"digit 15", [](Bytes& r) { cellByte(r, 10, 3) = 0xF2; }},
        {"origin 3", [](Bytes& r) { cellByte(r, 10, 3) = 0x13; }},
        {"origin without a digit", [](Bytes& r) { cellByte(r, 10, 3) = 0x01; }},
        {"digit without an origin", [](Bytes& r) { cellByte(r, 10, 3) = 0x20; }},
        {"candidate bit 0", [](Bytes& r) { cellByte(r, 81, 1) |= 0x01; }},
        {"candidate bit 6", [](Bytes& r) { cellByte(r, 81, 1) |= 0x40; }},
        {"candidate bit 7", [](Bytes& r) { cellByte(r, 81, 1) = 0x80; }},
        {"cell without a group", [](Bytes& r) { cellByte(r, 40, 2) = 0; }},
        {"group 101", [](Bytes& r) { cellByte(r, 40, 2) = 101; }},
        {"group 255", [](Bytes& r) { cellByte(r, 81, 2) = 255; }},
        {"group of six cells", [](Bytes& r) { cellByte(r, 6, 2) = 1; }},
        // Cells 6..9 form a group of four: digits and candidates 1..4 only.
        {"given 5 in a group of four", [](Bytes& r) { cellByte(r, 7, 3) = 0x51; }},
        {"played 5 in a group of four", [](Bytes& r) { cellByte(r, 9, 3) = 0x52; }},
        {"candidate 5 in a group of four", [](Bytes& r) { cellByte(r, 8, 1) |= 0x20; }},
        {"group number without cells",
         [](Bytes& r) {
             for (int c = 6; c <= 9; ++c) cellByte(r, c, 2) = 19;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes record = valid;
        c.damage(record);
        TPuzzle puzzle;
        EXPECT_EQ(decodeRecord(TFileKind::current, record, puzzle), openDamaged);

        writeFile(dir / "brox_damaged", record);
        stripedPuzzle(b, 6, 4, true);
        const Board before = b;
        int modeCalls = 0;
        const TLoadResult load =
            loadPuzzle(b, [&](byte) { ++modeCalls; }, pick(dir / "brox_damaged"));
        EXPECT_EQ(load.status, openDamaged);
        EXPECT_EQ(modeCalls, 0);
        EXPECT_TRUE(b == before);
    }
}

// The group rules hold outside grid mode only: in grid mode the groups are
// rebuilt from the walls before anything reads them.
TEST_F(IoTest, groupRulesAreCheckedOnlyOutsideGridMode) {
    stripedPuzzle(b, 9, 9, false);
    const struct {
        const char* name;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"group numbers", [](Bytes& r) { cellByte(r, 40, 2) = 0; cellByte(r, 41, 2) = 200; }},
        {"digit above the group's size", [](Bytes& r) { cellByte(r, 7, 3) = 0x51; }},
        {"candidate above the group's size", [](Bytes& r) { cellByte(r, 8, 1) = 0x20; }},
    };
    for (const auto& c : cases) {
        for (byte mode : {0, 1, 2, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", mode " << int(mode));
            Bytes record = currentRecord(b, mode);
            c.damage(record);
            TPuzzle puzzle;
            EXPECT_EQ(decodeRecord(TFileKind::current, record, puzzle),
                      mode == 0 ? openOk : openDamaged);
        }
    }
}

// An older record stores cells 1..150 only: a larger board has cells without
// a group, which only grid mode can take.
TEST_F(IoTest, olderRecordOfMoreThan150CellsIsRefusedOutsideGridMode) {
    stripedPuzzle(b, 15, 12, true);
    for (byte mode : {1, 2, 3}) {
        SCOPED_TRACE(int(mode));
        writeFile(dir / "brok_large", olderRecord(b, mode));
        stripedPuzzle(b, 6, 4, true);
        const Board before = b;
        EXPECT_EQ(loadPuzzle(b, nullptr, pick(dir / "brok_large")).status, openDamaged);
        EXPECT_TRUE(b == before);
        stripedPuzzle(b, 15, 12, true);
    }
}

}  // namespace
}  // namespace io_test
