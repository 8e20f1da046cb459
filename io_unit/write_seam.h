// The step of the whole-file writer that a test may replace, so that the
// disk can refuse data (full, or read-only) without a privileged mount.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace io_unit::seam {

using TWriteStep = ssize_t (*)(int fd, const void* data, std::size_t count);

// ::write unless a test has put another in place; it must not be swapped
// while a write runs. A replacement reports failure as write(2) does:
// -1 with errno set.
extern TWriteStep writeStep;

}  // namespace io_unit::seam
