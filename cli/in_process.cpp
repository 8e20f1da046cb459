// Every command of `brokkel` in this process: the picture program and the
// tests run `scan` and `boekje` here.
#include "cli.h"

namespace cli {

namespace {

int runHere(const std::vector<std::string>&, const std::string& command, const std::vector<std::string>& rest,
            std::ostream& out, std::ostream& err) {
    return command == "scan" ? scanCommand(rest, out, err) : bookletCommand(rest, out, err);
}

}  // namespace

int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return runCommands(args, out, err, runHere);
}

}  // namespace cli
