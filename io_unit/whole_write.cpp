// The whole-file writer: a file is replaced by a complete new one or stays
// as it was, for puzzle files, the text form and images alike.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "io_unit/io_unit.h"
#include "io_unit/write_seam.h"

namespace io_unit {

namespace seam {
TWriteStep writeStep = ::write;
}  // namespace seam

namespace fs = std::filesystem;

namespace {

// 0, or the errno of the write that failed; a write that takes nothing
// counts as an input/output error rather than a loop without end.
int writeAll(int fd, const std::uint8_t* data, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t w = seam::writeStep(fd, data + done, count - done);
        if (w < 0 && errno == EINTR) continue;
        if (w < 0) return errno;
        if (w == 0) return EIO;
        done += std::size_t(w);
    }
    return 0;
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

// 0 when the name is free or a regular file (links followed), else the
// reason it may not be replaced: a folder, or a pipe, device or socket,
// which a rename would swap for a plain file (as root even /dev/null).
int refusedTarget(const fs::path& target) {
    struct stat st;
    if (::stat(target.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return 0;
    return S_ISDIR(st.st_mode) ? EISDIR : writeNotAFile;
}

// The data goes to a temporary file beside the target, is flushed to disk
// and closed, and only then renamed over the target, so a failure at any
// step leaves an earlier file whole. A symbolic link is written through, so
// it keeps pointing at its file. The temporary file never outlives a
// failure. 0, or the errno of the step that failed.
int replaceFile(const fs::path& target, const std::uint8_t* data, std::size_t count) {
    if (const int refused = refusedTarget(target)) return refused;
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
    if (fd < 0) return errno;
    int error = ::fchmod(fd, modeFor(dest)) == 0 ? 0 : errno;
    if (!error) error = writeAll(fd, data, count);
    if (!error && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.c_str(), dest.c_str()) != 0) error = errno;
    if (error) {
        ::unlink(temp.c_str());
        return error;
    }
    // Make the rename itself durable; a folder that cannot be synced does not
    // undo a save that is already in place.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return 0;
}

}  // namespace

TWriteResult writeWholeWithReason(const fs::path& target, std::span<const std::uint8_t> bytes) {
    const int error = replaceFile(target, bytes.data(), bytes.size());
    return {error ? saveWriteError : saveOk, error};
}

byte writeWhole(const fs::path& target, std::span<const std::uint8_t> bytes) {
    return writeWholeWithReason(target, bytes).status;
}

}  // namespace io_unit
