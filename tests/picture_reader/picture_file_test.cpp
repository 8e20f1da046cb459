// The picture loader on its own: what it refuses before reading a byte.
// This program's operator new notes the largest block asked for, so that
// a buffer readied for a file that is then refused shows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <QTemporaryDir>

#include "picture_file/picture_file.h"

namespace {

std::atomic<bool> watching{false};
std::atomic<std::size_t> largest{0};

}  // namespace

void* operator new(std::size_t size) {
    if (watching) {
        std::size_t seen = largest;
        while (size > seen && !largest.compare_exchange_weak(seen, size)) {
        }
    }
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace picture_test {

namespace {

using picture_file::LoadedPicture;

TEST(PictureFile, whatIsNoFileIsRefusedBeforeABufferIsReadied) {
    QTemporaryDir folder;
    const std::string pipe = folder.filePath("pijp").toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path;
        const char* says;
    } cases[] = {
        {"/dev/zero", "is geen gewoon bestand"},
        {pipe, "is geen gewoon bestand"},
        {folder.path().toStdString(), "is een map"},
        {folder.filePath("ontbreekt.png").toStdString(), "kan het bestand niet openen"},
    };
    for (const auto& c : cases) {
        LoadedPicture picture;
        texts::MarkedText error;
        largest = 0;
        watching = true;
        const bool loaded = picture_file::loadPicture(c.path, picture, error);
        watching = false;
        EXPECT_FALSE(loaded) << c.path;
        EXPECT_NE(texts::dutch(error).find(c.says), std::string::npos) << c.path << ": " << error;
        EXPECT_LT(largest, std::size_t{1} << 20) << c.path;
    }
}

}  // namespace

}  // namespace picture_test
