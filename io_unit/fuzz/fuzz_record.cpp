// Fuzzes opening a puzzle file from its name and bytes to a board and the
// rules that run on a loaded puzzle. Any crash, sanitizer report or broken
// promise (a refused record that changed the board, a loaded puzzle that our
// own save would not give back) aborts.
//
// Input: byte 0 chooses the file name and how the rest becomes the content.
//   bits 0..1: 0 "brox_fuzz", 1 "brok_fuzz", 2 and 3 a name from the input
//              (next byte = length mod 32, then that many bytes);
//   bit 2:     the content is a valid saved record of the kind the name
//              announces, changed by the rest of the input (below); otherwise
//              the rest is the content as it is;
//   bit 3:     that record is of a 15 x 15 puzzle in digits mode, else of a
//              9 x 9 one in play mode;
//   bit 4:     the next three bytes replace the header's height, width and
//              mode bytes;
//   bit 5:     that record's groups have up to nine cells and digits 6..9
//              are placed, so a "brox_" name holds the large record.
// The remaining bytes are patches of three bytes each (offset low, offset
// high, value); an offset past the record's end makes the file longer. So
// small inputs reach the deep checks and the board, and the values the
// checks compare show up in the input as they are.
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game_unit/game_unit.h"
#include "io_unit/io_unit.h"

namespace {

using namespace game_unit;
using namespace io_unit;
using Bytes = std::vector<std::uint8_t>;

void require(bool ok) {
    if (!ok) std::abort();
}

// A puzzle whose rows are cut into groups of at most `largest` cells, with
// a few digits placed (up to `largest`), saved in `mode`.
Bytes savedPuzzle(int width, int height, byte mode, int largest) {
    std::vector<int> regions;
    for (int i = 0; i < width * height; ++i) regions.push_back(i / width * 16 + i % width / largest);
    Board board;
    require(wallsFromRegions(board, width, height, regions));
    require(makeGroups(board, largest).kind == groupsOk);
    initOptions(board);
    placeDigit(board, 1, 1, 1);
    placeDigit(board, byte(width + 3), 3, 2);
    placeDigit(board, byte(2 * width + 1), byte(largest), 1);
    const auto record = encodeBoard(board, mode);
    return Bytes(record.begin(), record.end());
}

Bytes olderFrom(Bytes record) {
    record.resize(oldBytes);
    std::memcpy(record.data(), "brok", 4);
    return record;
}

void runRules(Board& board) {
    checkPuzzle(board);
    TDigitHint hint{};
    if (findSingle(board, hint) || findOnlyPlace(board, hint)) {
        if (hint.digit >= 1 && hint.digit <= maxMembers) placeDigit(board, hint.cell, hint.digit, 2);
    }
    THintMarks marks{};
    findTouchBlock(board, marks);
    findSubset(board, marks);
    checkPuzzle(board);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // [groups up to nine][15 x 15][older record]
    using Bases = std::array<std::array<std::array<Bytes, 2>, 2>, 2>;
    static const Bases bases = [] {
        Bases made;
        for (int nine = 0; nine < 2; ++nine) {
            const int largest = nine ? largeGroups : smallGroups;
            made[nine][0][0] = savedPuzzle(9, 9, 2, largest);
            made[nine][1][0] = savedPuzzle(15, 15, 1, largest);
            for (auto& sized : made[nine]) sized[1] = olderFrom(sized[0]);
        }
        return made;
    }();
    if (size == 0) return 0;

    const std::uint8_t choice = data[0];
    std::size_t at = 1;
    std::string name;
    switch (choice & 3) {
        case 0: name = "brox_fuzz"; break;
        case 1: name = "brok_fuzz"; break;
        default: {
            const std::size_t length = at < size ? data[at++] % 32 : 0;
            const std::size_t take = std::min(length, size - at);
            name.assign(reinterpret_cast<const char*>(data + at), take);
            at += take;
        }
    }
    const TFileKind kind = kindOfName(name);
    if (kind == TFileKind::none) return 0;

    Bytes content;
    if (choice & 4) {
        content = bases[(choice >> 5) & 1][(choice >> 3) & 1][kind == TFileKind::older];
        if ((choice & 16) && at + 3 <= size) {
            std::memcpy(content.data() + 4, data + at, 3);
            at += 3;
        }
        const std::size_t reach = content.size() + 16;
        for (; at + 3 <= size; at += 3) {
            const std::size_t offset = (data[at] | data[at + 1] << 8) % reach;
            if (offset >= content.size()) content.resize(offset + 1, 0);
            content[offset] = data[at + 2];
        }
    } else {
        content.assign(data + at, data + size);
    }

    Board board;
    setOuterWalls(board);
    const Board before = board;
    TPuzzle puzzle;
    const byte status = decodeRecord(kind, content, puzzle);
    if (status != openOk) {
        require(status == openReadError || status == openBadId || status == openDamaged);
        require(board == before);
        return 0;
    }

    byte mode = 0xFF;
    applyPuzzle(puzzle, board, [&](byte m) {
        require(board.gridWidth == puzzle.width && board.gridHeight == puzzle.height);
        mode = m;
    });
    require(mode <= 3);

    // What was loaded is a board our own save writes and reads back as is.
    const auto again = encodeBoard(board, mode);
    TPuzzle reread;
    require(decodeRecord(TFileKind::current, again, reread) == openOk);
    require(std::memcmp(&puzzle, &reread, sizeof puzzle) == 0);

    if (mode != 0) runRules(board);
    return 0;
}
