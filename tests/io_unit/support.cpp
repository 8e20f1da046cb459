/*
 * Builds the boards and files that the tests work on. Each test gets its own temporary folder, and
 * boards are turned into record bytes by the real encoder, so the older layout is derived from the
 * current one. Cell words are read and set by byte position, independent of the machine's byte
 * order.
 */
#include "support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace io_test {

using namespace game_unit;

void formCreate(Board& b) {
    b = Board{};
    setOuterWalls(b);
    clearCells(b);
}

void stripedPuzzle(Board& b, int width, int height, bool withPlay) {
    b = Board{};
    std::vector<int> regions;
    // Each row starts at a new hundred, so no run continues into the next row. Width 9 gives runs
    // of 5 and 4.
    for (int r = 0; r < height; ++r)
        for (int col = 0; col < width; ++col) regions.push_back(r * 100 + col / 5);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(wallsFromRegions(b, width, height, regions));
    ASSERT_EQ(makeGroups(b).kind, groupsOk);
    initOptions(b);
    if (!withPlay) return;
    placeDigit(b, 1, 1, 1);
    // Cell width + 3 is the third cell of row two, cell 12 at width 9.
    placeDigit(b, byte(width + 3), 3, 2);
    // Bit d of options stands for digit d, so this strikes candidate 2.
    b.cells[cellCount(b)].options &= byte(~(1 << 2));
    ASSERT_EQ(b.cells[1].digit, 1);
    ASSERT_EQ(b.cells[width + 3].digit, 3);
}

void IoTest::SetUp() {
    char tmpl[] = "/tmp/io_unit_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
}

void IoTest::TearDown() {
    std::error_code ec;
    fs::remove_all(dir, ec);
}

io_unit::TChooseFile IoTest::pick(std::optional<fs::path> path) {
    // The path is captured by copy because the chooser outlives this call.
    return [path] { return path; };
}

Bytes IoTest::currentRecord(const Board& board, byte mode) {
    const auto record = io_unit::encodeBoard(board, mode);
    return Bytes(record.begin(), record.end());
}

Bytes IoTest::olderRecord(const Board& board, byte mode) {
    Bytes record = currentRecord(board, mode);
    record.resize(io_unit::oldBytes);
    std::memcpy(record.data(), "brok", 4);
    return record;
}

void IoTest::writeFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

Bytes IoTest::readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void IoTest::setCellWord(Bytes& record, int c, std::uint32_t value) {
    // Cell 225 ends at byte 907; c = 0 would hit the header.
    for (int i = 0; i < 4; ++i) record[4 * (1 + c) + i] = std::uint8_t(value >> (8 * i));
}

std::uint32_t IoTest::cellWord(const Bytes& record, int c) {
    std::uint32_t w = 0;
    for (int i = 3; i >= 0; --i) w = w << 8 | record[4 * (1 + c) + i];
    return w;
}

std::vector<std::string> IoTest::listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory order is unspecified, so tests need sorted names.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace io_test
