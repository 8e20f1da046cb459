// Whole `brokkel` processes of small calls timed side by side with another
// build of `brokkel` (the previous release), runs of the two taking turns.
// Usage: startup_bench PREVIOUS_BROKKEL [RUNS]   (RUNS 200 unless asked)
// For each call: the median processor time (user and system) and wall time
// of a process, its median largest resident size, and the shared
// libraries the dynamic loader initialises (LD_DEBUG=libs), each with the
// ratio of this build to the previous one.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A 4 x 5 puzzle with one solution, as the "small solve".
const char* const smallPuzzle =
    "4 5\n0 0 1 0 2\n3 0 4 0 0\n0 0 0 0 0\n5 0 0 0 0\n"
    "1 1 1 2 2\n1 1 3 3 2\n4 3 3 3 2\n4 4 4 4 5\n";

struct Run {
    double cpuMs = 0, wallMs = 0, maxRssMiB = 0;
};

// One process of `program` with `args`, its output to /dev/null or, for
// stderr, to `errFile` when given; `extraEnv` is added to this environment.
// Exits the bench when the program cannot be started or fails.
Run runOnce(const std::string& program, const std::vector<std::string>& args, const char* extraEnv = nullptr,
            const std::string& errFile = "") {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) env.push_back(*e);
    std::string extra = extraEnv != nullptr ? extraEnv : "";
    if (!extra.empty()) env.push_back(extra.data());
    env.push_back(nullptr);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        const int err = errFile.empty() ? null : open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(null, 1);
        dup2(err, 2);
        execve(argv[0], argv.data(), env.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "startup_bench: %s %s did not succeed\n", program.c_str(), args.front().c_str());
        std::exit(1);
    }
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return {ms(usage.ru_utime) + ms(usage.ru_stime), wall, usage.ru_maxrss / 1024.0};
}

// The shared libraries whose initialisers the loader runs for one process.
int librariesInitialised(const std::string& program, const std::vector<std::string>& args, const fs::path& errFile) {
    runOnce(program, args, "LD_DEBUG=libs", errFile.string());
    std::ifstream in(errFile);
    int count = 0;
    for (std::string line; std::getline(in, line);) count += line.find("calling init:") != std::string::npos;
    return count;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 200;
    if (argc < 2 || argc > 3 || (argc == 3 && (runs = std::atoi(argv[2])) < 1) || access(argv[1], X_OK) != 0) {
        std::fprintf(stderr, "usage: startup_bench PREVIOUS_BROKKEL [RUNS]\n");
        return 2;
    }
    const std::string previous = argv[1], current = BROKKEL_PROGRAM;
    const fs::path dir = fs::temp_directory_path() / ("brokkel_startup_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string puzzle = (dir / "small.txt").string();
    std::ofstream(puzzle) << smallPuzzle;
    const std::vector<std::vector<std::string>> calls = {
        {"solve", puzzle}, {"grade", puzzle}, {"link", puzzle}, {"--help"}};
    std::printf("previous: %s\ncurrent:  %s\n%d runs each, taking turns; medians\n\n", previous.c_str(),
                current.c_str(), runs);
    std::printf("%-14s %28s %28s %22s %16s\n", "call", "cpu ms prev / now (ratio)", "wall ms prev / now (ratio)",
                "MiB prev / now (ratio)", "libraries p / n");
    for (const auto& call : calls) {
        std::vector<double> cpu[2], wall[2], rss[2];
        for (int i = 0; i < runs; ++i)
            for (int which = 0; which < 2; ++which) {
                const Run r = runOnce(which == 0 ? previous : current, call);
                cpu[which].push_back(r.cpuMs);
                wall[which].push_back(r.wallMs);
                rss[which].push_back(r.maxRssMiB);
            }
        const int libsBefore = librariesInitialised(previous, call, dir / "ld.txt");
        const int libsNow = librariesInitialised(current, call, dir / "ld.txt");
        const auto cell = [](const std::vector<double>& a, const std::vector<double>& b) {
            char text[64];
            std::snprintf(text, sizeof text, "%.2f / %.2f (%.2f)", median(a), median(b), median(b) / median(a));
            return std::string(text);
        };
        std::printf("%-14s %28s %28s %22s %9d / %d\n", call.front().c_str(), cell(cpu[0], cpu[1]).c_str(),
                    cell(wall[0], wall[1]).c_str(), cell(rss[0], rss[1]).c_str(), libsBefore, libsNow);
    }
    fs::remove_all(dir);
    return 0;
}
