// The Dutch names of the difficulty levels, shared by the command line and
// the window, with the older level words the command line still takes, and
// the names of the techniques that grade them; names are taken in English
// too.
#pragma once

#include <optional>
#include <string_view>

#include "grade.h"

namespace solver {

struct LevelName {
    const char* name;
    Level level;
};

// The four levels in rising order, by the names a person picks from:
// "makkelijk", "gemiddeld", "moeilijk", "zeer moeilijk".
extern const LevelName levelNames[4];

// True when `name` is the level's Dutch name or its English one ("medium"),
// case as written.
bool namesLevel(const LevelName& level, std::string_view name);

// The level of a name: one of the four in Dutch or English (case as
// written), or an older word ("12", "34", "more"). Nothing for anything
// else.
std::optional<Level> levelByName(std::string_view name);

// The Dutch name of a level; "onopgelost" for beyond and "" for any.
const char* levelName(Level level);

// The Dutch name of the technique of rule 1..6 of the ladder; "" otherwise.
const char* ruleName(int rule);
// The rule 1..6 of a technique's Dutch or English name; nothing for
// anything else.
std::optional<int> ruleByName(std::string_view name);

}  // namespace solver
