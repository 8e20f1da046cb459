// Reading the start of a named file and wording what stood in the way.
#include "puzzle_files/file_faults.h"

#include <filesystem>
#include <system_error>

#include "translations/marker.h"

namespace puzzle_files {

texts::MarkedText aboutFile(const std::string& name, texts::MarkedText why) {
    return {QT_TRANSLATE_NOOP("brokkel", "%1: %2"), {name}, {std::move(why)}};
}

namespace {

// The last name of `path`, also when it ends in a slash.
std::string lastName(const std::string& path) {
    const std::filesystem::path named(path);
    return (named.has_filename() ? named : named.parent_path()).filename().string();
}

}  // namespace

io_unit::TReadFault readStart(const std::string& path, std::size_t limit, std::string& bytes) {
    bytes.resize(limit);
    const io_unit::TFileStart start =
        io_unit::readFileStart(path, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    bytes.resize(start.fault == io_unit::TReadFault::none ? start.count : 0);
    return start.fault;
}

// The fault cannotOpen covers a missing file and one that will not open;
// the window's message line tells the two apart, as its open always has.
// A folder (pasted or dropped) is named as what it is.
texts::MarkedText faultText(io_unit::TReadFault fault, const std::string& path, Use use) {
    const char* const notAFile = QT_TRANSLATE_NOOP("brokkel", "is geen gewoon bestand (een pipe, apparaat of socket)");
    if (use == Use::window) {
        std::error_code ec;
        switch (fault) {
        case io_unit::TReadFault::notAFile: return aboutFile(lastName(path), notAFile);
        case io_unit::TReadFault::cannotOpen:
            if (std::filesystem::is_regular_file(path, ec)) return io_unit::openMessage(io_unit::openReadError).data();
            return io_unit::openMessage(io_unit::openNotFound).data();
        case io_unit::TReadFault::folder:
            return aboutFile(lastName(path), QT_TRANSLATE_NOOP("brokkel", "is een map, geen bestand"));
        default: return io_unit::openMessage(io_unit::openReadError).data();
        }
    }
    switch (fault) {
    case io_unit::TReadFault::cannotOpen:
        return aboutFile(path, QT_TRANSLATE_NOOP("brokkel", "kan het bestand niet openen"));
    case io_unit::TReadFault::folder: return aboutFile(path, QT_TRANSLATE_NOOP("brokkel", "is een map, geen bestand"));
    case io_unit::TReadFault::notAFile: return aboutFile(path, notAFile);
    default: return aboutFile(path, io_unit::openMessage(io_unit::openReadError).data());
    }
}

}  // namespace puzzle_files
