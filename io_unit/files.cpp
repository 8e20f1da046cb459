// Reading puzzle files, writing them through the whole-file writer, and the
// save and open commands around them. Every failure of the file system
// becomes a status; nothing throws.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "io_unit/io_unit.h"
#include "io_unit/record_words.h"

namespace io_unit {

namespace fs = std::filesystem;

namespace {

// The fault of a file of this kind, before or after opening it.
TReadFault faultOfKind(mode_t mode) {
    if (S_ISREG(mode)) return TReadFault::none;
    return S_ISDIR(mode) ? TReadFault::folder : TReadFault::notAFile;
}

// Exactly `count` bytes from the start of a regular file; false when it is
// anything else or shorter.
bool readStart(const fs::path& name, std::uint8_t* out, std::size_t count) {
    const TFileStart start = readFileStart(name, {out, count});
    return start.fault == TReadFault::none && start.count == count;
}

byte readRecordFile(TFileKind kind, const fs::path& name, TFileRecords& records) {
    records = {};
    std::uint8_t bytes[newBytes];
    if (!readStart(name, bytes, detail::recordBytes(kind))) return openReadError;
    detail::takeRecord(kind, bytes, records);
    return openOk;
}

}  // namespace

TFileStart readFileStart(const fs::path& name, std::span<std::uint8_t> buffer) {
    // The kind is looked at before the open, so that no device is ever
    // opened (opening some has effects of its own), and again on the open
    // file, which a pipe put in place meanwhile cannot block.
    struct stat st;
    if (::stat(name.c_str(), &st) != 0) return {TReadFault::cannotOpen, 0};
    if (const TReadFault fault = faultOfKind(st.st_mode); fault != TReadFault::none) return {fault, 0};
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return {TReadFault::cannotOpen, 0};
    TFileStart start{::fstat(fd, &st) == 0 ? faultOfKind(st.st_mode) : TReadFault::readFailed, 0};
    while (start.fault == TReadFault::none && start.count < buffer.size()) {
        const ssize_t r = ::read(fd, buffer.data() + start.count, buffer.size() - start.count);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) start.fault = TReadFault::readFailed;
        if (r <= 0) break;
        start.count += std::size_t(r);
    }
    if (::close(fd) != 0 && start.fault == TReadFault::none) start.fault = TReadFault::readFailed;
    return start;
}

byte readNewFile(const fs::path& name, TFileRecords& records) {
    return readRecordFile(TFileKind::current, name, records);
}

byte readOldFile(const fs::path& name, TFileRecords& records) {
    return readRecordFile(TFileKind::older, name, records);
}

byte readPuzzle(const fs::path& path, TPuzzle& puzzle) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return openNotFound;
    const TFileKind kind = kindOfName(path);
    if (kind == TFileKind::none) return openBadName;
    TFileRecords records;
    const byte status = kind == TFileKind::current ? readNewFile(path, records) : readOldFile(path, records);
    if (status != openOk) return status;
    return detail::checkRecord(kind, records, puzzle);
}

byte writePuzzle(const fs::path& target, const game_unit::Board& board, byte gameMode) {
    return writeWhole(target, encodeBoard(board, gameMode));
}

TSaveResult savePuzzle(const game_unit::Board& board, byte gameMode, const TChooseFile& choose) {
    // The record is taken before the dialog runs, which may let the window
    // paint but never lets the board change under it.
    const auto record = encodeBoard(board, gameMode);
    const std::optional<fs::path> chosen = choose ? choose() : std::nullopt;
    if (!chosen) return {saveCancelled, {}};
    fs::path path = withSavePrefix(*chosen);
    return {writeWhole(path, record), std::move(path)};
}

TLoadResult loadPuzzle(game_unit::Board& board, const TSetMode& setMode, const TChooseFile& choose) {
    const std::optional<fs::path> chosen = choose ? choose() : std::nullopt;
    if (!chosen) return {true, openOk, {}};
    TPuzzle puzzle;
    const byte status = readPuzzle(*chosen, puzzle);
    if (status == openOk) applyPuzzle(puzzle, board, setMode);
    return {false, status, *chosen};
}

}  // namespace io_unit
