// Running `scan` and `boekje` by the picture program, so that the other
// commands load neither Qt Gui nor OpenCV.
#include <unistd.h>

#include <filesystem>
#include <ostream>

#include "cli.h"
#include "options.h"

namespace cli {

namespace {

// BROKKEL_PICTURE_PROGRAM taken from the folder of this process's own file,
// links resolved; as it stands when that file cannot be read.
std::string pictureProgram() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return BROKKEL_PICTURE_PROGRAM;
    return (self.parent_path() / BROKKEL_PICTURE_PROGRAM).lexically_normal().string();
}

}  // namespace

int execPictureProgram(const std::vector<std::string>& given, const std::string& command,
                       const std::vector<std::string>&, std::ostream& out, std::ostream& err) {
    std::string program = pictureProgram();
    std::vector<std::string> words = given;
    std::vector<char*> argv{program.data()};
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    out.flush();
    err.flush();
    execv(program.c_str(), argv.data());
    err << "brokkel " << command << ": "
        << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "het hulpprogramma %1 voor scan en boekje ontbreekt of kan niet "
                                                       "starten; installeer brokkel-helper opnieuw")),
                       {program})
        << '\n';
    return exitError;
}

}  // namespace cli
