// `brokkel scan` end to end: pictures written as files, the command run as
// from the command line, its text, messages and status.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>

#include "cli.h"
#include "encoded_pictures.h"
#include "picture_maker.h"
#include "reading_check.h"
#include "support/technique_puzzles.h"
#include "test_puzzles.h"
#include "text_format.h"

namespace picture_test {

namespace {

struct ScanRun {
    int status = -1;
    std::string out;
    std::string err;
    std::string terminal;  // what reached the process's own standard error
};

// The command's streams, and whatever a library printed straight to the
// process's standard error meanwhile, which the command cannot catch.
ScanRun scan(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    std::vector<std::string> all{"scan"};
    all.insert(all.end(), args.begin(), args.end());
    ScanRun r;
    QTemporaryFile terminal;
    EXPECT_TRUE(terminal.open());
    std::fflush(stderr);
    const int kept = ::dup(STDERR_FILENO);
    ::dup2(terminal.handle(), STDERR_FILENO);
    r.status = cli::run(all, out, err);
    std::fflush(stderr);
    ::dup2(kept, STDERR_FILENO);
    ::close(kept);
    terminal.seek(0);
    r.terminal = terminal.readAll().toStdString();
    r.out = out.str();
    r.err = err.str();
    return r;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 80);
    return bytes;
}

class ScanCommand : public ::testing::Test {
protected:
    std::string write(const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }
    std::string picture(const char* name, const solver::Puzzle& p, const char* format = "PNG", PictureStyle s = {}) {
        return write(name, encoded(paintPuzzle(p, s), format));
    }
    QTemporaryDir folder;
};

solver::Puzzle unique() { return solver::readText(test_support::contradictionPuzzle).puzzle; }

// The puzzle the text form on `text` holds, groups renumbered.
solver::Puzzle readBack(const std::string& text) {
    solver::Puzzle p = solver::readText(text).puzzle;
    p.regions = renumbered(p.regions);
    return p;
}

// A given that clashes with one before it is left out, as the window
// leaves it out, and the rest is solved.
TEST_F(ScanCommand, writesTheTextFormAndSaysWhetherTheSolutionIsUnique) {
    solver::Puzzle several = unique();
    std::fill(several.givens.begin(), several.givens.end(), 0);
    solver::Puzzle clash = unique();
    clash.givens[1] = 1;  // beside the 1 in the same group
    const struct {
        const char* name;
        solver::Puzzle puzzle;
        int status;
        const char* says;
        std::vector<std::uint8_t> written;
    } cases[] = {
        {"een.jpg", unique(), cli::exitOk, "", unique().givens},
        {"meer.png", several, cli::exitResult, "meer dan een oplossing", several.givens},
        {"botst.png", clash, cli::exitOk, "het cijfer 1 in rij 1 kolom 2 botst met een cijfer ervoor: weggelaten",
         unique().givens},
    };
    for (const auto& c : cases) {
        const ScanRun r = scan({picture(c.name, c.puzzle, QString(c.name).endsWith(".jpg") ? "JPG" : "PNG")});
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
        const solver::Puzzle read = readBack(r.out);
        EXPECT_EQ(read.givens, c.written) << c.name;
        EXPECT_EQ(read.regions, renumbered(c.puzzle.regions)) << c.name;
    }
}

TEST_F(ScanCommand, writesToTheFileUitOrToStandardOutputForDash) {
    const std::string in = picture("p.png", unique());
    const std::string target = folder.filePath("uit.txt").toStdString();
    const ScanRun toFile = scan({in, target});
    EXPECT_EQ(toFile.status, cli::exitOk) << toFile.err;
    EXPECT_EQ(toFile.out, "ingelezen naar " + target + "\n");
    QFile written(QString::fromStdString(target));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const ScanRun toDash = scan({in, "-"});
    EXPECT_EQ(toDash.out, written.readAll().toStdString());
    EXPECT_EQ(readBack(toDash.out).givens, unique().givens);
}

// The window leaves such a given out by the same rule.
TEST_F(ScanCommand, digitLargerThanItsGroupIsNamedAndLeftOut) {
    const solver::Puzzle p = fixturePuzzles()[2].puzzle;
    const ScanRun r = scan({picture("groot.png", p)});
    EXPECT_NE(r.err.find("is groter dan zijn groep"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(": weggelaten"), std::string::npos) << r.err;
    const solver::Puzzle written = readBack(r.out);
    std::vector<int> size(std::size_t(p.cellCount()), 0);
    for (const int g : p.regions) ++size[std::size_t(g)];
    for (int c = 0; c < p.cellCount(); ++c)
        EXPECT_LE(written.givens[std::size_t(c)], size[std::size_t(p.regions[std::size_t(c)])]) << c;
}

QImage blankPage() {
    QImage blank(400, 300, QImage::Format_Grayscale8);
    blank.fill(255);
    return blank;
}

// A drawing that shows the picture `href` names, as Qt's SVG reader
// would fetch it.
QByteArray drawingOf(const std::string& href) {
    return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                      "width=\"800\" height=\"800\"><image xlink:href=\"") +
           QByteArray::fromStdString(href) + "\" width=\"800\" height=\"800\"/></svg>";
}

// Only PNG, JPEG, BMP and GIF are read, told by their bytes: a drawing
// named as a PNG, one that shows a puzzle's picture, a kind Qt also reads.
// Pictures too large, cut off before their pixels or before anything
// could be decoded are refused before or while decoding.
TEST_F(ScanCommand, unreadablePicturesGiveAMessageAndStatusTwo) {
    const QByteArray jpeg = encoded(paintPuzzle(unique(), {}), "JPG");
    const QByteArray blankPng = encoded(blankPage(), "PNG");
    const std::string pipe = folder.filePath("pijp").toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string puzzle = picture("puzzel.png", unique());
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {write("leeg.png", {}), "is leeg"},
        {write("tekst.jpg", "4 4\n1 0 0 0\n"), "geen afbeelding"},
        {write("tekening.png", drawingOf(pipe)), "geen afbeelding"},
        {write("tekening.svg", drawingOf(puzzle)), "geen afbeelding"},
        {write("grijs.png", QByteArray("P5\n40 40\n255\n") + QByteArray(1600, '\x80')), "geen afbeelding"},
        {write("afgebroken.jpg", jpeg.left(jpeg.size() / 3)), "Geen puzzelrooster"},
        {write("kop.jpg", jpeg.left(200)), "beschadigd of onvolledig"},
        {write("wit.png", blankPng), "Geen puzzelrooster"},
        {write("kop.png", blankPng.left(40)), "beschadigd of onvolledig"},
        {write("afgebroken.png", blankPng.left(blankPng.size() / 2)), "beschadigd of onvolledig"},
        {write("reus.png", pngHeaderOnly(30000)), "te groot"},
        {write("reus.gif", gifHeaderOnly(8000)), "te groot"},
        {write("reus.bmp", bmpHeaderOnly(8000)), "te groot"},
        {folder.path().toStdString(), "is een map"},
        {folder.filePath("ontbreekt.png").toStdString(), "kan het bestand niet openen"},
        {pipe, "is geen gewoon bestand"},
    };
    for (const auto& c : cases) {
        const ScanRun r = scan({c.path});
        EXPECT_EQ(r.status, cli::exitError) << c.path << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.path;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.path << ": " << r.err;
        EXPECT_NE(r.err.find(c.path), std::string::npos) << r.err;
        // The decoder's own warnings never reach the terminal.
        std::istringstream lines(r.err);
        for (std::string line; std::getline(lines, line);) EXPECT_EQ(line.rfind("brokkel scan: ", 0), 0u) << line;
        EXPECT_EQ(r.terminal, "") << c.path;
    }
}

