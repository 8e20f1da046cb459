// Usage: solver_bench [--repeat N] [--generate K] [--levels L] [folder...]
// Solves every puzzle of each folder (text form) N times with the
// uniqueness proof and prints mean and worst time per board size; then
// generates K unique minimal puzzles per size and prints the median time;
// then, for each size and level, L puzzles from seeds 1..L with median and
// worst time (what a booklet of many puzzles waits on).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generate.h"
#include "level_names.h"
#include "text_format.h"
#include "timing.h"

namespace fs = std::filesystem;

namespace {

// Reads the files directly inside the folder, without descending into subfolders. A file that
// readText rejects is reported on stderr with its line and message and left out, so the result can
// hold fewer puzzles than the folder has files.
std::vector<solver::Puzzle> readFolder(const fs::path& dir) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) files.push_back(e.path());
    // directory_iterator gives entries in no specified order; sorting the paths keeps the puzzles
    // in the same order from run to run.
    std::sort(files.begin(), files.end());
    std::vector<solver::Puzzle> out;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const solver::TextReadResult r = solver::readText(ss.str());
        if (r.ok) out.push_back(r.puzzle);
        else std::fprintf(stderr, "%s: line %d: %s\n", f.c_str(), r.line, r.message().c_str());
    }
    return out;
}

// Times one generate call per seed for each board size. Needs count of at least 1, which main
// checks: the median and worst are read from ms, and the givens are divided by count.
void benchGeneration(int count) {
    std::printf("\ngeneration (unique, minimal), %d puzzles per size\n", count);
    std::printf("size      median ms   worst ms   givens\n");
    const std::pair<int, int> sizes[] = {{4, 4}, {5, 5}, {7, 7}, {9, 9}, {11, 11}, {13, 13}, {15, 15}, {6, 15}, {15, 10}};
    for (auto [rows, cols] : sizes) {
        std::vector<double> ms;
        int givens = 0;
        for (int i = 0; i < count; ++i) {
            solver::GenerateOptions opt;
            opt.rows = rows;
            opt.cols = cols;
            // Fixed seeds, 1000 up to 999 + count, so that two runs ask for the same puzzles and
            // their times can be compared.
            opt.seed = 1000 + i;
            const auto t0 = std::chrono::steady_clock::now();
            const solver::GenerateResult r = solver::generate(opt);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            // Counted after the clock has been read, so this loop adds nothing to the time. Zero
            // means an empty cell.
            for (auto g : r.puzzle.givens) givens += g != 0;
        }
        std::sort(ms.begin(), ms.end());
        // With an even count this takes the upper of the two middle times: for 30 puzzles it is
        // ms[15], the sixteenth smallest. The sort above also puts the worst time last.
        std::printf("%2dx%-6d %9.2f %10.2f %8.1f\n", rows, cols, ms[ms.size() / 2], ms.back(),
                    static_cast<double>(givens) / count);
    }
}

// Like benchGeneration, but with a level asked for, and needing count of at least 1 for the same
// reason.
void benchLevels(int count) {
    std::printf("\ngeneration per level, seeds 1..%d\n", count);
    std::printf("size    level           median ms   worst ms   not found\n");
    const std::pair<int, int> sizes[] = {{5, 5}, {9, 9}, {12, 12}, {15, 15}};
    for (auto [rows, cols] : sizes) {
        for (const solver::LevelName& level : solver::levelNames) {
            // A non-empty answer means this size cannot have the level, so the pair gets no row.
            if (!solver::levelOutOfReach(rows, cols, level.level).empty()) continue;
            std::vector<double> ms;
            int missed = 0;
            for (int seed = 1; seed <= count; ++seed) {
                solver::GenerateOptions opt;
                opt.rows = rows;
                opt.cols = cols;
                opt.seed = static_cast<std::uint64_t>(seed);
                opt.level = level.level;
                const auto t0 = std::chrono::steady_clock::now();
                const solver::GenerateResult r = solver::generate(opt);
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                // A seed that yields no puzzle still has its time in ms, so failed searches weigh
                // on the median and worst as well.
                missed += r.ok ? 0 : 1;
            }
            std::sort(ms.begin(), ms.end());
            std::printf("%2dx%-4d %-15s %9.1f %10.1f %11d\n", rows, cols, level.name, ms[ms.size() / 2], ms.back(),
                        missed);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The level timings run only when asked for, since levelCount starts at 0.
    int repeat = 20, generateCount = 30, levelCount = 0;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // The ++i consumes the value, so that it is not taken for a folder on the next round.
        if (a == "--repeat" && i + 1 < argc) repeat = std::atoi(argv[++i]);
        else if (a == "--generate" && i + 1 < argc) generateCount = std::atoi(argv[++i]);
        else if (a == "--levels" && i + 1 < argc) levelCount = std::atoi(argv[++i]);
        else if (a == "--help" || a == "-h") {
            std::fprintf(stderr, "usage: solver_bench [--repeat N] [--generate K] [--levels L] [folder...]\n");
            return 0;
        } else folders.push_back(a);
    }
    for (const auto& f : folders) {
        const auto puzzles = readFolder(f);
        std::printf("%s: %zu puzzles, %d runs each (median per puzzle)\n", f.c_str(), puzzles.size(), repeat);
        std::fputs(solver::formatTiming(solver::timeSolves(puzzles, repeat)).c_str(), stdout);
        std::printf("\n");
    }
    // A count of 0, as from "--generate 0", skips the section and keeps the median from being read
    // out of an empty list.
    if (generateCount > 0) benchGeneration(generateCount);
    if (levelCount > 0) benchLevels(levelCount);
    return 0;
}
