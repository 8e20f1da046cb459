/*
 * Turns difficulty levels and hint rules into Dutch names and typed names back into levels and
 * rules. Typed names pass through namedAs, which takes the Dutch text or its English translation;
 * the older words match only as written. The Dutch strings are both the text returned and the key
 * for the translation, so rewording one also changes which input is accepted.
 */
#include "level_names.h"

#include "translations/english.h"
#include "translations/marker.h"

namespace solver {

const LevelName levelNames[4] = {
    {QT_TRANSLATE_NOOP("brokkel", "makkelijk"), Level::rules12},
    {QT_TRANSLATE_NOOP("brokkel", "gemiddeld"), Level::rules34},
    {QT_TRANSLATE_NOOP("brokkel", "moeilijk"), Level::closedSets},
    {QT_TRANSLATE_NOOP("brokkel", "zeer moeilijk"), Level::contradiction},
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

namespace {

// The English of a marked name comes from the translation, so that the
// words taken are the words shown.
bool namedAs(const char* marked, std::string_view name) {
    return name == marked || name == texts::english(marked);
}

}  // namespace

bool namesLevel(const LevelName& level, std::string_view name) {
    return namedAs(level.name, name);
}

std::optional<Level> levelByName(std::string_view name) {
    for (const LevelName& l : levelNames)
        if (namesLevel(l, name)) return l.level;
    for (const LevelName& l : olderWords)
        if (name == l.name) return l.level;
    return std::nullopt;
}

// Level::beyond has no entry in levelNames, so its name is added here; levelByName does not take
// that name back.
const char* levelName(Level level) {
    for (const LevelName& l : levelNames)
        if (l.level == level) return l.name;
    return level == Level::beyond ? QT_TRANSLATE_NOOP("brokkel", "onopgelost") : "";
}

const char* ruleName(int rule) {
    // Indexed by rule number. If ruleCount grows without a name added here, the last entry is a
    // null pointer, which ruleByName would go on to compare.
    static const char* const names[ruleCount + 1] = {
        "",
        QT_TRANSLATE_NOOP("brokkel", "enkele optie"),
        QT_TRANSLATE_NOOP("brokkel", "enige veld"),
        QT_TRANSLATE_NOOP("brokkel", "rode opties"),
        QT_TRANSLATE_NOOP("brokkel", "overbodige opties"),
        QT_TRANSLATE_NOOP("brokkel", "gesloten groepje"),
        QT_TRANSLATE_NOOP("brokkel", "tegenspraak"),
    };
    return rule >= 1 && rule <= ruleCount ? names[rule] : "";
}

std::optional<int> ruleByName(std::string_view name) {
    // Starts at 1, so the empty name at index 0 never counts as a technique.
    for (int rule = 1; rule <= ruleCount; ++rule)
        if (namedAs(ruleName(rule), name)) return rule;
    return std::nullopt;
}

}  // namespace solver
