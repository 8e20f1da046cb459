// New puzzles for a booklet: the options checked, the levels spread over the
// range, each puzzle generated from its own derived seed.
#include "booklet/booklet.h"

#include "game_unit/game_unit.h"
#include "generate.h"
#include "level_names.h"
#include "model_load.h"
#include "random.h"
#include "translations/marker.h"

namespace booklet {

namespace {

// Seeds tried for one puzzle before the booklet gives up.
constexpr int seedsPerPuzzle = 4;

// The place of a level among the four of solver::levelNames; -1 for any
// other level.
int rankOf(solver::Level level) {
    for (int r = 0; r < 4; ++r)
        if (solver::levelNames[r].level == level) return r;
    return -1;
}

// A seed of its own for every (seed, puzzle, try), through the generator's
// own mixing so that neighbouring indexes give unrelated seeds.
std::uint64_t derivedSeed(std::uint64_t seed, int index, int attempt) {
    const auto k = static_cast<std::uint64_t>(index) * seedsPerPuzzle + static_cast<std::uint64_t>(attempt) + 1;
    return solver::Random(seed ^ (k * 0xD1B54A32D192ED03ull)).next();
}

// The rank of one of the four level names, Dutch or English, blanks around
// it ignored; -1 for anything else, the older level words of the command
// line included.
int rankOfName(std::string_view name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string_view::npos) return -1;
    name = name.substr(first, name.find_last_not_of(' ') - first + 1);
    for (int r = 0; r < 4; ++r)
        if (solver::namesLevel(solver::levelNames[r], name)) return r;
    return -1;
}

}  // namespace

std::optional<std::pair<solver::Level, solver::Level>> levelRangeByName(std::string_view text) {
    if (const int one = rankOfName(text); one >= 0)
        return std::pair{solver::levelNames[one].level, solver::levelNames[one].level};
    // No level name holds a join, so the first join that leaves two names
    // on its sides is the one.
    for (const std::string_view join : {"..", "-"})
        for (auto at = text.find(join); at != std::string_view::npos; at = text.find(join, at + 1)) {
            const int low = rankOfName(text.substr(0, at)), high = rankOfName(text.substr(at + join.size()));
            if (low >= 0 && high >= low)
                return std::pair{solver::levelNames[low].level, solver::levelNames[high].level};
        }
    return std::nullopt;
}

bool validPerPage(int perPage) {
    return perPage == 1 || perPage == 2 || perPage == 4 || perPage == 6;
}

texts::MarkedText optionsText(const BookletOptions& options) {
    if (options.count < minCount || options.count > maxCount)
        return {QT_TRANSLATE_NOOP("brokkel", "het aantal puzzels moet %1..%2 zijn"),
                {std::to_string(minCount), std::to_string(maxCount)}};
    if (options.width < game_unit::minSide || options.width > game_unit::maxSide ||
        options.height < game_unit::minSide || options.height > game_unit::maxSide)
        return solver::sideProblem(options.height, options.width);
    if (rankOf(options.lowest) < 0 || rankOf(options.highest) < 0)
        return {QT_TRANSLATE_NOOP("brokkel", "het niveau moet makkelijk, gemiddeld, moeilijk of zeer moeilijk zijn")};
    if (rankOf(options.lowest) > rankOf(options.highest))
        return {QT_TRANSLATE_NOOP("brokkel", "het laagste niveau staat boven het hoogste")};
    if (!validPerPage(options.perPage))
        return {QT_TRANSLATE_NOOP("brokkel", "het aantal puzzels per pagina moet 1, 2, 4 of 6 zijn")};
    if (options.largestGroup < game_unit::smallGroups || options.largestGroup > game_unit::largeGroups)
        return {QT_TRANSLATE_NOOP("brokkel", "de grootste groep moet %1..%2 cellen hebben"),
                {std::to_string(game_unit::smallGroups), std::to_string(game_unit::largeGroups)}};
    return {};
}

std::string optionsProblem(const BookletOptions& options) { return texts::dutch(optionsText(options)); }

void refuse(MadeBooklet& made, texts::MarkedText reason) {
    made.ok = false;
    made.reason = std::move(reason);
    made.booklet.puzzles.clear();
}

solver::Level levelOfPuzzle(const BookletOptions& options, int index) {
    const int low = rankOf(options.lowest);
    const int levels = rankOf(options.highest) - low + 1;
    return solver::levelNames[low + index * levels / options.count].level;
}

MadeBooklet makeBooklet(const BookletOptions& options, const std::atomic<bool>* cancel, const Progress& progress) {
    MadeBooklet made;
    if (texts::MarkedText problem = optionsText(options); !problem.empty()) {
        refuse(made, std::move(problem));
        return made;
    }
    made.booklet.title = options.title;
    made.booklet.perPage = options.perPage;
    for (int i = 0; i < options.count; ++i) {
        solver::GenerateOptions g;
        g.rows = options.height;
        g.cols = options.width;
        g.level = levelOfPuzzle(options, i);
        g.largestGroup = options.largestGroup;
        g.cancel = cancel;
        solver::GenerateResult result;
        for (int attempt = 0; attempt < seedsPerPuzzle && !result.ok; ++attempt) {
            if (cancel != nullptr && cancel->load()) break;
            g.seed = derivedSeed(options.seed, i, attempt);
            result = solver::generate(g);
        }
        if (cancel != nullptr && cancel->load()) {
            made.cancelled = true;
            refuse(made, {QT_TRANSLATE_NOOP("brokkel", "afgebroken")});
            return made;
        }
        if (!result.ok) {
            refuse(made, {QT_TRANSLATE_NOOP("brokkel", "puzzel %1 (%5, %2 x %3) niet gevonden met %4 seeds: %6"),
                          {std::to_string(i + 1), std::to_string(g.cols), std::to_string(g.rows),
                           std::to_string(seedsPerPuzzle)},
                          {{solver::levelName(g.level)}, result.reason}});
            return made;
        }
        made.booklet.puzzles.push_back({std::move(result.puzzle), i + 1, g.level});
        if (progress) progress(i + 1, options.count);
    }
    made.ok = true;
    return made;
}

}  // namespace booklet
