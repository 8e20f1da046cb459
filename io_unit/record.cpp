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

// The cell word's fields within the cell table's ranges, for a record
// whose digits and candidates go up to `members`: digit 0..members, origin
// 0..2 and 0 exactly when there is no digit, candidates within bits
// 1..members.
bool cellInRange(const TCell& cell, int members) {
    return cell.digit <= members && cell.origin <= 2 && (cell.origin == 0) == (cell.digit == 0) &&
           (cell.options & ~sizeMask[members]) == 0;
}

// The number of cells of each group number 1..100 among cells 1..n; false
// when a cell's number has no slot (0 or above 100), which is not counted.
bool countMembers(const TCell* cells, int n, int (&size)[maxGroups + 1]) {
    bool slotted = true;
    for (int c = 1; c <= n; ++c) {
        const int g = cells[c].group;
        if (g < 1 || g > maxGroups) slotted = false;
        else ++size[g];
    }
    return slotted;
}

// Outside grid mode the group tables are built from the stored numbers, so
// every number must have a slot (1..100) and every group 1..members cells,
// without gaps in the numbering. A group of n cells holds the digits
// 1..n only, so a digit or candidate above n is damage, not a position.
bool groupsInRange(const TPuzzle& puzzle, int n, int members) {
    int size[maxGroups + 1] = {};
    if (!countMembers(puzzle.cells, n, size)) return false;
    int highest = 0;
    for (int c = 1; c <= n; ++c) highest = std::max<int>(highest, puzzle.cells[c].group);
    for (int g = 1; g <= highest; ++g) {
        if (size[g] < 1 || size[g] > members) return false;
    }
    for (int c = 1; c <= n; ++c) {
        const TCell& cell = puzzle.cells[c];
        const int groupSize = size[cell.group];
        if (cell.digit > groupSize || (cell.options & ~sizeMask[groupSize]) != 0) return false;
    }
    return true;
}

// The design's cell word: walls, candidates, group, origin, digit, a byte
// or a nibble each. Walls bits 4..7 are ignored on reading.
word packDesignCell(const TCell& cell) {
    return word(cell.digit) << 28 | word(cell.origin) << 24 | word(cell.group) << 16 |
           word(cell.options) << 8 | word(cell.walls);
}
TCell unpackDesignCell(word w) {
    TCell cell{};
    cell.walls = byte(w) & 0x0F;
    cell.options = byte(w >> 8);
    cell.group = byte(w >> 16);
    cell.origin = byte(w >> 24) & 0x0F;
    cell.digit = byte(w >> 28);
    return cell;
}

// The large record's cell word: walls bits 0..3, origin 4..7, group 8..15,
// candidates 16..25 (bit 16 + d for digit d), digit 28..31; bits 26 and 27
// are zero.
constexpr word largeUnusedBits = 0x0C000000;
word packLargeCell(const TCell& cell) {
    return word(cell.digit) << 28 | word(cell.options & allDigits) << 16 | word(cell.group) << 8 |
           word(cell.origin) << 4 | word(cell.walls & 0x0F);
}
TCell unpackLargeCell(word w) {
    TCell cell{};
    cell.walls = byte(w) & 0x0F;
    cell.origin = byte(w >> 4) & 0x0F;
    cell.group = byte(w >> 8);
    cell.options = DigitSet((w >> 16) & 0x3FF);
    cell.digit = byte(w >> 28);
    return cell;
}

// True when the design's record holds the board as it is, so that a
// puzzle of the design's genre is written exactly as the design writes it:
// digits and candidates 1..5, and outside grid mode groups of five cells at
// most. In grid mode the groups are rebuilt from the walls on reading, so
// walls around larger regions fit the design's record too.
bool fitsDesignRecord(const Board& board, byte gameMode, int n) {
    for (int c = 1; c <= n; ++c) {
        const TCell& cell = board.cells[c];
        if (cell.digit > smallGroups || (cell.options & ~sizeMask[smallGroups]) != 0) return false;
    }
    if (gameMode == 0) return true;
    int size[maxGroups + 1] = {};
    countMembers(board.cells, n, size);
    return std::all_of(std::begin(size), std::end(size), [](int s) { return s <= smallGroups; });
}

// Size and mode from the header word, then cells 1..N through `unpack`,
// each against a record of digits up to `members`.
byte checkCells(const word* fileRec, int members, TCell (*unpack)(word), TPuzzle& puzzle) {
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
        puzzle.cells[c] = unpack(fileRec[1 + c]);
        if (!cellInRange(puzzle.cells[c], members)) return openDamaged;
    }
    if (puzzle.mode != 0 && !groupsInRange(puzzle, n, members)) return openDamaged;
    return openOk;
}

// The large record holds its version in the header's top byte: a version
// this program does not know is a record it cannot read, like an unknown
// ID. Its unused bits, header bits 20..23 among them, are clear.
byte checkLargeRecord(const word* fileRec, TPuzzle& puzzle) {
    const word header = fileRec[1];
    if (byte(header >> 24) != largeVersion) return openBadId;
    if ((header >> 20 & 0x0F) != 0) return openDamaged;
    if (const byte status = checkCells(fileRec, largeGroups, unpackLargeCell, puzzle); status != openOk)
        return status;
    const int n = puzzle.width * puzzle.height;
    for (int c = 1; c <= n; ++c)
        if ((fileRec[1 + c] & largeUnusedBits) != 0) return openDamaged;
    return openOk;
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
    // A current name may hold either record of 908 bytes: the design's or
    // the large one.
    if (kind == TFileKind::current && fileRec[0] == largeFileId) return checkLargeRecord(fileRec, puzzle);
    return checkDesignRecord(kind, records, puzzle);
}

byte checkDesignRecord(TFileKind kind, const TFileRecords& records, TPuzzle& puzzle) {
    if (records.fileRec[0] != (kind == TFileKind::current ? newFileId : oldFileId)) return openBadId;
    return checkCells(records.fileRec, smallGroups, unpackDesignCell, puzzle);
}

}  // namespace detail

std::array<std::uint8_t, newBytes> encodeBoard(const Board& board, byte gameMode) {
    const int n = std::min<int>(cellCount(board), maxCells);
    const bool design = fitsDesignRecord(board, gameMode, n);
    word fileRec[newWords] = {};
    fileRec[0] = design ? newFileId : largeFileId;
    fileRec[1] = word(board.gridHeight) | word(board.gridWidth) << 8 | word(gameMode) << 16;
    if (!design) fileRec[1] |= word(largeVersion) << 24;
    for (int c = 1; c <= n; ++c)
        fileRec[1 + c] = design ? packDesignCell(board.cells[c]) : packLargeCell(board.cells[c]);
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
