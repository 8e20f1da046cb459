#include "timing.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "solver.h"

namespace solver {

std::vector<SizeTiming> timeSolves(const std::vector<Puzzle>& puzzles, int repeat) {
    repeat = std::max(1, repeat);
    std::map<std::pair<int, int>, std::vector<std::pair<double, std::uint64_t>>> bySize;
    std::vector<double> runs(repeat);
    for (const Puzzle& p : puzzles) {
        std::uint64_t nodes = 0;
        for (int i = 0; i < repeat; ++i) {
            const SolveResult r = solve(p);
            runs[i] = std::chrono::duration<double, std::micro>(r.stats.time).count();
            nodes = r.stats.nodes;
        }
        std::nth_element(runs.begin(), runs.begin() + repeat / 2, runs.end());
        bySize[{p.rows, p.cols}].push_back({runs[repeat / 2], nodes});
    }
    std::vector<SizeTiming> out;
    SizeTiming all;
    auto add = [](SizeTiming& t, double micros, std::uint64_t nodes) {
        t.meanMicros += micros;
        t.worstMicros = std::max(t.worstMicros, micros);
        t.nodes += nodes;
        ++t.puzzles;
    };
    auto finish = [](SizeTiming& t) {
        if (t.puzzles) t.meanMicros /= t.puzzles;
        t.perSecond = t.meanMicros > 0 ? 1e6 / t.meanMicros : 0;
    };
    for (auto& [size, list] : bySize) {
        SizeTiming t;
        t.rows = size.first;
        t.cols = size.second;
        for (auto [micros, nodes] : list) {
            add(t, micros, nodes);
            add(all, micros, nodes);
        }
        finish(t);
        out.push_back(t);
    }
    finish(all);
    out.push_back(all);
    return out;
}

std::string formatTiming(const std::vector<SizeTiming>& rows) {
    std::string s = "grootte   puzzels    gem. µs  slechtst µs   puzzels/s   knopen\n";
    char line[160];
    for (const SizeTiming& t : rows) {
        char size[32];
        if (t.rows) std::snprintf(size, sizeof size, "%dx%d", t.rows, t.cols);
        else std::snprintf(size, sizeof size, "alle");
        std::snprintf(line, sizeof line, "%-9s %7d %10.1f %12.1f %11.0f %8llu\n", size, t.puzzles, t.meanMicros,
                      t.worstMicros, t.perSecond, static_cast<unsigned long long>(t.nodes));
        s += line;
    }
    return s;
}

}  // namespace solver
