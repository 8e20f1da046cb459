// What a test may change in the whole-file writer: the write step, so that
// the disk can refuse data (full, or read-only) without a privileged mount,
// and whether unnamed files are used, so that the way taken on folders
// without them is tested on any folder.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace io_unit::seam {

using TWriteStep = ssize_t (*)(int fd, const void* data, std::size_t count);

// ::write unless a test has put another in place; it must not be swapped
// while a write runs. A replacement reports failure as write(2) does:
// -1 with errno set.
extern TWriteStep writeStep;

// True unless a test wants the named temporary file that folders without
// unnamed files (O_TMPFILE) get.
extern bool unnamedFiles;

}  // namespace io_unit::seam
