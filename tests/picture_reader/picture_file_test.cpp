// The picture loader on its own: what it refuses before reading a byte,
// JPEGs of kinds a camera does not write, and images from the clipboard.
// This program's operator new notes the largest block asked for, so that
// a buffer readied for a file that is then refused shows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include <QBuffer>
#include <QPainter>
#include <QTemporaryDir>

#include "encoded_pictures.h"
#include "picture_file/picture_file.h"
#include "picture_maker.h"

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

// Paper, black ink and cyan ink in bands, as Adobe's inverted CMYK holds
// them: white, black and a grey between.
TEST(PictureFile, cmykJpegIsReadAsItsLightness) {
    constexpr int width = 48, height = 16;
    std::vector<std::uint8_t> ink;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int band = x / 16;
            ink.insert(ink.end(), {std::uint8_t(band == 2 ? 255 : 0), 0, 0, std::uint8_t(band == 1 ? 255 : 0)});
        }
    LoadedPicture picture;
    texts::MarkedText error;
    ASSERT_TRUE(picture_file::decodePicture(cmykJpeg(width, height, ink).toStdString(), "cmyk.jpg", picture, error))
        << error;
    ASSERT_EQ(picture.grey.size(), QSize(width, height));
    const uchar* row = picture.grey.constScanLine(height / 2);
    EXPECT_GT(row[8], 245);
    EXPECT_LT(row[24], 16);
    EXPECT_GT(row[40], 64);
    EXPECT_LT(row[40], 240);
}

// Each scan of a progressive JPEG goes over the whole picture again; a
// file of hundreds costs time beyond measure for what it holds.
TEST(PictureFile, jpegOfHundredsOfScansIsRefusedAsDamaged) {
    QImage grey(64, 64, QImage::Format_Grayscale8);
    grey.fill(200);
    LoadedPicture picture;
    texts::MarkedText error;
    EXPECT_FALSE(picture_file::decodePicture(manyScanJpeg(grey).toStdString(), "scans.jpg", picture, error));
    EXPECT_NE(texts::dutch(error).find("beschadigd of onvolledig"), std::string::npos) << error;
}

// A colour PNG keeps its colour beside the grey, transparent parts white;
// a grey one and a JPEG, decoded straight to grey, have none.
TEST(PictureFile, colourIsKeptBesideTheGreyWhereDecodedInColour) {
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(QRect(0, 0, 20, 20), QColor(200, 220, 244));
    const auto encoded = [](const QImage& picture, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, format);
        return bytes.toStdString();
    };
    LoadedPicture picture;
    texts::MarkedText error;
    ASSERT_TRUE(picture_file::decodePicture(encoded(image, "PNG"), "kleur.png", picture, error)) << error;
    ASSERT_EQ(picture.colour.size(), picture.grey.size());
    EXPECT_EQ(picture.colour.pixel(5, 5), qRgb(200, 220, 244));
    EXPECT_EQ(picture.colour.pixel(30, 5), qRgb(255, 255, 255));
    ASSERT_TRUE(picture_file::decodePicture(encoded(image.convertToFormat(QImage::Format_Grayscale8), "PNG"), "grijs.png",
                                            picture, error));
    EXPECT_TRUE(picture.colour.isNull());
    ASSERT_TRUE(picture_file::decodePicture(encoded(image.convertToFormat(QImage::Format_RGB32), "JPG"), "foto.jpg",
                                            picture, error));
    EXPECT_TRUE(picture.colour.isNull());
}

// A pasted image: transparent parts white, grey, no side beyond 4000.
TEST(PictureFile, clipboardImageIsGreyOnWhiteAndScaledDown) {
    QImage image(5000, 1000, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter(&image).fillRect(QRect(2000, 0, 1000, 1000), Qt::black);
    const LoadedPicture picture = picture_file::greyPicture(image);
    ASSERT_EQ(picture.grey.format(), QImage::Format_Grayscale8);
    ASSERT_EQ(picture.grey.size(), QSize(4000, 800));
    EXPECT_EQ(picture.grey.pixelColor(100, 400), QColor(Qt::white));
    EXPECT_EQ(picture.grey.pixelColor(2000, 400), QColor(Qt::black));
    EXPECT_EQ(texts::dutch(picture.note), "de afbeelding is verkleind van 5000 x 1000 naar 4000 x 800 beeldpunten");
}

}  // namespace

}  // namespace picture_test
