// Names that are not plain files, and a disk that refuses data part way:
// for the tests of the whole-file writer and the readers, in io_unit and on
// the command line. None of it needs privileges.
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>

#include "io_unit/write_seam.h"

namespace odd_files {

// A pipe with no one at either end; false when it cannot be made.
inline bool makePipe(const std::filesystem::path& path) {
    return ::mkfifo(path.c_str(), 0600) == 0;
}

// A socket bound to `path` for as long as it lives; `bound` tells whether
// that worked (the path must fit a socket address).
class BoundSocket {
public:
    explicit BoundSocket(const std::filesystem::path& path) : fd(::socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || path.native().size() >= sizeof address.sun_path) return;
        path.native().copy(address.sun_path, sizeof address.sun_path - 1);
        bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~BoundSocket() {
        if (fd >= 0) ::close(fd);
    }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

    bool bound = false;

private:
    int fd;
};

// While it lives, the whole-file writer's writes take `taken` bytes in all
// and then fail with `error`, as a disk that fills up part way does.
class FailingWrites {
public:
    explicit FailingWrites(int error, std::size_t taken = 0) : saved(io_unit::seam::writeStep) {
        failure = error;
        left = taken;
        io_unit::seam::writeStep = step;
    }
    ~FailingWrites() { io_unit::seam::writeStep = saved; }
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

private:
    static ssize_t step(int fd, const void* data, std::size_t count) {
        if (left == 0) {
            errno = failure;
            return -1;
        }
        const ssize_t w = ::write(fd, data, std::min(count, left));
        if (w > 0) left -= std::size_t(w);
        return w;
    }

    static inline int failure = 0;
    static inline std::size_t left = 0;
    io_unit::seam::TWriteStep saved;
};

}  // namespace odd_files
