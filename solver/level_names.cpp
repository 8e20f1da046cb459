#include "level_names.h"

namespace solver {

const LevelName levelNames[4] = {
    {"makkelijk", Level::rules12},
    {"gemiddeld", Level::rules34},
    {"moeilijk", Level::closedSets},
    {"zeer moeilijk", Level::contradiction},
};

namespace {

// Level words of earlier versions; "more" keeps meaning "more than the
// four first rules".
const LevelName olderWords[3] = {
    {"12", Level::rules12},
    {"34", Level::rules34},
    {"more", Level::beyond},
};

}  // namespace

std::optional<Level> levelByName(std::string_view name) {
    for (const LevelName& l : levelNames)
        if (name == l.name) return l.level;
    for (const LevelName& l : olderWords)
        if (name == l.name) return l.level;
    return std::nullopt;
}

const char* levelName(Level level) {
    for (const LevelName& l : levelNames)
        if (l.level == level) return l.name;
    return level == Level::beyond ? "onopgelost" : "";
}

const char* ruleName(int rule) {
    static const char* const names[ruleCount + 1] = {
        "", "enkele optie", "enige veld", "rode opties", "overbodige opties", "gesloten groepje", "tegenspraak",
    };
    return rule >= 1 && rule <= ruleCount ? names[rule] : "";
}

std::optional<int> ruleByName(std::string_view name) {
    for (int rule = 1; rule <= ruleCount; ++rule)
        if (name == ruleName(rule)) return rule;
    return std::nullopt;
}

}  // namespace solver