// A picture cut off halfway is named damaged in every kind, and what could
// be decoded is read.
TEST_F(ScanCommand, cutOffPicturesAreNamedDamaged) {
    const QImage page = paintPuzzle(unique(), {});
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"half.png", encoded(page, "PNG")},
        {"half.jpg", encoded(page, "JPG")},
        {"half.bmp", encoded(page, "BMP")},
        {"half.gif", gifOf(page)},
    };
    for (const auto& c : cases) {
        const ScanRun whole = scan({write(c.name, c.bytes)});
        EXPECT_EQ(whole.status, cli::exitOk) << c.name << ": " << whole.err;
        const ScanRun r = scan({write(c.name, c.bytes.left(c.bytes.size() / 2))});
        EXPECT_NE(r.err.find("beschadigd of onvolledig"), std::string::npos) << c.name << ": " << r.err;
        EXPECT_EQ(r.terminal, "") << c.name;
    }
}

// With English chosen the loader's, the reader's and the command's own
// lines come in English; the file name stays as given, placeholder and all.
TEST_F(ScanCommand, englishMessagesKeepTheFileName) {
    const std::string text = write("100%1.jpg", "4 4\n1 0 0 0\n");
    EXPECT_EQ(scan({"--lang", "en", text}).err,
              "brokkel scan: " + text + ": is not a picture that can be read (PNG, JPEG, BMP or GIF)\n");
    const std::string white = write("wit.png", encoded(blankPage(), "PNG"));
    EXPECT_EQ(scan({"--lang", "en", white}).err,
              "brokkel scan: " + white +
                  ": No puzzle grid found in the picture: no grid of 4 to 15 cells each way can be seen.\n");
    const ScanRun oversized = scan({"--lang", "en", picture("groot.png", fixturePuzzles()[2].puzzle)});
    EXPECT_NE(oversized.err.find(" is larger than its group ("), std::string::npos) << oversized.err;
    EXPECT_EQ(oversized.err.find("groep"), std::string::npos) << oversized.err;
}

