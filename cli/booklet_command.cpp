// `brokkel boekje`: a booklet of puzzles to print, as a PDF document, of new
// puzzles or of the puzzles of files; no display needed.
#include <QGuiApplication>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <ostream>

#include "booklet/booklet.h"
#include "booklet/layout.h"
#include "booklet/paint.h"
#include "cli.h"
#include "game_unit/game_unit.h"
#include "io_unit/io_unit.h"
#include "options.h"
#include "translations/share_with_qt.h"

namespace cli {

namespace {

// QT_TRANSLATE_NOOP only marks the literal for translation; the text is looked up where tx(help)
// is called, so it follows the language of the run. The bytes \xC2\xB7 are the UTF-8 form of a
// middle dot, and the blank after them ends the hex escape, which would otherwise swallow a
// following hex digit. The ranges are written out here while the option code takes most of its
// bounds from constants, so a changed constant needs a changed text too.
const char* const help = QT_TRANSLATE_NOOP(
    "brokkel",
    "gebruik: brokkel boekje [--aantal N] [--niveau NIVEAU] [--breedte B]\n"
    "                        [--hoogte H] [--grootste-groep G] [--seed S]\n"
    "                        [--per-pagina P] [--titel TITEL] [PUZZEL...] UIT.pdf\n"
    "\n"
    "Maakt een boekje om op papier te puzzelen: een PDF-bestand op A4 met de\n"
    "puzzels groot en leeg, elk met zijn nummer en niveau (\"3 \xC2\xB7 gemiddeld\"), de\n"
    "titel en een regel met de spelregels boven de eerste pagina, achterin de\n"
    "oplossingen, kleiner en 12 op een pagina, de gegeven cijfers vet, en elke\n"
    "pagina genummerd. Er is geen scherm voor nodig.\n"
    "\n"
    "Zonder PUZZEL maakt het nieuwe puzzels met precies een oplossing, zoals\n"
    "brokkel generate. Dezelfde opties en seed geven hetzelfde boekje.\n"
    "\n"
    "  --aantal N              hoeveel puzzels, 1..100 (standaard 10)\n"
    "  --niveau NIVEAU         makkelijk, gemiddeld (standaard), moeilijk of\n"
    "                          \"zeer moeilijk\"; of een reeks van laag naar hoog\n"
    "                          met - of .. tussen twee niveaus:\n"
    "                          makkelijk-moeilijk, \"gemiddeld..zeer moeilijk\"\n"
    "                          (aanhalingstekens om een naam met een spatie); de\n"
    "                          puzzels lopen dan op, elk niveau een gelijk deel\n"
    "                          (de niveaus mogen ook in het Engels: easy, medium,\n"
    "                          hard, \"very hard\")\n"
    "  --breedte B, --hoogte H elk 4..15 (standaard 9 x 9)\n"
    "  --grootste-groep G      de grootste groep, 5..9 velden (standaard 5)\n"
    "  --seed S                de seed (standaard: van de klok; wordt getoond)\n"
    "  --per-pagina P          1, 2, 4 of 6 puzzels op een pagina (standaard 4)\n"
    "  --titel TITEL           de titel boven de eerste pagina (standaard geen)\n"
    "\n"
    "Met PUZZELs (tekstvorm, puzzelbestanden van het venster of links van de\n"
    "webspeler, met groepen van 1..9 velden) komen die puzzels in het boekje,\n"
    "in hun volgorde, met het niveau van de hintknop; dan gelden alleen\n"
    "--per-pagina en --titel. Een puzzel zonder precies een oplossing wordt\n"
    "geweigerd.\n"
    "\n"
    "Het laatste argument is het PDF-bestand; zijn naam eindigt op .pdf. Het\n"
    "wordt in zijn geheel geschreven of blijft zoals het was; een map, pipe,\n"
    "apparaat of socket wordt geweigerd.\n"
    "\n"
    "Afsluitstatus: 0 geschreven; 1 de puzzels konden niet gemaakt worden (een\n"
    "niveau dat op dit formaat niet te vinden is); 2 een fout in de aanroep, in\n"
    "een puzzel of bij het schrijven.\n");

// A name that ends in ".pdf", in any case; it keeps a forgotten output
// name from overwriting the last puzzle file.
bool pdfName(const std::string& path) {
    // A bare ".pdf" is refused as well, as it has no name before the ending. The test also guards
    // the subtraction below: size() is unsigned, so for a three-character name size() - 4 would
    // wrap to a huge position and substr would throw.
    if (path.size() <= 4) return false;
    std::string end = path.substr(path.size() - 4);
    // The unsigned char matters for names with bytes above 127, such as UTF-8 letters: tolower is
    // undefined for a negative value other than EOF. "Boek.PDF" gives ".pdf" here and is accepted.
    std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
    return end == ".pdf";
}

// The puzzles of the files, each read and named by its file; false after
// every unreadable one has been reported.
bool readPuzzles(const std::vector<std::string>& files, std::vector<booklet::NamedPuzzle>& puzzles, std::ostream& err) {
    // A failure is remembered rather than returned at once, so one run reports the unreadable
    // files together. After a false result `puzzles` holds just the readable ones, and
    // bookletCommand then stops without using them.
    bool ok = true;
    for (const std::string& f : files) {
        booklet::NamedPuzzle named{f, {}};
        std::string error;
        if (!readPuzzle(f, named.puzzle, error)) {
            err << "brokkel boekje: " << error << '\n';
            ok = false;
            continue;
        }
        // Appending in the order of `files` is what keeps the puzzles in the order of the call.
        puzzles.push_back(std::move(named));
    }
    return ok;
}

// Qt's message handler before dropMissingRuntimeDir was installed.
QtMessageHandler qtHandler = nullptr;

// The offscreen platform asks for the session's runtime folder, which a
// terminal without a desktop session lacks; Qt then warns on standard error
// that it uses one of its own. Only that warning is dropped: it concerns
// nothing the booklet does.
void dropMissingRuntimeDir(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The type and the start of the text must both match, so other warnings, and the same words at
    // another severity, still reach the previous handler.
    if (type == QtWarningMsg && text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    if (qtHandler != nullptr) qtHandler(type, context, text);
}

// The bytes of the booklet's PDF. Painting needs a QGuiApplication; without
// one, one runs on the offscreen platform for as long as this takes, so
// that no display is needed whatever QT_QPA_PLATFORM says.
QByteArray pdfOf(const booklet::Booklet& b) {
    // The filter goes in before the application object is made, because the warning comes up while
    // the platform starts. The handler it replaces is kept so that other messages can be passed on
    // to it.
    qtHandler = qInstallMessageHandler(dropMissingRuntimeDir);
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so these
    // locals are declared before `app` and are destroyed after it. The names are arrays because
    // argv needs writable char pointers; argc counts the three names, not the closing nullptr.
    int argc = 3;
    char name[] = "brokkel", platform[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {name, platform, offscreen, nullptr};
    std::unique_ptr<QGuiApplication> app;
    // An application that already exists is used as it is. `app` then stays empty, so leaving this
    // function does not destroy an object that belongs to the caller.
    if (QGuiApplication::instance() == nullptr) app = std::make_unique<QGuiApplication>(argc, argv);
    texts::shareWithQt();
    // The returned bytes are complete before the locals are destroyed, so painting still has its
    // application and the result outlives it.
    return booklet::bookletPdf(b);
}

}  // namespace

// Works from cheap checks to costly steps: options, output name, options that clash with given
// puzzles, and output equal to an input come before a puzzle is read or made. The document is
// drawn in memory and written last, so an earlier failure leaves the output file untouched.
// Failing to make new puzzles gives exitResult; the other failures handled here give exitError.
int bookletCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    booklet::BookletOptions opt;
    bool seeded = false, generating = false;
    std::vector<std::string> files;
    // Handles one option for readArguments. `i` is shared with that caller: on taking a value it
    // is left on the value, so for {"--aantal", "20", "uit.pdf"} it goes from 0 to 1 and reading
    // continues at "uit.pdf". The results are stored in `opt` and the two flags through the
    // captured references.
    const auto option = [&](const std::vector<std::string>& all, std::size_t& i) {
        // The reference is bound to the element, not to the index, so `a` still names the option
        // after `i` has moved on to its value.
        const std::string& a = all[i];
        static const char* const known[] = {"--aantal", "--breedte",    "--hoogte", "--grootste-groep", "--seed",
                                            "--niveau", "--per-pagina", "--titel"};
        // Unknown names leave before a value is consumed and before `generating` can change;
        // otherwise an unrecognised option would swallow the argument after it.
        if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return a == k; }))
            return OptionRead::unknown;
        // Prints what the option wants and yields the refused status, so a branch can report and
        // leave in one return.
        const auto refuse = [&](const std::string& what) {
            err << "brokkel boekje: " << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "%1 vraagt %2")), {a, what}) << '\n';
            return OptionRead::refused;
        };
        const auto range = [](long long low, long long high) {
            return texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "een getal %1..%2")),
                               {std::to_string(low), std::to_string(high)});
        };
        // A missing value becomes an empty string, which spares the branches a separate test. For
        // --titel an empty value is accepted and means no title. The next argument is taken
        // whatever it looks like, so a title may begin with dashes.
        const std::string v = i + 1 < all.size() ? all[++i] : "";
        // Once set this stays set, whatever options follow. --per-pagina and --titel are left out
        // because they also apply to given puzzles; the flag is used after parsing, when it is
        // known whether there are puzzle files.
        generating = generating || (a != "--per-pagina" && a != "--titel");
        if (a == "--aantal") {
            if (!parseNumber(v, booklet::minCount, booklet::maxCount, opt.count))
                return refuse(range(booklet::minCount, booklet::maxCount));
        } else if (a == "--breedte" || a == "--hoogte") {
            // The braces turn both bounds into int, the form parseNumber gets for the other
            // numeric options, and would not compile for a constant that int cannot hold.
            if (!parseNumber(v, int{game_unit::minSide}, int{game_unit::maxSide},
                             a == "--breedte" ? opt.width : opt.height))
                return refuse(range(game_unit::minSide, game_unit::maxSide));
        } else if (a == "--grootste-groep") {
            if (!parseNumber(v, game_unit::smallGroups, game_unit::largeGroups, opt.largestGroup))
                return refuse(range(game_unit::smallGroups, game_unit::largeGroups));
        } else if (a == "--seed") {
            // The type is spelled out because the literal 0 is an int and UINT64_MAX is not, so
            // the bounds alone do not agree on one type.
            if (!parseNumber<std::uint64_t>(v, 0, UINT64_MAX, opt.seed))
                return refuse(texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "een geheel getal 0..%1")),
                                          {std::to_string(UINT64_MAX)}));
            // A separate flag is needed because 0 is a valid seed: --seed 0 must be kept and not
            // be replaced by the clock.
            seeded = true;
        } else if (a == "--niveau") {
            // Inside this branch `range` is the pair of levels and hides the lambda of that name.
            const auto range = booklet::levelRangeByName(v);
            if (!range)
                return refuse(tx(QT_TRANSLATE_NOOP("brokkel", "makkelijk, gemiddeld, moeilijk of \"zeer moeilijk\" (of easy, "
                                                              "medium, hard, \"very hard\"), of een reeks van laag naar "
                                                              "hoog als makkelijk-moeilijk")));
            // Both ends are replaced together, so a repeated --niveau leaves nothing of an earlier
            // range behind.
            opt.lowest = range->first;
            opt.highest = range->second;
        } else if (a == "--per-pagina") {
            // The order matters: parseNumber fills opt.perPage, which validPerPage then judges. A
            // 3 passes the first test, being within 1..6, and is left to the second.
            if (!parseNumber(v, 1, 6, opt.perPage) || !booklet::validPerPage(opt.perPage))
                return refuse(tx(QT_TRANSLATE_NOOP("brokkel", "1, 2, 4 of 6")));
        } else {
            opt.title = QString::fromStdString(v);
        }
        return OptionRead::taken;
    };
    // A value here means the run ends now with that exit status; without one, `files` holds the
    // arguments that are not options, the output name still among them.
    if (const auto stop = readArguments("boekje", tx(help), args, &files, out, err, option)) return *stop;
    // The empty test comes first because back() on an empty vector is undefined.
    if (files.empty() || !pdfName(files.back())) {
        err << "brokkel boekje: " << tx(QT_TRANSLATE_NOOP("brokkel", "het laatste argument is het PDF-bestand; zijn naam eindigt op .pdf")) << '\n' << tx(help);
        return exitError;
    }
    // A copy, since pop_back destroys the element. From here on `files` holds puzzles alone, and
    // its being empty is what selects new puzzles: "a.txt b.txt uit.pdf" leaves two files,
    // "uit.pdf" leaves none.
    const std::string output = files.back();
    files.pop_back();
    // These options would have no effect on given puzzles, so the combination is refused rather
    // than silently ignored.
    if (!files.empty() && generating) {
        err << "brokkel boekje: "
            << tx(QT_TRANSLATE_NOOP("brokkel",
                                    "--aantal, --niveau, --breedte, --hoogte, --grootste-groep en --seed horen bij "
                                    "nieuwe puzzels, niet bij PUZZELs"))
            << '\n';
        return exitError;
    }
    // Compared as files and not as names, so a link to an input is caught too. An output that does
    // not exist yet matches nothing.
    for (const std::string& f : files)
        if (sameFile(f, output)) {
            err << "brokkel boekje: " << sameFileRefusal(output, f) << '\n';
            return exitError;
        }

    booklet::MadeBooklet made;
    if (!files.empty()) {
        std::vector<booklet::NamedPuzzle> puzzles;
        if (!readPuzzles(files, puzzles, err)) return exitError;
        made = booklet::bookletFromPuzzles(puzzles, opt.title, opt.perPage);
        if (!made.ok) {
            err << "brokkel boekje: " << texts::translate(made.reason) << '\n';
            return exitError;
        }
    } else {
        // The remainder keeps the seed within 0..999999999, short enough to retype: a clock count
        // of 1700000000123456789 gives 123456789. It is stored in opt.seed so that the messages
        // below name the seed that was really used.
        if (!seeded)
            opt.seed =
                static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000000u;
        // Progress goes to `err`, which keeps `out` for the single result line at the end.
        made = booklet::makeBooklet(
            opt, nullptr, [&](int done, int count) {
                err << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "puzzel %1 van %2 gemaakt")),
                                   {std::to_string(done), std::to_string(count)})
                    << '\n';
            });
        if (!made.ok) {
            err << "brokkel boekje: " << texts::translate(made.reason) << " (seed " << opt.seed << ")\n";
            return exitResult;
        }
    }
    // `files` is unchanged since the choice above, so it still tells which branch ran. With given
    // puzzles no seed played a part, and the note stays empty. It is added to later failures too,
    // so that a booklet that was made but not written can be made again.
    const std::string seedNote = files.empty() ? " (seed " + std::to_string(opt.seed) + ")" : "";
    const QByteArray pdf = pdfOf(made.booklet);
    if (pdf.isEmpty()) {
        err << "brokkel boekje: " << tx(QT_TRANSLATE_NOOP("brokkel", "het boekje kon niet getekend worden"))
            << seedNote << '\n';
        return exitError;
    }
    // Passes the bytes of `pdf` without copying them, so `pdf` must stay alive and unchanged
    // during the call. The cast is there because QByteArray stores char and the writer takes
    // uint8_t.
    const io_unit::TWriteResult written = io_unit::writeWholeWithReason(
        output, {reinterpret_cast<const std::uint8_t*>(pdf.constData()), static_cast<std::size_t>(pdf.size())});
    if (written.status != io_unit::saveOk) {
        err << "brokkel boekje: " << output << ": " << writeFailure(written.error) << seedNote
            << '\n';
        return exitError;
    }
    // Counted from the finished booklet rather than from opt.count, which says nothing about
    // puzzles read from files.
    const int puzzles = static_cast<int>(made.booklet.puzzles.size());
    const std::string puzzleCount = counted(puzzles, QT_TRANSLATE_NOOP("brokkel", "puzzel"),
                                            QT_TRANSLATE_NOOP("brokkel", "puzzels"));
    const std::string pageCount =
        counted(booklet::pageCount(puzzles, opt.perPage), QT_TRANSLATE_NOOP("brokkel", "pagina"),
                QT_TRANSLATE_NOOP("brokkel", "pagina's"));
    out << texts::fill(tx(QT_TRANSLATE_NOOP("brokkel", "%1: %2 op %3")), {output, puzzleCount, pageCount}) << seedNote
        << '\n';
    return exitOk;
}

}  // namespace cli
