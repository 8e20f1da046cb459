// The board as a value: a new one is the program-start state, a copy is a
// snapshot of every table and slot, and equality sees every byte.
#include "model_fixture.h"

#include <cstddef>
#include <type_traits>

namespace game_unit_test {
namespace {

// Equality may only stand for byte-for-byte equality if no byte of the
// board is padding.
static_assert(std::has_unique_object_representations_v<Board>);

// A distinct value in every byte of every table, slot 0 and slots above N
// included, so that a table or slot left out shows.
void fillEveryByte(Board& b, byte seed) {
    auto* p = reinterpret_cast<byte*>(&b);
    for (std::size_t i = 0; i < sizeof b; ++i)
        p[i] = static_cast<byte>(seed + i * 7);
    b.gridWidth = 7;
    b.gridHeight = 11;
}

TEST(BoardValue, newBoardIsTheProgramStartState) {
    const Board b;
    EXPECT_EQ(b.gridWidth, 9);
    EXPECT_EQ(b.gridHeight, 9);
    EXPECT_EQ(cellCount(b), 81);
    const auto* p = reinterpret_cast<const byte*>(&b);
    for (std::size_t i = 2; i < sizeof b; ++i)
        ASSERT_EQ(p[i], 0) << "byte " << i;
}

TEST(BoardValue, copyIsAnIndependentSnapshotOfEverySlot) {
    Board b;
    fillEveryByte(b, 3);
    const Board saved = b;
    fillEveryByte(b, 101);
    ASSERT_FALSE(b == saved);
    Board expected;
    fillEveryByte(expected, 3);
    EXPECT_TRUE(saved == expected);
    b = saved;
    EXPECT_TRUE(b == saved);
    EXPECT_EQ(b.groupMember[5][100], expected.groupMember[5][100]);
    EXPECT_EQ(b.cells[225].walls, expected.cells[225].walls);
}

// Slot 0, the slots above N, the size and every group table take part.
TEST(BoardValue, boardsDifferingInAnySingleByteAreUnequal) {
    Board a;
    fillEveryByte(a, 5);
    a.gridWidth = a.gridHeight = 4;  // N = 16: most slots lie above the board
    for (std::size_t i = 0; i < sizeof a; ++i) {
        Board b = a;
        reinterpret_cast<byte*>(&b)[i] ^= 0x10;
        ASSERT_FALSE(b == a) << "byte " << i;
        ASSERT_TRUE(b != a) << "byte " << i;
    }
}

}  // namespace
}  // namespace game_unit_test
