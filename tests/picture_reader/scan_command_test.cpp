// `brokkel scan` end to end: pictures written as files, the command run as
// from the command line, its text, messages and status.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sstream>

#include "cli.h"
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
};

ScanRun scan(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    std::vector<std::string> all{"scan"};
    all.insert(all.end(), args.begin(), args.end());
    ScanRun r;
    r.status = cli::run(all, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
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
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        paintPuzzle(p, s).save(&buffer, format, 80);
        return write(name, bytes);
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

TEST_F(ScanCommand, writesTheTextFormAndSaysWhetherTheSolutionIsUnique) {
    solver::Puzzle several = unique();
    std::fill(several.givens.begin(), several.givens.end(), 0);
    solver::Puzzle none = unique();
    none.givens[1] = 1;  // beside the 1 in the same group
    const struct {
        const char* name;
        solver::Puzzle puzzle;
        int status;
        const char* says;
    } cases[] = {
        {"een.jpg", unique(), cli::exitOk, ""},
        {"meer.png", several, cli::exitResult, "meer dan een oplossing"},
        {"geen.png", none, cli::exitResult, "geen oplossing"},
    };
    for (const auto& c : cases) {
        const ScanRun r = scan({picture(c.name, c.puzzle, QString(c.name).endsWith(".jpg") ? "JPG" : "PNG")});
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << c.name << ": " << r.err;
        const solver::Puzzle read = readBack(r.out);
        EXPECT_EQ(read.givens, c.puzzle.givens) << c.name;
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

TEST_F(ScanCommand, digitLargerThanItsGroupIsNamed) {
    const solver::Puzzle p = fixturePuzzles()[2].puzzle;
    const ScanRun r = scan({picture("groot.png", p)});
    EXPECT_EQ(r.status, cli::exitResult);
    EXPECT_NE(r.err.find("is groter dan zijn groep"), std::string::npos) << r.err;
}

// A PNG that says it is `side` x `side` pixels and holds no pixels.
QByteArray pngHeaderOnly(quint32 side) {
    const auto crc = [](const QByteArray& data) {
        quint32 c = 0xffffffffu;
        for (const char byte : data) {
            c ^= static_cast<quint8>(byte);
            for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    const auto big = [](quint32 v) {
        const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    QByteArray ihdr = "IHDR" + big(side) + big(side) + QByteArray("\x08\x00\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png += big(13) + ihdr + big(crc(ihdr));
    png += big(0) + QByteArray("IDAT") + big(crc("IDAT"));
    png += big(0) + QByteArray("IEND") + big(crc("IEND"));
    return png;
}

TEST_F(ScanCommand, unreadablePicturesGiveAMessageAndStatusTwo) {
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        paintPuzzle(unique(), {}).save(&buffer, "JPG", 80);
    }
    QImage blank(400, 300, QImage::Format_Grayscale8);
    blank.fill(255);
    QByteArray blankPng;
    {
        QBuffer buffer(&blankPng);
        buffer.open(QIODevice::WriteOnly);
        blank.save(&buffer, "PNG");
    }
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {write("leeg.png", {}), "is leeg"},
        {write("tekst.jpg", "4 4\n1 0 0 0\n"), "geen afbeelding"},
        {write("afgebroken.jpg", jpeg.left(jpeg.size() / 3)), "Geen puzzelrooster"},
        {write("kop.jpg", jpeg.left(200)), "beschadigd of onvolledig"},
        {write("wit.png", blankPng), "Geen puzzelrooster"},
        {write("kop.png", blankPng.left(40)), "beschadigd of onvolledig"},
        {write("reus.png", pngHeaderOnly(30000)), "te groot"},
        {folder.path().toStdString(), "is een map"},
        {folder.filePath("ontbreekt.png").toStdString(), "kan het bestand niet openen"},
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
    }
}

// With English chosen the loader's, the reader's and the command's own
// lines come in English; the file name stays as given, placeholder and all.
TEST_F(ScanCommand, englishMessagesKeepTheFileName) {
    const std::string text = write("100%1.jpg", "4 4\n1 0 0 0\n");
    EXPECT_EQ(scan({"--lang", "en", text}).err,
              "brokkel scan: " + text + ": is not a picture that can be read (PNG, JPEG, BMP or GIF)\n");
    QImage blank(400, 300, QImage::Format_Grayscale8);
    blank.fill(255);
    QByteArray blankPng;
    {
        QBuffer buffer(&blankPng);
        buffer.open(QIODevice::WriteOnly);
        blank.save(&buffer, "PNG");
    }
    const std::string white = write("wit.png", blankPng);
    EXPECT_EQ(scan({"--lang", "en", white}).err,
              "brokkel scan: " + white +
                  ": No puzzle grid found in the picture: no grid of 4 to 15 cells each way can be seen.\n");
    const ScanRun oversized = scan({"--lang", "en", picture("groot.png", fixturePuzzles()[2].puzzle)});
    EXPECT_NE(oversized.err.find(" is larger than its group ("), std::string::npos) << oversized.err;
    EXPECT_EQ(oversized.err.find("groep"), std::string::npos) << oversized.err;
}

TEST_F(ScanCommand, largePictureIsScaledDownWithANoteAndRead) {
    PictureStyle s;
    s.page = QSize(4800, 2400);
    const ScanRun r = scan({picture("groot.png", unique(), "PNG", s)});
    EXPECT_EQ(r.status, cli::exitOk) << r.err;
    EXPECT_NE(r.err.find("verkleind van 4800 x 2400 naar 4000 x 2000"), std::string::npos) << r.err;
    EXPECT_EQ(readBack(r.out).givens, unique().givens);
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

}  // namespace

}  // namespace picture_test
