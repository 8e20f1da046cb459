// Decoding pictures without a display. Qt's image readers report damage
// (a cut-off JPEG) as warnings rather than failures; they are caught while
// decoding and turned into a note instead of reaching the terminal.
#include "picture_file/picture_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPainter>

#include "puzzle_files/puzzle_files.h"
#include "translations/marker.h"

namespace picture_file {

namespace {

// The warnings of the decoder now running; one decode at a time.
int decodeWarnings = 0;

void countWarning(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtDebugMsg && type != QtInfoMsg) ++decodeWarnings;
}

// The side note of a picture scaled down from `from` to `to`.
texts::MarkedText scaledNote(QSize from, QSize to) {
    return {QT_TRANSLATE_NOOP("brokkel", "de afbeelding is verkleind van %1 x %2 naar %3 x %4 beeldpunten"),
            {std::to_string(from.width()), std::to_string(from.height()), std::to_string(to.width()),
             std::to_string(to.height())}};
}

QImage onWhite(const QImage& image) {
    if (!image.hasAlphaChannel()) return image;
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter painter(&flat);
    painter.drawImage(0, 0, image);
    return flat;
}

// The file at `path` holds a picture that cannot be decoded whole.
texts::MarkedText damaged(const std::string& path) {
    return {QT_TRANSLATE_NOOP("brokkel", "%1: de afbeelding kon niet gelezen worden (beschadigd of onvolledig)"),
            {path}};
}

// The picture the reader holds, scaled down when large; a null image
// with `error` set when there is none or it is too large. A file that
// starts as a picture but is cut off before its header ends is damaged,
// not another kind of file.
QImage decode(QImageReader& reader, const std::string& path, LoadedPicture& picture, texts::MarkedText& error) {
    const QSize size = reader.size();
    if (!reader.canRead()) {
        reader.device()->seek(0);
        if (!QImageReader::imageFormat(reader.device()).isEmpty())
            error = damaged(path);
        else
            error = {QT_TRANSLATE_NOOP("brokkel", "%1: is geen afbeelding die gelezen kan worden (PNG, JPEG, BMP of GIF)"),
                     {path}};
        return {};
    }
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > maxPicturePixels) {
        error = {QT_TRANSLATE_NOOP("brokkel", "%1: is te groot (%2 x %3 beeldpunten); niet gelezen"),
                 {path, std::to_string(size.width()), std::to_string(size.height())}};
        return {};
    }
    if (size.isValid() && std::max(size.width(), size.height()) > scannedSide) {
        const QSize smaller = size.scaled(scannedSide, scannedSide, Qt::KeepAspectRatio);
        reader.setScaledSize(smaller);
        picture.note = scaledNote(size, smaller);
    }
    QImage image = reader.read();
    if (image.isNull()) {
        error = damaged(path);
        return {};
    }
    return image;
}

}  // namespace

bool loadPicture(const std::string& path, LoadedPicture& picture, texts::MarkedText& error) {
    // Whatever is no regular file (a folder, a pipe, a device, nothing) is
    // named by readStartOf before a byte is read; the buffer of a file is
    // as large as the file, as it is cleared whole before reading.
    std::error_code ec;
    std::size_t limit = 0;
    if (std::filesystem::is_regular_file(path, ec)) {
        const std::uintmax_t fileSize = std::filesystem::file_size(path, ec);
        limit = static_cast<std::size_t>(std::min<std::uintmax_t>(ec ? 0 : fileSize, maxPictureBytes)) + 1;
    }
    std::string bytes;
    if (!puzzle_files::readStartOf(path, limit, bytes, error)) return false;
    if (bytes.empty()) {
        error = {QT_TRANSLATE_NOOP("brokkel", "%1: is leeg"), {path}};
        return false;
    }
    if (bytes.size() > maxPictureBytes) {
        error = {QT_TRANSLATE_NOOP("brokkel", "%1: is groter dan %2 MB; niet gelezen"),
                 {path, std::to_string(maxPictureBytes >> 20)}};
        return false;
    }
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    decodeWarnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countWarning);
    const QImage image = decode(reader, path, picture, error);
    qInstallMessageHandler(previous);
    if (image.isNull()) return false;
    // A reader that could not scale while decoding left it to greyPicture.
    LoadedPicture grey = greyPicture(image);
    picture.grey = std::move(grey.grey);
    if (picture.note.empty()) picture.note = std::move(grey.note);
    if (decodeWarnings > 0)
        picture.note = {QT_TRANSLATE_NOOP("brokkel", "de afbeelding is beschadigd of onvolledig; gelezen wat er te lezen was")};
    return true;
}

LoadedPicture greyPicture(const QImage& image) {
    LoadedPicture picture;
    if (image.isNull()) return picture;
    QImage fitting = image;
    if (std::max(image.width(), image.height()) > scannedSide) {
        fitting = image.scaled(scannedSide, scannedSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        picture.note = scaledNote(image.size(), fitting.size());
    }
    picture.grey = onWhite(fitting).convertToFormat(QImage::Format_Grayscale8);
    return picture;
}

}  // namespace picture_file
