// Program entry of the picture program that `brokkel` runs for `scan` and
// `boekje`: the whole `brokkel`, with Qt Gui and OpenCV.
#include <malloc.h>

#include <iostream>

#include "cli.h"

int main(int argc, char** argv) {
    // Blocks of megabytes that the picture reader takes and gives back many
    // times over stay with the process, rather than going back to the
    // system and costing a page fault for each of their pages when taken
    // again; 32 MB is the most glibc takes.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return cli::run(args, std::cout, std::cerr);
}
