// The record itself: packing a board into words, unpacking bytes into the
// scratch records, and the checks that decide whether a board can take a
// record. Words are little-endian on every host: bytes are shifted
// explicitly, never copied as words.
#include <algorithm>
#include <cstring>

#include "io_unit/io_unit.h"
#include "io_unit/record_words.h"

namespace io_unit {

using namespace game_unit;

namespace {

word wordAt(const std::uint8_t* p) {
    return word(p[0]) | word(p[1]) << 8 | word(p[2]) << 16 | word(p[3]) << 24;
}

void putWord(std::uint8_t* p, word w) {
    p[0] = std::uint8_t(w);
    p[1] = std::uint8_t(w >> 8);
    p[2] = std::uint8_t(w >> 16);
    p[3] = std::uint8_t(w >> 24);
}

bool sideInRange(int side) { return side >= minSide && side <= maxSide; }

// The record holds the design's genre: groups of up to five cells, digits
// and candidates 1..5.
constexpr int recordMembers = smallGroups;

// The cell word's fields within the cell table's ranges: digit 0..5, origin
// 0..2 and 0 exactly when there is no digit, candidates within bits 1..5.
// Walls bits 4..7 are ignored on reading, so any walls byte is fine.
bool cellInRange(const TCell& cell) {
    return cell.digit <= recordMembers && cell.origin <= 2 && (cell.origin == 0) == (cell.digit == 0) &&
           (cell.options & ~sizeMask[recordMembers]) == 0;
}

// Outside grid mode the group tables are built from the stored numbers, so
// every number must have a slot (1..100) and every group 1..5 cells,
// without gaps in the numbering. A group of n cells holds the digits
// 1..n only, so a digit or candidate above n is damage, not a position.
bool groupsInRange(const TPuzzle& puzzle, int n) {
    int size[maxGroups + 1] = {};
    int highest = 0;
    for (int c = 1; c <= n; ++c) {
        const int g = puzzle.cells[c].group;
        if (g < 1 || g > maxGroups) return false;
        ++size[g];
        highest = std::max(highest, g);
    }
    for (int g = 1; g <= highest; ++g) {
        if (size[g] < 1 || size[g] > recordMembers) return false;
    }
    for (int c = 1; c <= n; ++c) {
        const TCell& cell = puzzle.cells[c];
        const int groupSize = size[cell.group];
        if (cell.digit > groupSize || (cell.options & ~sizeMask[groupSize]) != 0) return false;
    }
    return true;
}

}  // namespace

namespace detail {

std::size_t recordBytes(TFileKind kind) {
    switch (kind) {
        case TFileKind::current: return newBytes;
        case TFileKind::older: return oldBytes;
        default: return 0;
    }
}

void takeRecord(TFileKind kind, const std::uint8_t* bytes, TFileRecords& records) {
    word* fileRec = records.fileRec;
    word* oldRec = records.oldRec;
    if (kind == TFileKind::current) {
        for (std::size_t i = 0; i < newWords; ++i) fileRec[i] = wordAt(bytes + 4 * i);
        return;
    }
    for (std::size_t i = 0; i < oldWords; ++i) oldRec[i] = wordAt(bytes + 4 * i);
    std::copy(oldRec, oldRec + oldWords, fileRec);
    std::fill(fileRec + oldWords, fileRec + newWords, 0);
}

byte checkRecord(TFileKind kind, const TFileRecords& records, TPuzzle& puzzle) {
    const word* fileRec = records.fileRec;
    if (fileRec[0] != (kind == TFileKind::current ? newFileId : oldFileId)) return openBadId;

    std::memset(&puzzle, 0, sizeof puzzle);
    const word header = fileRec[1];
    puzzle.height = byte(header);
    puzzle.width = byte(header >> 8);
    puzzle.mode = byte(header >> 16) & 0x0F;  // bits 20..23 carry nothing
    if (!sideInRange(puzzle.width) || !sideInRange(puzzle.height) || puzzle.mode > 3) {
        return openDamaged;
    }

    const int n = puzzle.width * puzzle.height;
    for (int c = 1; c <= n; ++c) {
        const word w = fileRec[1 + c];
        TCell& cell = puzzle.cells[c];
        cell.walls = byte(w) & 0x0F;
        cell.options = byte(w >> 8);
        cell.group = byte(w >> 16);
        cell.origin = byte(w >> 24) & 0x0F;
        cell.digit = byte(w >> 28);
        if (!cellInRange(cell)) return openDamaged;
    }
    if (puzzle.mode != 0 && !groupsInRange(puzzle, n)) return openDamaged;
    return openOk;
}

}  // namespace detail

std::array<std::uint8_t, newBytes> encodeBoard(const Board& board, byte gameMode) {
    word fileRec[newWords] = {};
    fileRec[0] = newFileId;
    fileRec[1] = word(board.gridHeight) | word(board.gridWidth) << 8 | word(gameMode) << 16;
    const int n = std::min<int>(cellCount(board), maxCells);
    for (int c = 1; c <= n; ++c) {
        const TCell& cell = board.cells[c];
        fileRec[1 + c] = word(cell.digit) << 28 | word(cell.origin) << 24 |
                         word(cell.group) << 16 | word(cell.options) << 8 | word(cell.walls);
    }
    std::array<std::uint8_t, newBytes> bytes{};
    for (std::size_t i = 0; i < newWords; ++i) putWord(bytes.data() + 4 * i, fileRec[i]);
    return bytes;
}

byte decodeRecord(TFileKind kind, std::span<const std::uint8_t> bytes, TPuzzle& puzzle) {
    if (kind == TFileKind::none) return openBadName;
    if (bytes.size() < detail::recordBytes(kind)) return openReadError;
    TFileRecords records;
    detail::takeRecord(kind, bytes.data(), records);
    return detail::checkRecord(kind, records, puzzle);
}

void applyPuzzle(const TPuzzle& puzzle, Board& board, const std::function<void(byte)>& setMode) {
    board.gridWidth = puzzle.width;
    board.gridHeight = puzzle.height;
    if (setMode) setMode(puzzle.mode);
    const int n = puzzle.width * puzzle.height;
    for (int c = 1; c <= n; ++c) board.cells[c] = puzzle.cells[c];
    if (puzzle.mode != 0) buildGroupTable(board);
}

}  // namespace io_unit