// Beyond 4000 pixels a side a picture is scaled down, also beyond the
// size Qt would hold whole.
TEST_F(ScanCommand, largePicturesAreScaledDownWithANoteAndRead) {
    const struct {
        QSize page;
        const char* note;
    } cases[] = {
        {{4800, 2400}, "verkleind van 4800 x 2400 naar 4000 x 2000"},
        {{6000, 6000}, "verkleind van 6000 x 6000 naar 4000 x 4000"},
    };
    for (const auto& c : cases) {
        PictureStyle s;
        s.page = c.page;
        const ScanRun r = scan({picture("groot.png", unique(), "PNG", s)});
        EXPECT_EQ(r.status, cli::exitOk) << r.err;
        EXPECT_NE(r.err.find(c.note), std::string::npos) << r.err;
        EXPECT_EQ(readBack(r.out).givens, unique().givens);
    }
}

// Photos of 4000 x 3000 in colour, lines a few pixels wide as a camera
// sees print, which the decoder reads at half size in grey, read exactly
// and need no note.
TEST_F(ScanCommand, colourPhotosReadExactlyAtTheDecodersScale) {
    for (const solver::Puzzle& p : {unique(), fixturePuzzles()[0].puzzle}) {
        PictureStyle s;
        s.page = QSize(4000, 3000);
        s.thin = 3;
        const ScanRun r = scan({write("foto.jpg", encoded(inColour(paintPuzzle(p, s)), "JPG"))});
        EXPECT_EQ(r.err.find("afbeelding"), std::string::npos) << r.err;
        const solver::Puzzle read = readBack(r.out);
        EXPECT_EQ(read.givens, p.givens);
        EXPECT_EQ(read.regions, renumbered(p.regions));
    }
}

TEST_F(ScanCommand, helpInDutchAndWrongCallsRefused) {
    const ScanRun help = scan({"--help"});
    EXPECT_EQ(help.status, cli::exitOk);
    EXPECT_NE(help.out.find("gebruik: brokkel scan AFBEELDING [UIT]"), std::string::npos);
    EXPECT_NE(help.out.find("Afsluitstatus: 0"), std::string::npos);
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"a", "b", "c"}}) {
        const ScanRun r = scan(args);
        EXPECT_EQ(r.status, cli::exitError);
        EXPECT_NE(r.err.find("gebruik: brokkel scan"), std::string::npos);
    }
}

// Groups shown by their tint alone, all lines thin: the PNG keeps the
// colour, and the command reads the walls from it.
TEST_F(ScanCommand, groupsShownByColourAloneAreReadFromAColourPng) {
    PictureStyle s;
    s.fillsOnly = true;
    const solver::Puzzle p = unique();
    const ScanRun r = scan({write("kleur.png", encoded(paintPicture(p, s).colour, "PNG"))});
    EXPECT_EQ(r.status, cli::exitOk) << r.err;
    const solver::Puzzle read = readBack(r.out);
    EXPECT_EQ(read.regions, renumbered(p.regions));
    EXPECT_EQ(read.givens, p.givens);
}

}  // namespace

}  // namespace picture_test
