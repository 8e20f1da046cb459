// The whole-file writer: a file is replaced by a complete new one or stays
// as it was, for puzzle files, the text form and images alike, and a kill
// part way leaves no temporary file where the folder allows it.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "io_unit/io_unit.h"
#include "io_unit/write_seam.h"

namespace io_unit {

namespace seam {
TWriteStep writeStep = ::write;
bool unnamedFiles = true;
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

// Temporary files are named ".brox_save_" and six letters or digits, as
// mkostemp named them before, so that older leftovers are known too.
constexpr std::string_view tempPrefix = ".brox_save_";
constexpr std::size_t tempLetters = 6;
constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A temporary this old belongs to a save that was killed, not to one of
// another instance that is still running.
constexpr std::time_t staleSeconds = 5 * 60;
// Internal to the writer: the folder takes no unnamed file, or it cannot be
// linked; the named temporary is used instead.
constexpr int unnamedRefused = -2;

// True only for names this writer gives its temporaries, so that the
// cleanup never takes a file of anyone else.
bool isTemporaryName(std::string_view name) {
    return name.size() == tempPrefix.size() + tempLetters && name.starts_with(tempPrefix) &&
           name.find_first_not_of(letters, tempPrefix.size()) == std::string_view::npos;
}

// Calls `take` with fresh temporary names in `folder` until one is free;
// `temp` holds the last. 0, or the errno of the last try.
template <typename Take>
int withFreshName(const fs::path& folder, std::string& temp, Take take) {
    thread_local std::mt19937_64 random{std::random_device{}()};
    int error = EEXIST;
    for (int tries = 0; tries < 100 && error == EEXIST; ++tries) {
        std::string name(tempPrefix);
        for (std::size_t i = 0; i < tempLetters; ++i) name += letters[random() % letters.size()];
        temp = (folder / name).string();
        error = take(temp.c_str());
    }
    return error;
}

// Removes the temporaries that killed saves left in `folder` once they are
// stale; only regular files of our naming, never through a link. Nothing
// here can fail a save.
void removeStaleTemporaries(const fs::path& folder) {
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    DIR* const entries = ::fdopendir(dir);
    if (!entries) {
        ::close(dir);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        struct stat st;
        if (isTemporaryName(entry->d_name) && ::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_mtime < now - staleSeconds)
            ::unlinkat(dir, entry->d_name, 0);
    }
    ::closedir(entries);
}

// Permissions, data and flush of a new file: 0 or the errno of the step.
int fill(int fd, mode_t mode, const std::uint8_t* data, std::size_t count) {
    if (::fchmod(fd, mode) != 0) return errno;
    if (const int error = writeAll(fd, data, count)) return error;
    return ::fsync(fd) == 0 ? 0 : errno;
}

// Gives the open unnamed file the name `name`, which must be free: 0 or
// errno. Through /proc anyone may; without /proc only a privileged
// process can link the descriptor itself.
int linkUnnamed(int fd, const char* name) {
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0) return 0;
    const int error = errno;
    if (error != EEXIST && ::linkat(fd, "", AT_FDCWD, name, AT_EMPTY_PATH) == 0) return 0;
    return error;
}

// Names the complete unnamed file: the target's own name when it is free,
// else a temporary one that is renamed over the target at once. 0, the
// errno of the rename, or unnamedRefused when no name could be linked.
int placeUnnamed(int fd, const fs::path& folder, const fs::path& dest) {
    const int linked = linkUnnamed(fd, dest.c_str());
    if (linked != EEXIST) return linked == 0 ? 0 : unnamedRefused;
    std::string temp;
    if (withFreshName(folder, temp, [fd](const char* name) { return linkUnnamed(fd, name); }) != 0)
        return unnamedRefused;
    if (::rename(temp.c_str(), dest.c_str()) == 0) return 0;
    const int error = errno;
    ::unlink(temp.c_str());
    return error;
}

// The unnamed way: the data goes to a file without a name in the target's
// folder, which a kill takes away with the process, and only the complete
// file gets a name. 0, errno, or unnamedRefused when the folder takes no
// unnamed file.
int writeUnnamed(const fs::path& folder, const fs::path& dest, mode_t mode, const std::uint8_t* data,
                 std::size_t count) {
    const int fd = seam::unnamedFiles ? ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600) : -1;
    if (fd < 0) return unnamedRefused;
    int error = fill(fd, mode, data, count);
    if (!error) error = placeUnnamed(fd, folder, dest);
    // The data was flushed before it got a name, so a failing close cannot
    // take back a file that is in place.
    ::close(fd);
    return error;
}

// The named way, for folders that take no unnamed file: a temporary file
// beside the target, flushed and closed, then renamed over the target. It
// never outlives a failure; a kill can leave it, for a later save to
// remove. 0 or errno.
int writeNamed(const fs::path& folder, const fs::path& dest, mode_t mode, const std::uint8_t* data,
               std::size_t count) {
    std::string temp;
    int fd = -1;
    const int opened = withFreshName(folder, temp, [&fd](const char* name) {
        fd = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        return fd < 0 ? errno : 0;
    });
    if (opened) return opened;
    int error = fill(fd, mode, data, count);
    if (::close(fd) != 0 && !error) error = errno;
    if (!error && ::rename(temp.c_str(), dest.c_str()) != 0) error = errno;
    if (error) ::unlink(temp.c_str());
    return error;
}

// The target is replaced only by a complete, flushed file, so a failure at
// any step leaves an earlier file whole. A symbolic link is written
// through, so it keeps pointing at its file. 0, or the errno of the step
// that failed.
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
    removeStaleTemporaries(folder);
    const mode_t mode = modeFor(dest);
    int error = writeUnnamed(folder, dest, mode, data, count);
    if (error == unnamedRefused) error = writeNamed(folder, dest, mode, data, count);
    if (error) return error;
    // Make the new name itself durable; a folder that cannot be synced does
    // not undo a save that is already in place.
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
