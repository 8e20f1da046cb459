// The entry of `brokkel`: picks the language and the command by its first
// argument.
#include <cerrno>
#include <ostream>

#include "cli.h"
#include "language_option.h"
#include "options.h"

namespace cli {

namespace {

// Goes to standard output when asked for, and to standard error after a missing or unknown
// command.
const char* const usage = QT_TRANSLATE_NOOP(
    "brokkel",
    "gebruik: brokkel <opdracht> [opties] [bestanden]\n"
    "\n"
    "opdrachten:\n"
    "  solve     puzzels oplossen en zeggen of de oplossing uniek is\n"
    "  grade     hoe moeilijk een puzzel is met de zes technieken van de hintknop\n"
    "  generate  een nieuwe puzzel maken voor het venster\n"
    "  convert   omzetten tussen de tekstvorm en de puzzelbestanden van het venster\n"
    "  link      de link van puzzels voor de webspeler puzz.link\n"
    "  analyse   voor puzzelmakers: oplossingen, overbodige en ontbrekende cijfers\n"
    "  minimize  de puzzel met een minimale set gegeven cijfers\n"
    "  boekje    een PDF-boekje met puzzels om te printen, oplossingen achterin\n"
    "  scan      een puzzel inlezen uit een foto of scan\n"
    "\n"
    "Puzzelbestanden worden herkend aan hun naam: \"brox_...\" (en het oudere\n"
    "\"brok_...\") zijn de bestanden van het venster, al het andere is de\n"
    "tekstvorm: een regel \"rijen kolommen\", dan rijen regels met de gegeven\n"
    "cijfers (0 of . is leeg), rijen regels met groepsnummers en eventueel\n"
    "rijen regels met de oplossing. Waar een puzzel gevraagd wordt, mag ook een\n"
    "link van de webspeler staan (https://puzz.link/p?suguru/...).\n"
    "\n"
    "brokkel <opdracht> --help toont de opties van een opdracht.\n"
    "\n"
    "--taal nl of --taal en (ook --lang) kiest Nederlands of Engels, waar in de\n"
    "aanroep ook; zonder kiezen LC_ALL, LC_MESSAGES of LANG (de eerste die gezet\n"
    "is; een waarde die met en begint is Engels), anders Nederlands.\n"
    "\n"
    "Afsluitstatus: 0 gelukt; 1 een uitkomst die geen succes is; 2 een fout in\n"
    "de aanroep of in een bestand; 3 (solve) onbeslist binnen het zoekbudget.\n");

// The command chosen by the first argument, with the language already set.
int dispatch(const std::vector<std::string>& given, const std::vector<std::string>& args, std::ostream& out,
             std::ostream& err, PictureRunner pictures) {
    // The language options are already gone from `args`, so "brokkel --taal en" alone also ends
    // here, with the usage in English.
    if (args.empty()) {
        err << tx(usage);
        return exitError;
    }
    const std::string& cmd = args[0];
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        out << tx(usage);
        return exitOk;
    }
    if (cmd == "solve") return solveCommand(rest, out, err);
    if (cmd == "grade") return gradeCommand(rest, out, err);
    if (cmd == "generate") return generateCommand(rest, out, err);
    if (cmd == "convert") return convertCommand(rest, out, err);
    if (cmd == "link") return linkCommand(rest, out, err);
    if (cmd == "analyse") return analyseCommand(rest, out, err);
    if (cmd == "minimize") return minimizeCommand(rest, out, err);
    // The runner gets both forms: `given` still holds the language option for a runner that has to
    // pass on the whole command line, while `rest` has neither that option nor the command. The
    // runner that stays in this process ignores `given`.
    if (cmd == "boekje" || cmd == "scan") return pictures(given, cmd, rest, out, err);
    err << "brokkel: " << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "onbekende opdracht '%1'")), {cmd}) << "\n\n"
        << tx(usage);
    return exitError;
}

}  // namespace

int runCommands(const std::vector<std::string>& given, std::ostream& out, std::ostream& err, PictureRunner pictures) {
    // A copy, because chooseLanguage erases from its argument and `given` must stay complete for
    // the picture commands.
    std::vector<std::string> args = given;
    const LanguageChoice language = chooseLanguage(args);
    // Has to come before dispatch, since the texts are translated at the moment they are used. It
    // also comes before the error check, so that a bad option is reported in the language of the
    // locale.
    texts::useEnglish(language.english);
    if (language.error != nullptr) {
        err << "brokkel: " << tx(language.error) << '\n';
        return exitError;
    }
    // The command runs to its end while the argument is evaluated, so the flush in finishOutput
    // comes after everything it wrote.
    return finishOutput(dispatch(given, args, out, err, pictures), out, err);
}

// Standard output is buffered: on a full disk the failure often shows only
// at the flush, after the command itself succeeded. A stream that failed
// earlier skips its flush, so the reason comes from one more sync.
int finishOutput(int status, std::ostream& out, std::ostream& err) {
    // A successful call need not reset errno, so an old value left by the command could otherwise
    // be reported as the reason.
    errno = 0;
    // The stream tests false after a failure during the command as well as one in this flush. If
    // all went well the command's own status passes through unchanged.
    if (out.flush()) return status;
    int error = errno;
    // An errno of 0 means that the flush gave no reason, so the buffer is synced directly, past
    // the stream's error state. A stream may have no buffer at all, hence the null test. If this
    // sync succeeds, `error` stays 0.
    if (error == 0 && out.rdbuf() != nullptr && out.rdbuf()->pubsync() != 0) error = errno;
    err << "brokkel: " << tx(QT_TRANSLATE_NOOP("brokkel", "standaarduitvoer")) << ": " << writeFailure(error) << '\n';
    // Replaces whatever status the command gave, success included, because its output did not
    // arrive whole.
    return exitError;
}

}  // namespace cli
