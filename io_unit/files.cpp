// Reading and writing puzzle files, and the save and open commands around
// them. Every failure of the file system becomes a status; nothing throws.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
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

bool writeAll(int fd, const std::uint8_t* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t w = ::write(fd, data + done, count - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += std::size_t(w);
    }
    return true;
}

// A replaced file keeps its permissions; a new one gets what a plain create
// would give it.
mode_t modeFor(const fs::path& dest) {
    struct stat st;
    if (::stat(dest.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The record goes to a temporary file beside the target, is flushed to disk
// and closed, and only then renamed over the target, so a failure at any
// step leaves an earlier file whole. A symbolic link is written through, so
// it keeps pointing at the puzzle. The temporary file never outlives a
// failure.
bool replaceFile(const fs::path& target, const std::uint8_t* data, std::size_t count) {
    std::error_code ec;
    fs::path dest = target;
    if (fs::is_symlink(dest, ec)) {
        const fs::path real = fs::weakly_canonical(dest, ec);
        if (!ec) dest = real;
    }
    fs::path folder = dest.parent_path();
    if (folder.empty()) folder = ".";
    std::string temp = (folder / ".brox_save_XXXXXX").string();

    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, modeFor(dest)) == 0 && writeAll(fd, data, count) && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    ok = ok && ::rename(temp.c_str(), dest.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; a folder that cannot be synced does not
    // undo a save that is already in place.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace

byte writeWhole(const fs::path& target, std::span<const std::uint8_t> bytes) {
    return replaceFile(target, bytes.data(), bytes.size()) ? saveOk : saveWriteError;
}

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
