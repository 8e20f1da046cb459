// The argument reader that every command shares, and counted words.
#include "options.h"

#include <ostream>

#include "cli.h"

namespace cli {

std::optional<int> readArguments(const char* command, const char* help, const std::vector<std::string>& args,
                                 std::vector<std::string>* files, std::ostream& out, std::ostream& err,
                                 const OptionReader& option) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            out << help;
            return exitOk;
        }
        const bool isOption = a.size() > 1 && a[0] == '-';
        if (!isOption && files) {
            files->push_back(a);
            continue;
        }
        const OptionRead read = isOption && option ? option(args, i) : OptionRead::unknown;
        if (read == OptionRead::refused) return exitError;
        if (read == OptionRead::unknown) {
            err << "brokkel " << command << ": " << (files ? "onbekende optie" : "onbekend argument") << " '" << a
                << "'\n"
                << help;
            return exitError;
        }
    }
    return std::nullopt;
}

std::string counted(std::uint64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace cli
