// The encoders of the test pictures Qt cannot write. The GIF sends each
// pixel as a code of its own and clears the code table before the codes
// would widen, which every GIF reader takes; the JPEGs come from libjpeg.
#include "encoded_pictures.h"

#include <cstdlib>
#include <utility>

#include <jpeglib.h>

namespace picture_test {

namespace {

void appendLittle(QByteArray& bytes, quint32 value, int width) {
    for (int i = 0; i < width; ++i) bytes += char((value >> (8 * i)) & 0xff);
}

void appendBig(QByteArray& bytes, quint32 value) {
    for (int i = 3; i >= 0; --i) bytes += char((value >> (8 * i)) & 0xff);
}

quint32 pngCrc(const QByteArray& data) {
    quint32 c = 0xffffffffu;
    for (const char byte : data) {
        c ^= static_cast<quint8>(byte);
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

// The GIF header, the grey palette and the start of the one picture.
QByteArray gifStart(quint16 width, quint16 height) {
    QByteArray gif("GIF89a");
    appendLittle(gif, width, 2);
    appendLittle(gif, height, 2);
    gif += char(0xf7);  // a palette of 256 colours
    gif += QByteArray(2, '\0');
    for (int i = 0; i < 256; ++i) gif += QByteArray(3, char(i));
    gif += char(0x2c);
    appendLittle(gif, 0, 4);
    appendLittle(gif, width, 2);
    appendLittle(gif, height, 2);
    gif += '\0';
    gif += char(8);  // 8-bit pixels: 9-bit codes, 256 clears the table, 257 ends
    return gif;
}

// A JPEG by libjpeg from rows of `components` bytes a pixel in `space`;
// `setUp` changes what it needs once the defaults are set.
template <typename SetUp>
QByteArray jpegOf(int width, int height, int components, J_COLOR_SPACE space, const std::uint8_t* pixels, SetUp setUp) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = components;
    info.in_color_space = space;
    jpeg_set_defaults(&info);
    setUp(info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(pixels + std::size_t(info.next_scanline) * width * components);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    const QByteArray bytes(reinterpret_cast<const char*>(out), static_cast<qsizetype>(size));
    jpeg_destroy_compress(&info);
    std::free(out);
    return bytes;
}

}  // namespace

QByteArray gifOf(const QImage& grey) {
    QByteArray gif = gifStart(static_cast<quint16>(grey.width()), static_cast<quint16>(grey.height()));
    QByteArray codes;
    quint32 bits = 0;
    int held = 0;
    const auto put = [&](quint32 code) {
        bits |= code << held;
        for (held += 9; held >= 8; held -= 8, bits >>= 8) codes += char(bits & 0xff);
    };
    // A table cleared within 254 codes keeps every code 9 bits wide.
    int sent = 0;
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x, ++sent) {
            if (sent % 250 == 0) put(256);
            put(grey.constScanLine(y)[x]);
        }
    put(257);
    if (held > 0) codes += char(bits & 0xff);
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size());
        gif += block;
    }
    gif += '\0';
    gif += ';';
    return gif;
}

QByteArray cmykJpeg(int width, int height, const std::vector<std::uint8_t>& ink) {
    std::vector<std::uint8_t> inverted(ink.size());
    for (std::size_t i = 0; i < ink.size(); ++i) inverted[i] = static_cast<std::uint8_t>(255 - ink[i]);
    return jpegOf(width, height, 4, JCS_CMYK, inverted.data(), [](jpeg_compress_struct&) {});
}

QByteArray manyScanJpeg(const QImage& grey) {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < grey.height(); ++y) pixels.insert(pixels.end(), grey.constScanLine(y), grey.constScanLine(y) + grey.width());
    // Bits of each coefficient, from the first scan (none known) down.
    const std::pair<int, int> steps[] = {{0, 3}, {3, 2}, {2, 1}, {1, 0}};
    std::vector<jpeg_scan_info> script{{1, {0, 0, 0, 0}, 0, 0, 0, 0}};
    for (int k = 1; k < DCTSIZE2; ++k)
        for (const auto& [known, sent] : steps) script.push_back({1, {0, 0, 0, 0}, k, k, known, sent});
    return jpegOf(grey.width(), grey.height(), 1, JCS_GRAYSCALE, pixels.data(), [&script](jpeg_compress_struct& info) {
        info.scan_info = script.data();
        info.num_scans = static_cast<int>(script.size());
    });
}

QByteArray pngHeaderOnly(quint32 side) {
    QByteArray ihdr = "IHDR";
    appendBig(ihdr, side);
    appendBig(ihdr, side);
    ihdr += QByteArray("\x08\x00\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    for (const QByteArray& chunk : {ihdr, QByteArray("IDAT"), QByteArray("IEND")}) {
        appendBig(png, static_cast<quint32>(chunk.size() - 4));
        png += chunk;
        appendBig(png, pngCrc(chunk));
    }
    return png;
}

QByteArray gifHeaderOnly(quint16 side) {
    QByteArray gif = gifStart(side, side);
    gif += '\0';
    gif += ';';
    return gif;
}

QByteArray bmpHeaderOnly(qint32 side) {
    QByteArray bmp("BM");
    appendLittle(bmp, 54, 4);  // the file's size
    appendLittle(bmp, 0, 4);
    appendLittle(bmp, 54, 4);  // where the pixels start
    appendLittle(bmp, 40, 4);  // the second header's size
    appendLittle(bmp, static_cast<quint32>(side), 4);
    appendLittle(bmp, static_cast<quint32>(side), 4);
    appendLittle(bmp, 1, 2);   // planes
    appendLittle(bmp, 24, 2);  // bits a pixel
    bmp += QByteArray(24, '\0');
    return bmp;
}

}  // namespace picture_test
