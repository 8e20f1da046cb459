#include "support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace io_test {

using namespace game_unit;

void formCreate() {
    resetModel();
    setOuterWalls();
    clearCells();
}

void stripedPuzzle(int width, int height, bool withPlay) {
    resetModel();
    gridWidth = byte(width);
    gridHeight = byte(height);
    setOuterWalls();
    for (int r = 0; r < height; ++r) {
        for (int col = 0; col < width; ++col) {
            const int c = r * width + col + 1;
            if (col % 5 == 4 && col + 1 < width) {
                cells[c].walls |= wallRight;
                cells[c + 1].walls |= wallLeft;
            }
            if (r + 1 < height) {
                cells[c].walls |= wallBottom;
                cells[c + width].walls |= wallTop;
            }
        }
    }
    ASSERT_EQ(makeGroups().kind, groupsOk);
    initOptions();
    if (!withPlay) return;
    placeDigit(1, 1, 1);
    placeDigit(byte(width + 3), 3, 2);
    cells[cellCount()].options &= byte(~(1 << 2));
    cells[2].marked = 1;
    ASSERT_EQ(cells[1].digit, 1);
    ASSERT_EQ(cells[width + 3].digit, 3);
}

void IoTest::SetUp() {
    resetModel();
    char tmpl[] = "/tmp/io_unit_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
}

void IoTest::TearDown() {
    std::error_code ec;
    fs::remove_all(dir, ec);
}

io_unit::TChooseFile IoTest::pick(std::optional<fs::path> path) {
    return [path] { return path; };
}

Bytes IoTest::currentRecord(byte mode) {
    const auto record = io_unit::encodeModel(mode);
    return Bytes(record.begin(), record.end());
}

Bytes IoTest::olderRecord(byte mode) {
    Bytes record = currentRecord(mode);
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
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace io_test
