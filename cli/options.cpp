// The argument reader that every command shares, and counted words.
#include "options.h"

#include <chrono>
#include <ostream>

#include "cli.h"

namespace cli {

std::optional<int> readArguments(const char* command, const std::string& help, const std::vector<std::string>& args,
                                 std::vector<std::string>* files, std::ostream& out, std::ostream& err,
                                 const OptionReader& option) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Tested before the command's own reader, but in argument order: an unknown option earlier
        // on the line stops the walk first, and in "--max-time --help" the second word is read as
        // the value and refused.
        if (a == "--help" || a == "-h") {
            out << help;
            return exitOk;
        }
        // The size test comes first, so an empty argument is never indexed; like "-", it counts as
        // a file.
        const bool isOption = a.size() > 1 && a[0] == '-';
        if (!isOption && files) {
            files->push_back(a);
            continue;
        }
        // A command without options passes an empty function, which tests false and makes every
        // option unknown. The reader leaves `i` on the last argument it used and the loop steps on
        // from there: for "--max-time 2 p" it goes from 0 to 1, and the loop then reaches "p" at
        // 2.
        const OptionRead read = isOption && option ? option(args, i) : OptionRead::unknown;
        if (read == OptionRead::refused) return exitError;
        if (read == OptionRead::unknown) {
            const char* pattern = files ? QT_TRANSLATE_NOOP("brokkel", "onbekende optie '%1'")
                                        : QT_TRANSLATE_NOOP("brokkel", "onbekend argument '%1'");
            err << "brokkel " << command << ": " << texts::fill(tx(pattern), {a}) << '\n' << help;
            return exitError;
        }
    }
    // Callers test whether there is a value, not what it is, so the exitOk after --help also stops
    // them.
    return std::nullopt;
}

std::string sameFileRefusal(const std::string& target, const std::string& source) {
    return texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "%1: is hetzelfde bestand als %2; niet overschreven")),
                       {target, source});
}

std::string counted(std::uint64_t n, const char* one, const char* many) {
    return texts::translate(texts::counted(n, one, many));
}

solver::SolveOptions solveOptions(const Budget& budget) {
    solver::SolveOptions options;
    // 0 nodes stands for no limit, the default in Budget.
    options.nodeLimit = budget.nodes;
    // The cast drops any part below a nanosecond: 0.5 becomes 500,000,000. The largest value that
    // --max-time accepts, 86400, gives 8.64e13, well within 64 bits.
    options.timeLimit =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(budget.seconds));
    return options;
}

// A const at namespace scope is local to its source file unless declared extern, so the
// declaration in options.h is what lets other files use it. It holds the marked text, which still
// has to go through tx.
const char* const budgetHelp = QT_TRANSLATE_NOOP(
    "brokkel",
    "  --max-time S   zoekbudget per puzzel in seconden (standaard 5; een\n"
    "                 breuk mag, zoals 0.5)\n"
    "  --max-nodes N  zoekbudget per puzzel in zoekknopen (standaard geen\n"
    "                 grens); geeft op elke machine dezelfde uitkomst\n");

// Already translated and filled, unlike budgetHelp, so it must not go through tx again.
std::string wholeBudgetHelp(int defaultSeconds) {
    return texts::fill(
        tx(QT_TRANSLATE_NOOP("brokkel",
                             "  --max-time S   zoekbudget in seconden voor de hele opdracht, alle\n"
                             "                 zoekstappen samen (standaard %1; een breuk mag, zoals 0.5)\n"
                             "  --max-nodes N  zoekbudget in zoekknopen voor de hele opdracht (standaard\n"
                             "                 geen grens); geeft op elke machine dezelfde uitkomst\n")),
        {std::to_string(defaultSeconds)});
}

std::string undecidedLine(std::uint64_t nodes) {
    return texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "onbeslist: het zoekbudget was op na %1")),
                       {counted(nodes, QT_TRANSLATE_NOOP("brokkel", "zoekknoop"),
                                QT_TRANSLATE_NOOP("brokkel", "zoekknopen"))});
}

OptionRead readBudgetOption(const char* command, const std::vector<std::string>& args, std::size_t& i, Budget& budget,
                            std::ostream& err) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--max-time") {
        // hasValue has to be tested first, as it guards args[i + 1]. parseNumber writes only on
        // success, so a refused value leaves the budget as it was.
        if (!hasValue || !parseNumber(args[i + 1], 0.001, 86400.0, budget.seconds)) {
            err << "brokkel " << command << ": " << tx(QT_TRANSLATE_NOOP("brokkel", "--max-time vraagt een aantal seconden 0.001..86400")) << '\n';
            return OptionRead::refused;
        }
        // Steps onto the value, not past it; the loop in readArguments does the last step.
        ++i;
        return OptionRead::taken;
    }
    if (a == "--max-nodes") {
        // The type is named because the two bounds have different types and it could not be
        // deduced. The lower bound of 1 keeps a user from asking for 0, which means no limit.
        if (!hasValue || !parseNumber<std::uint64_t>(args[i + 1], 1, UINT64_MAX, budget.nodes)) {
            err << "brokkel " << command << ": " << tx(QT_TRANSLATE_NOOP("brokkel", "--max-nodes vraagt een geheel getal vanaf 1")) << '\n';
            return OptionRead::refused;
        }
        ++i;
        return OptionRead::taken;
    }
    // No message here, since the caller reports unknown options. The names must match whole, so
    // "--max-time=5" ends up here too.
    return OptionRead::unknown;
}

}  // namespace cli
