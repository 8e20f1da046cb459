// The naming rule: the last path component decides, exact case.
#include "support.h"

#include <cerrno>

namespace io_test {
namespace {

using namespace io_unit;

// The bare prefix "brox_" already counts as a current name, while a prefix on a folder does not.
// "folder/" ends in an empty component and so has no kind.
TEST(Names, kindIsToldByTheLastComponentOnly) {
    const struct {
        const char* path;
        TFileKind kind;
    } cases[] = {
        {"brox_puzzle", TFileKind::current},
        {"/some/folder/brox_9x9.dat", TFileKind::current},
        {"brok_old", TFileKind::older},
        {"brox_", TFileKind::current},
        {"brox_folder/puzzle", TFileKind::none},
        {"BROX_puzzle", TFileKind::none},
        {"Brok_puzzle", TFileKind::none},
        {"brox", TFileKind::none},
        {"brox-puzzle", TFileKind::none},
        {"x_brox_puzzle", TFileKind::none},
        {"folder/", TFileKind::none},
        {"", TFileKind::none},
    };
    for (const auto& c : cases) EXPECT_EQ(kindOfName(c.path), c.kind) << c.path;
}

// Only an exact "brox_" at the start of the last component prevents a second prefix. An older name
// therefore gets both, "brox_brok_puzzle", and a folder such as "brox_u" neither counts as
// prefixed nor changes.
TEST(Names, savePrefixGoesInFrontOfTheLastComponent) {
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {
        {"/home/u/puzzle", "/home/u/brox_puzzle"},
        {"/home/u/brox_puzzle", "/home/u/brox_puzzle"},
        {"/home/u/brok_puzzle", "/home/u/brox_brok_puzzle"},
        {"/home/u/Brox_puzzle", "/home/u/brox_Brox_puzzle"},
        {"/home/brox_u/puzzle.dat", "/home/brox_u/brox_puzzle.dat"},
        {"puzzle", "brox_puzzle"},
    };
    for (const auto& c : cases) EXPECT_EQ(withSavePrefix(c.chosen), fs::path(c.written)) << c.chosen;
}

// The texts are compared letter by letter, so a change of wording must be made here too. A
// successful open has an empty text.
TEST(Messages, everyStatusHasItsDutchText) {
    EXPECT_EQ(saveMessage(saveOk), "puzzle opgeslagen");
    EXPECT_EQ(saveMessage(saveCancelled), "puzzel niet opgeslagen");
    EXPECT_EQ(saveMessage(saveWriteError), "schrijffout");
    EXPECT_EQ(openMessage(openOk), "");
    EXPECT_EQ(openMessage(openNotFound), "file niet gevonden");
    EXPECT_EQ(openMessage(openBadName), "foute filename");
    EXPECT_EQ(openMessage(openReadError), "leesfout");
    EXPECT_EQ(openMessage(openBadId), "foute file ID");
    EXPECT_EQ(openMessage(openDamaged), "beschadigde file");
}

// Several error numbers share one text: a full disk and an exceeded quota both read as "schijf
// vol". writeNotAFile is the writer's own code, passed through the same error field as the
// system's numbers.
TEST(Messages, writeFailuresNameTheirReason) {
    const struct {
        int error;
        const char* words;
    } cases[] = {
        {ENOSPC, "schijf vol"},
        {EDQUOT, "schijf vol"},
        {EROFS, "alleen-lezen"},
        {EACCES, "geen toegang"},
        {EPERM, "geen toegang"},
        {writeNotAFile, "geen gewoon bestand"},
        {EIO, "fout van het bestandssysteem"},
    };
    for (const auto& c : cases) EXPECT_EQ(writeFailureWords(c.error), c.words) << c.error;
}

}  // namespace
}  // namespace io_test
