// BMP and GIF through Qt's own readers, each asked for its one format so
// that no other plugin looks at the bytes. Qt reads a cut-off picture of
// either kind without a word, so the structure is checked here first;
// what the readers warn of while decoding counts as damage too, and is
// kept from the terminal.
#include <cmath>
#include <cstdint>
#include <utility>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>

#include "picture_file/decoders.h"
#include "picture_file/picture_file.h"

namespace picture_file::detail {

namespace {

// The warnings of the decoding now running; one decoding at a time.
int decodeWarnings = 0;

// Qt's debug and info lines are no damage.
void countWarning(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtDebugMsg && type != QtInfoMsg) ++decodeWarnings;
}

// Qt's settings for one decoding: its warnings counted rather than
// printed, and room for any picture within maxDecodeBytes (Qt's own limit
// differs between versions); both as they were afterwards.
class QuietDecoding {
public:
    QuietDecoding() : handler(qInstallMessageHandler(countWarning)), limit(QImageReader::allocationLimit()) {
        decodeWarnings = 0;
        QImageReader::setAllocationLimit(static_cast<int>(maxDecodeBytes >> 20));
    }
    ~QuietDecoding() {
        QImageReader::setAllocationLimit(limit);
        qInstallMessageHandler(handler);
    }
    QuietDecoding(const QuietDecoding&) = delete;
    QuietDecoding& operator=(const QuietDecoding&) = delete;

private:
    QtMessageHandler handler;
    int limit;
};

// Little-endian numbers of `width` bytes at `at`; the caller checks the
// bytes are there.
std::uint32_t little(std::string_view bytes, std::size_t at, int width) {
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// False when a BMP ends before the pixels its headers promise: rows of
// their stride times the height when uncompressed, else the size the
// header gives the compressed pixels.
bool bmpWhole(std::string_view bytes) {
    if (bytes.size() < 26) return false;
    const double offset = little(bytes, 10, 4);
    double width = 0, height = 0, bits = 0, packed = 0;
    std::uint32_t compression = 0;
    if (little(bytes, 14, 4) == 12) {
        width = little(bytes, 18, 2);
        height = little(bytes, 20, 2);
        bits = little(bytes, 24, 2);
    } else {
        if (bytes.size() < 38) return false;
        width = std::abs(static_cast<double>(static_cast<std::int32_t>(little(bytes, 18, 4))));
        height = std::abs(static_cast<double>(static_cast<std::int32_t>(little(bytes, 22, 4))));
        bits = little(bytes, 28, 2);
        compression = little(bytes, 30, 4);
        packed = little(bytes, 34, 4);
    }
    // Plain rows, with colour masks, with colour and alpha masks.
    const bool rows = compression == 0 || compression == 3 || compression == 6;
    const double pixels = rows ? std::floor((width * bits + 31) / 32) * 4 * height : packed;
    return static_cast<double>(bytes.size()) >= offset + pixels;
}

// Steps over the sub-blocks at `at` and their end; false when the bytes
// end first.
bool skipBlocks(std::string_view bytes, std::size_t& at) {
    while (at < bytes.size()) {
        const std::size_t length = static_cast<unsigned char>(bytes[at++]);
        if (length == 0) return true;
        at += length;
    }
    return false;
}

// False when a GIF ends before the data of its first picture does (the
// one read). Bytes that are no block are left for Qt to judge.
bool gifWhole(std::string_view bytes) {
    const auto colourTable = [](unsigned char flags) -> std::size_t { return flags & 0x80 ? 3u * (2u << (flags & 7)) : 0; };
    if (bytes.size() < 13) return false;
    std::size_t at = 13 + colourTable(static_cast<unsigned char>(bytes[10]));
    while (at < bytes.size()) {
        switch (static_cast<unsigned char>(bytes[at])) {
        case 0x21:  // an extension: its label, then sub-blocks
            at += 2;
            if (!skipBlocks(bytes, at)) return false;
            break;
        case 0x2c:  // a picture: its place and size, colours, code size, data
            if (at + 10 > bytes.size()) return false;
            at += 10 + colourTable(static_cast<unsigned char>(bytes[at + 9])) + 1;
            return skipBlocks(bytes, at);
        default: return true;
        }
    }
    return false;
}

}  // namespace

OnWhite onWhite(QImage image) {
    if (image.format() == QImage::Format_Grayscale8) return {image, {}};
    // White is put behind the picture in place, to need no second copy;
    // once opaque, premultiplied colour is plain colour.
    if (image.hasAlphaChannel()) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.fillRect(image.rect(), Qt::white);
    } else if (image.format() != QImage::Format_RGB32) {
        image.convertTo(QImage::Format_RGB32);
    }
    return {image.convertToFormat(QImage::Format_Grayscale8), image};
}

Decoded decodeWithQt(std::string_view bytes, PictureKind kind) {
    Decoded result;
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, kind == PictureKind::bmp ? "bmp" : "gif");
    reader.setAutoDetectImageFormat(false);
    QImage image;
    {
        const QuietDecoding quiet;
        result.size = reader.size();
        if (!result.size.isValid()) return result;
        // Qt's picture in colour and the grey made from it.
        if (!withinLimits(result.size, 5)) {
            result.outcome = Decoded::Outcome::tooLarge;
            return result;
        }
        image = reader.read();
    }
    if (image.isNull()) return result;
    OnWhite decoded = onWhite(std::move(image));
    result.grey = std::move(decoded.grey);
    result.colour = std::move(decoded.colour);
    result.outcome = Decoded::Outcome::read;
    result.incomplete = decodeWarnings > 0 || !(kind == PictureKind::bmp ? bmpWhole(bytes) : gifWhole(bytes));
    return result;
}

}  // namespace picture_file::detail
