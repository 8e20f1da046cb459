/*
 * Turns a list of options into one new puzzle and writes it as a puzzle file or, with --text, in
 * the text form. A lambda given to readArguments fills the generator's options and a few flags;
 * when no seed was given the clock supplies one before generation starts. The generated puzzle
 * then goes through the shared writers, which return an error message or, for a puzzle file, the
 * name really used. The seed is reported on success and on failure alike once generation has
 * begun, so a run can be repeated.
 */
#include <chrono>
#include <ostream>

#include "cli.h"
#include "game_unit/game_unit.h"
#include "generate.h"
#include "level_names.h"
#include "options.h"
#include "text_format.h"

namespace cli {

namespace {

// Marked here for translation and looked up by tx(help) at the call. The limits are plain text, so
// they must be changed along with the bounds tested in the option code.
const char* const help = QT_TRANSLATE_NOOP(
    "brokkel",
    "gebruik: brokkel generate [--width B] [--height H] [--seed S]\n"
    "                          [--level NIVEAU] [--needs TECHNIEK] [--symmetrisch]\n"
    "                          [--grootste-groep G] [--text] [-o BESTAND]\n"
    "\n"
    "Maakt een nieuwe puzzel voor het venster met precies een oplossing en een\n"
    "minimale set gegeven cijfers (er kan er geen weg): willekeurige groepen\n"
    "van 1..5 velden (1..G met --grootste-groep), hoogstens 100. Dezelfde\n"
    "opties en seed geven dezelfde puzzel.\n"
    "\n"
    "  --width B, --height H  breedte en hoogte, elk 4..15 (standaard 9 x 9)\n"
    "  --seed S               de seed (standaard: van de klok; wordt getoond)\n"
    "  --grootste-groep G     de grootste groep, 5..9 velden (standaard 5);\n"
    "                         boven 5 voor het venster met grote groepen\n"
    "  --level makkelijk      enkele optie en enige veld zijn genoeg\n"
    "  --level gemiddeld      rode opties of overbodige opties zijn nodig\n"
    "  --level moeilijk       een gesloten groepje is nodig\n"
    "  --level \"zeer moeilijk\" een tegenspraak is nodig (niet op 4 x 4: daar komt\n"
    "                         zo'n puzzel bijna nooit voor)\n"
    "                         (met een niveau zijn de gegeven cijfers minimaal\n"
    "                         voor dat niveau: er kan er geen weg zonder het\n"
    "                         niveau te verlaten; de oude woorden 12, 34 en more\n"
    "                         werken nog: more vraagt meer dan de eerste vier\n"
    "                         technieken)\n"
    "  --needs TECHNIEK       de puzzel moet deze techniek van de hints vragen:\n"
    "                         \"rode opties\", \"overbodige opties\",\n"
    "                         \"gesloten groepje\" of \"tegenspraak\" (ook \"enkele\n"
    "                         optie\" en \"enige veld\"); niet boven het niveau:\n"
    "                         makkelijk hoogstens enige veld, gemiddeld\n"
    "                         hoogstens overbodige opties, moeilijk hoogstens\n"
    "                         een gesloten groepje\n"
    "                         Niveaus en technieken mogen ook in het Engels:\n"
    "                         easy, medium, hard, \"very hard\"; \"red options\",\n"
    "                         \"redundant options\", \"closed set\",\n"
    "                         \"contradiction\", \"single option\", \"only cell\"\n"
    "  --symmetrisch          de gegeven cijfers staan symmetrisch (180 graden\n"
    "                         gedraaid); ze gaan in paren weg, zodat geen paar\n"
    "                         meer weg kan\n"
    "  --text                 schrijf de tekstvorm (met de oplossing) in plaats\n"
    "                         van een puzzelbestand; zonder -o naar de uitvoer\n"
    "  -o BESTAND             waarheen; de naam van een puzzelbestand krijgt\n"
    "                         \"brox_\" ervoor (standaard brox_<B>x<H>_<seed>);\n"
    "                         een map, pipe, apparaat of socket wordt geweigerd\n"
    "\n"
    "Het bestand wordt in zijn geheel geschreven of blijft zoals het was. Lukt\n"
    "dat niet, dan zegt de melding waarom (\"schrijffout: schijf vol\") en noemt\n"
    "ze de seed, zodat dezelfde puzzel opnieuw te maken is.\n");

}  // namespace

int generateCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    solver::GenerateOptions opt;
    bool seeded = false, text = false;
    std::string output;
    // Called by readArguments with `i` on an option. A branch that takes a value leaves `i` on
    // that value: for {"--seed", "42", "--text"} it moves from 0 to 1, and "--text" is read next.
    // A refused option has already printed its message.
    const auto option = [&](const std::vector<std::string>& all, std::size_t& i) {
        const std::string& a = all[i];
        // Tested before all[i + 1] is used in the branches below, since that index lies past the
        // end when the option is the last argument.
        const bool hasValue = i + 1 < all.size();
        if (a == "--width" || a == "--height") {
            // Width is the number of columns and height the number of rows; the reference lets one
            // check serve both without mixing them up.
            int& side = a == "--width" ? opt.cols : opt.rows;
            if (!hasValue || !parseNumber(all[i + 1], 4, 15, side)) {
                err << "brokkel generate: " << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "%1 vraagt een getal 4..15")), {a}) << '\n';
                return OptionRead::refused;
            }
            ++i;
        } else if (a == "--seed") {
            // The explicit type is needed because 0 and UINT64_MAX have different types, and it
            // allows the full 64-bit range.
            if (!hasValue || !parseNumber<std::uint64_t>(all[i + 1], 0, UINT64_MAX, opt.seed)) {
                err << "brokkel generate: "
                    << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "--seed vraagt een geheel getal 0..%1")),
                                   {std::to_string(UINT64_MAX)})
                    << '\n';
                return OptionRead::refused;
            }
            // Tells a given seed of 0 from no seed at all.
            seeded = true;
            ++i;
        } else if (a == "--level") {
            // A missing level is looked up as an empty name, so it meets the same refusal as an
            // unknown one.
            const std::string v = hasValue ? all[i + 1] : "";
            if (const auto level = solver::levelByName(v)) opt.level = *level;
            else {
                err << "brokkel generate: " << tx(QT_TRANSLATE_NOOP("brokkel", "--level vraagt makkelijk, gemiddeld, moeilijk of \"zeer moeilijk\" "
                                                                       "(of easy, medium, hard, \"very hard\")")) << '\n';
                return OptionRead::refused;
            }
            ++i;
        } else if (a == "--needs") {
            const auto rule = solver::ruleByName(hasValue ? all[i + 1] : "");
            if (!rule) {
                err << "brokkel generate: "
                    << tx(QT_TRANSLATE_NOOP("brokkel", "--needs vraagt een techniek: \"rode opties\", \"overbodige "
                                                       "opties\", \"gesloten groepje\" of \"tegenspraak\" (of \"red "
                                                       "options\", \"redundant options\", \"closed set\", "
                                                       "\"contradiction\")"))
                    << '\n';
                return OptionRead::refused;
            }
            opt.neededRule = *rule;
            ++i;
        } else if (a == "--grootste-groep") {
            // The message is built in two layers: the inner fill makes the range, such as "een
            // getal 5..9", and the outer one puts the option's name in front of it, so both parts
            // are translated by themselves.
            if (!hasValue || !parseNumber(all[i + 1], game_unit::smallGroups, game_unit::largeGroups, opt.largestGroup)) {
                err << "brokkel generate: "
                    << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "%1 vraagt %2")),
                                   {a, texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "een getal %1..%2")),
                                                   {std::to_string(game_unit::smallGroups),
                                                    std::to_string(game_unit::largeGroups)})})
                    << '\n';
                return OptionRead::refused;
            }
            ++i;
        } else if (a == "--symmetrisch") {
            opt.symmetric = true;
        } else if (a == "--text") {
            text = true;
        } else if (a == "-o" || a == "--output") {
            // An empty name is refused because an empty `output` means further down that no -o was
            // given.
            if (!hasValue || all[i + 1].empty()) {
                err << "brokkel generate: " << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "%1 vraagt een bestandsnaam")), {a}) << '\n';
                return OptionRead::refused;
            }
            output = all[++i];
        } else {
            // Leaves `i` where it was and prints nothing, so readArguments can deal with the
            // argument itself.
            return OptionRead::unknown;
        }
        return OptionRead::taken;
    };
    // The nullptr stands where other commands pass a list for file names; this command collects
    // none.
    if (const auto stop = readArguments("generate", tx(help), args, nullptr, out, err, option)) return *stop;
    // Gives a seed of at most nine digits, easy to copy from the message: a count ending in
    // 123456789 yields just those digits. Writing it into opt.seed makes the default name and the
    // messages agree with the puzzle.
    if (!seeded)
        opt.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000u;
    const solver::GenerateResult g = solver::generate(opt);
    // Nothing has been written at this point, and exitResult sets a search without a result apart
    // from a wrong call or a failed write.
    if (!g.ok) {
        err << "brokkel generate: " << texts::translate(g.reason) << " (seed " << opt.seed << ")\n";
        return exitResult;
    }
    // For 9 columns, 9 rows and seed 42 this gives "brox_9x9_42". With --text and no -o the name
    // stays empty on purpose, which the next line turns into standard output.
    if (!text && output.empty())
        output = "brox_" + std::to_string(opt.cols) + "x" + std::to_string(opt.rows) + "_" + std::to_string(opt.seed);
    // For text `written` is the target itself. For a puzzle file it is replaced by the name
    // writePuzzleFile settles on, so -o doos is reported as "brox_doos".
    std::string error, written = output.empty() ? "-" : output;
    const bool ok = text ? writeTextFile(solver::writeText(g.puzzle), written, out, error)
                         : writePuzzleFile(g.puzzle, output, written, error);
    // The seed goes with a failure too, so that the same puzzle can be made
    // again where it can be written.
    if (!ok) {
        err << "brokkel generate: " << error << " (seed " << opt.seed << ")\n";
        return exitError;
    }
    // Reached only for text, because writePuzzleFile refuses "-". The seed goes to `err` so that
    // `out` holds nothing but the puzzle and can be redirected to a file.
    if (written == "-") {
        err << "seed " << opt.seed << '\n';
        return exitOk;
    }
    out << written << " (seed " << opt.seed << ")\n";
    return exitOk;
}

}  // namespace cli
