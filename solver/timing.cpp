/*
 * Solves each puzzle several times, lets the median run stand for it, and gathers these medians
 * per board size in an ordered map, so that rows come out sorted by rows and then by columns. Each
 * median is added both to the row of its size and to a running total, which becomes the last row.
 * That total keeps rows = 0, and the formatter relies on this mark to print the word for all sizes
 * instead of dimensions.
 */
#include "timing.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>

#include "solver.h"
#include "translations/marker.h"

namespace solver {

std::vector<SizeTiming> timeSolves(const std::vector<Puzzle>& puzzles, int repeat) {
    // With zero runs the median below would be read from an empty vector.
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
        // Only the middle element needs its sorted place. For an even count it is the upper of the
        // two middle ones: 4 runs give index 2. The order left behind does not matter, as the next
        // puzzle overwrites every slot.
        std::nth_element(runs.begin(), runs.begin() + repeat / 2, runs.end());
        bySize[{p.rows, p.cols}].push_back({runs[repeat / 2], nodes});
    }
    std::vector<SizeTiming> out;
    SizeTiming all;
    // Until finish divides it, meanMicros holds the sum of the medians.
    auto add = [](SizeTiming& t, double micros, std::uint64_t nodes) {
        t.meanMicros += micros;
        t.worstMicros = std::max(t.worstMicros, micros);
        t.nodes += nodes;
        ++t.puzzles;
    };
    auto finish = [](SizeTiming& t) {
        // Without puzzles the total row stays at zero instead of dividing by zero.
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

namespace {

// `text` padded with blanks to `width` characters, on the left when
// `right`; UTF-8 counts a character once however many bytes it takes
// (the "µ" of the headings), and a longer text is left whole.
std::string padded(const std::string& text, std::size_t width, bool right) {
    // UTF-8 continuation bytes have the form 10xxxxxx, so the count takes the other bytes: "µs" is
    // three bytes but two characters.
    const auto characters =
        static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    const std::string blanks(width > characters ? width - characters : 0, ' ');
    return right ? blanks + text : text + blanks;
}

}  // namespace

std::string formatTiming(const std::vector<SizeTiming>& rows, const std::function<std::string(const char*)>& translate) {
    const char* const headings[] = {
        QT_TRANSLATE_NOOP("brokkel", "grootte"),   QT_TRANSLATE_NOOP("brokkel", "puzzels"),
        QT_TRANSLATE_NOOP("brokkel", "gem. µs"),   QT_TRANSLATE_NOOP("brokkel", "slechtst µs"),
        QT_TRANSLATE_NOOP("brokkel", "puzzels/s"), QT_TRANSLATE_NOOP("brokkel", "knopen"),
    };
    const char* const allSizes = QT_TRANSLATE_NOOP("brokkel", "alle");
    const std::size_t widths[] = {9, 7, 10, 12, 11, 8};
    std::string s;
    for (std::size_t i = 0; i < std::size(headings); ++i)
        s += (i ? " " : "") + padded(translate(headings[i]), widths[i], i > 0);
    s += '\n';
    char line[160];
    for (const SizeTiming& t : rows) {
        char size[32];
        std::snprintf(size, sizeof size, "%dx%d", t.rows, t.cols);
        std::snprintf(line, sizeof line, " %7d %10.1f %12.1f %11.0f %8llu\n", t.puzzles, t.meanMicros, t.worstMicros,
                      t.perSecond, static_cast<unsigned long long>(t.nodes));
        // The label is padded apart from the numbers because snprintf widths count bytes, which
        // would misalign a translated word with multibyte letters.
        s += padded(t.rows ? std::string(size) : translate(allSizes), widths[0], false) + line;
    }
    return s;
}

}  // namespace solver
