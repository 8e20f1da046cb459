// The puzzle file: one fixed-size binary record of little-endian 32-bit words
// holding the size, the mode and every cell. The current record ("brox",
// 908 bytes) is written and read; the older one ("brok", 608 bytes, cells
// 1..150) is only read. A puzzle that record cannot hold (digits or
// candidates above 5, a group of more than five cells) is written in the
// large record ("brx9", 908 bytes, with a version), under the same name
// prefix. The file name's last component tells the kind.
//
// Everything read from a file is outside input: a record is checked in full
// into a TPuzzle before anything of the caller's board changes, and a record that the
// model could not hold is refused with its own status. No Qt here; the
// window passes its dialogs in through the TChooseFile seam.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game_unit/game_unit.h"

namespace io_unit {

using game_unit::byte;
using word = std::uint32_t;

constexpr std::size_t newWords = 227;  // ID, header, cells 1..225
constexpr std::size_t oldWords = 152;  // ID, header, cells 1..150
constexpr std::size_t newBytes = newWords * 4;  // 908
constexpr std::size_t oldBytes = oldWords * 4;  // 608

// File IDs as they read as a little-endian word: first character lowest.
constexpr word fileId(const char (&id)[5]) {
    return word(byte(id[0])) | word(byte(id[1])) << 8 | word(byte(id[2])) << 16 |
           word(byte(id[3])) << 24;
}
constexpr word newFileId = fileId("brox");
constexpr word oldFileId = fileId("brok");
// The large record: the current record's 227 words with the ID "brx9",
// the version in the header's bits 24..31 and a cell word of its own,
// room for digits and candidates 1..9 (see record.cpp).
constexpr word largeFileId = fileId("brx9");
constexpr byte largeVersion = 1;

// The scratch records of one command, a value of its own: a current
// record, and an older one that is copied into it once read.
struct TFileRecords {
    word fileRec[newWords] = {};
    word oldRec[oldWords] = {};
};

// Statuses of saving.
constexpr byte saveOk = 0;
constexpr byte saveCancelled = 1;
constexpr byte saveWriteError = 2;

// Statuses of opening. openDamaged: the record has the right ID but holds
// values the model cannot take (size, mode, cell fields, groups).
constexpr byte openOk = 0;
constexpr byte openNotFound = 1;
constexpr byte openBadName = 2;
constexpr byte openReadError = 3;
constexpr byte openBadId = 4;
constexpr byte openDamaged = 5;

// The message-line text of a status; an unknown status gives "". A
// successful open has no message of its own (the mode display speaks).
std::string_view saveMessage(byte status);
std::string_view openMessage(byte status);

// The reason a whole-file write failed, in a few Dutch words ("schijf vol",
// "alleen-lezen", "geen toegang", ...), from TWriteResult::error; reasons
// without words of their own share a general phrase.
std::string_view writeFailureWords(int error);
// The message line of a failed write: "schrijffout: %1", %1 for the words,
// filled in after both are translated.
extern const char* const writeFailurePattern;

// ------------------------------------------------------------ file names

enum class TFileKind : byte { none, current, older };

// The kind announced by the first five characters of the path's last
// component: "brox_" current, "brok_" older, exact case; anything else none.
TFileKind kindOfName(const std::filesystem::path& path);

// The path with "brox_" put in front of its last component unless that
// component already starts with it; the folder part is kept as it is.
std::filesystem::path withSavePrefix(const std::filesystem::path& path);

// ------------------------------------------------------------ records

// A checked record, ready to go into the model: width and height 4..15,
// mode 0..3, cells[1..width*height] within the cell table's ranges. Slots
// above N are zero and never applied.
struct TPuzzle {
    byte width;
    byte height;
    byte mode;
    game_unit::TCell cells[game_unit::maxCells + 1];
};

// The board (cells 1..N, the rest zero) and gameMode as a record of 908
// bytes: the current record, byte for byte as the design writes it, when it
// holds the board (digits and candidates 1..5, and outside grid mode
// groups of at most five cells); else the large record.
std::array<std::uint8_t, newBytes> encodeBoard(const game_unit::Board& board, byte gameMode);

// Takes the first record of `bytes` as a record of `kind` (current or
// older; a current name holds the current or the large record, told by
// its ID), then checks it into `puzzle`. Gives openOk,
// openReadError (fewer bytes than one record), openBadId or openDamaged;
// bytes after the first record are ignored. Touches no board.
byte decodeRecord(TFileKind kind, std::span<const std::uint8_t> bytes, TPuzzle& puzzle);

// Puts a checked puzzle into `board`: size, then setMode(mode) (may be
// empty), then cells 1..N; cells above N keep their contents. In modes 1..3
// the group tables are rebuilt from the stored group numbers; in grid mode
// they are left alone.
void applyPuzzle(const TPuzzle& puzzle, game_unit::Board& board, const std::function<void(byte)>& setMode);

// ------------------------------------------------------------ files

// What stood in the way of reading the start of a file.
enum class TReadFault : byte {
    none,        // read
    cannotOpen,  // missing, or not to be opened
    folder,
    notAFile,    // a pipe, device or socket
    readFailed,
};

struct TFileStart {
    TReadFault fault;
    std::size_t count;  // bytes read into the buffer
};

// Reads the first buffer.size() bytes of `name`, fewer when the file is
// shorter. Only a regular file is read: a folder, pipe, device or socket is
// refused at once, never waited on, also when the name is swapped for one
// just before the open.
TFileStart readFileStart(const std::filesystem::path& name, std::span<std::uint8_t> buffer);

// Reads the first current record of the file into records.fileRec: openOk,
// or openReadError when it cannot be opened, is not a regular file or holds
// fewer than 908 bytes.
byte readNewFile(const std::filesystem::path& name, TFileRecords& records);
// The same for an older record into records.oldRec, copied into fileRec
// words 0..151 with words 152..226 zero.
byte readOldFile(const std::filesystem::path& name, TFileRecords& records);

// Existence, name, reading, ID and content checks in that order, into
// `puzzle`: openOk..openDamaged. Touches no board.
byte readPuzzle(const std::filesystem::path& path, TPuzzle& puzzle);

// Writes the board with gameMode as a current record to exactly
// `target` (no prefix added): saveOk or saveWriteError. The record goes to a
// temporary file in the target's folder that replaces the target only once
// it is complete, so a failure leaves any earlier file as it was.
byte writePuzzle(const std::filesystem::path& target, const game_unit::Board& board, byte gameMode);

// The reason of a write refused because the target is there but is a pipe,
// device or socket; the other reasons are errno values.
constexpr int writeNotAFile = -1;

struct TWriteResult {
    byte status;  // saveOk or saveWriteError
    int error;    // 0 when saved; else the errno of the step that failed,
                  // EISDIR for a folder, or writeNotAFile
};

// Writes `bytes` to exactly `target` the same way: a temporary file beside
// it that replaces it once complete (a link is written through). Only a
// regular file or a free name is written; a folder, pipe, device or socket
// is refused untouched. A failure leaves any earlier file as it was, and
// its reason goes into writeFailureWords and writeFailurePattern.
TWriteResult writeWholeWithReason(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);
// The same, giving only the status: saveOk or saveWriteError.
byte writeWhole(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// ------------------------------------------------------------ commands

// The choice of a file, usually a dialog: a path, or nullopt when cancelled.
using TChooseFile = std::function<std::optional<std::filesystem::path>()>;
using TSetMode = std::function<void(byte)>;

struct TSaveResult {
    byte status;                 // saveOk, saveCancelled, saveWriteError
    std::filesystem::path path;  // the prefixed name written to; empty if cancelled
};

// Builds the record, asks for a file, gives its last component the "brox_"
// prefix and writes it. The board is only read.
TSaveResult savePuzzle(const game_unit::Board& board, byte gameMode, const TChooseFile& choose);

struct TLoadResult {
    bool cancelled;              // the choice was cancelled: nothing happened
    byte status;                 // openOk..openDamaged when not cancelled
    std::filesystem::path path;  // the chosen path
};

// Asks for a file and reads it (readPuzzle). Only when every check passed is
// it applied (applyPuzzle, which calls setMode after the size is set and
// before the cells are filled) to `board`; otherwise the board is as it was.
TLoadResult loadPuzzle(game_unit::Board& board, const TSetMode& setMode, const TChooseFile& choose);

}  // namespace io_unit
