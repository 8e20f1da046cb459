// The naming rule: the kind of a puzzle file is in the first five characters
// of its last path component, compared byte for byte.
#include <string>

#include "io_unit/io_unit.h"

namespace io_unit {

namespace {
constexpr std::string_view newPrefix = "brox_";
constexpr std::string_view oldPrefix = "brok_";
}  // namespace

TFileKind kindOfName(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (name.starts_with(newPrefix)) return TFileKind::current;
    if (name.starts_with(oldPrefix)) return TFileKind::older;
    return TFileKind::none;
}

std::filesystem::path withSavePrefix(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    if (name.starts_with(newPrefix)) return path;
    std::filesystem::path prefixed = path;
    prefixed.replace_filename(std::string(newPrefix) + name);
    return prefixed;
}

}  // namespace io_unit
