// Taking and restoring the whole model: every table, every slot.
#include "model_fixture.h"

#include <cstring>

namespace game_unit_test {
namespace {

using SnapshotTest = ModelTest;

// A distinct value in every byte of every table, slot 0 and slots above N
// included, so that a table or slot left out shows.
void fillEveryByte(byte seed) {
    gridWidth = 7;
    gridHeight = 11;
    groupCount = seed;
    auto fill = [&seed](void* table, std::size_t size) {
        auto* p = static_cast<byte*>(table);
        for (std::size_t i = 0; i < size; ++i)
            p[i] = static_cast<byte>(seed + i * 7);
    };
    fill(cells, sizeof cells);
    fill(groupSize, sizeof groupSize);
    fill(groupMember, sizeof groupMember);
}

TEST_F(SnapshotTest, restoreGivesBackEveryTableByteForByte) {
    fillEveryByte(3);
    const TModel saved = saveModel();
    fillEveryByte(101);
    ASSERT_FALSE(saveModel() == saved);
    restoreModel(saved);
    EXPECT_TRUE(saveModel() == saved);
    EXPECT_EQ(gridWidth, 7);
    EXPECT_EQ(groupCount, 3);
    EXPECT_EQ(cells[225].marked, saved.cells[225].marked);
    EXPECT_EQ(groupMember[5][100], saved.groupMember[5][100]);
}

TEST_F(SnapshotTest, keeperPutsThePositionBackOnEveryWayOut) {
    fillEveryByte(5);
    const TModel before = saveModel();
    auto scratch = [](bool early) {
        const TModelKeeper keep;
        resetModel();
        placeDigit(1, 1, 2);
        if (early)
            return 1;
        fillEveryByte(9);
        return 2;
    };
    for (bool early : {true, false}) {
        scratch(early);
        EXPECT_TRUE(saveModel() == before) << early;
    }
}

}  // namespace
}  // namespace game_unit_test
