// Reading a picture file and turning what its decoder gives into the grey
// picture and the messages of loadPicture: the file's kind from its first
// bytes, the decoder of that kind, the scaling down of a large picture and
// the notes on scaling and damage.
#include "picture_file/picture_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <opencv2/imgproc.hpp>

#include "picture_file/decoders.h"
#include "puzzle_files/puzzle_files.h"
#include "translations/marker.h"

namespace picture_file {

namespace {

using detail::Decoded;
using detail::PictureKind;

// The side note of a picture scaled down from `from` to `to`.
texts::MarkedText scaledNote(QSize from, QSize to) {
    return {QT_TRANSLATE_NOOP("brokkel", "de afbeelding is verkleind van %1 x %2 naar %3 x %4 beeldpunten"),
            {std::to_string(from.width()), std::to_string(from.height()), std::to_string(to.width()),
             std::to_string(to.height())}};
}

// A grey or 32-bit picture with no side longer than scannedSide, each
// pixel the mean of the area it covers; a smaller one as it is, and a
// null one too.
QImage fitted(const QImage& image) {
    if (std::max(image.width(), image.height()) <= scannedSide) return image;
    const QSize size = image.size().scaled(scannedSide, scannedSide, Qt::KeepAspectRatio);
    QImage smaller(size, image.format());
    const int type = image.depth() == 8 ? CV_8UC1 : CV_8UC4;
    const cv::Mat from(image.height(), image.width(), type, const_cast<uchar*>(image.constBits()),
                       static_cast<std::size_t>(image.bytesPerLine()));
    cv::Mat to(size.height(), size.width(), type, smaller.bits(), static_cast<std::size_t>(smaller.bytesPerLine()));
    cv::resize(from, to, to.size(), 0, 0, cv::INTER_AREA);
    return smaller;
}

// The decoder of `kind`; none for a file that is no picture.
Decoded decoded(std::string_view bytes, PictureKind kind) {
    switch (kind) {
    case PictureKind::jpeg: return detail::decodeJpeg(bytes);
    case PictureKind::png: return detail::decodePng(bytes);
    case PictureKind::bmp:
    case PictureKind::gif: return detail::decodeWithQt(bytes, kind);
    case PictureKind::none: break;
    }
    return {};
}

}  // namespace

namespace detail {

bool withinLimits(QSize size, double bytesPerPixel) {
    const double pixels = static_cast<double>(size.width()) * size.height();
    return pixels <= maxPicturePixels && pixels * bytesPerPixel <= static_cast<double>(maxDecodeBytes);
}

}  // namespace detail

bool decodePicture(std::string_view bytes, const std::string& name, LoadedPicture& picture, texts::MarkedText& error) {
    if (bytes.empty()) {
        error = {QT_TRANSLATE_NOOP("brokkel", "%1: is leeg"), {name}};
        return false;
    }
    const PictureKind kind = detail::kindOf(bytes);
    if (kind == PictureKind::none) {
        error = {QT_TRANSLATE_NOOP("brokkel", "%1: is geen afbeelding die gelezen kan worden (PNG, JPEG, BMP of GIF)"),
                 {name}};
        return false;
    }
    Decoded d = decoded(bytes, kind);
    switch (d.outcome) {
    case Decoded::Outcome::tooLarge:
        error = {QT_TRANSLATE_NOOP("brokkel", "%1: is te groot (%2 x %3 beeldpunten); niet gelezen"),
                 {name, std::to_string(d.size.width()), std::to_string(d.size.height())}};
        return false;
    case Decoded::Outcome::damaged:
        error = {QT_TRANSLATE_NOOP("brokkel", "%1: de afbeelding kon niet gelezen worden (beschadigd of onvolledig)"),
                 {name}};
        return false;
    case Decoded::Outcome::read: break;
    }
    picture.grey = fitted(d.grey);
    picture.colour = fitted(d.colour);
    // A picture decoded smaller only because it was larger than the reader
    // needs loses nothing worth a note.
    picture.note = {};
    if (std::max(d.size.width(), d.size.height()) > scannedSide) picture.note = scaledNote(d.size, picture.grey.size());
    if (d.incomplete)
        picture.note = {QT_TRANSLATE_NOOP("brokkel", "de afbeelding is beschadigd of onvolledig; gelezen wat er te lezen was")};
    return true;
}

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
    if (bytes.size() > maxPictureBytes) {
        error = {QT_TRANSLATE_NOOP("brokkel", "%1: is groter dan %2 MB; niet gelezen"),
                 {path, std::to_string(maxPictureBytes >> 20)}};
        return false;
    }
    return decodePicture(bytes, path, picture, error);
}

const std::vector<std::string>& pictureSuffixes() {
    static const std::vector<std::string> suffixes{"png", "jpg", "jpeg", "bmp", "gif"};
    return suffixes;
}

bool startsAsPicture(std::string_view bytes) { return detail::kindOf(bytes) != PictureKind::none; }

LoadedPicture greyPicture(const QImage& image) {
    LoadedPicture picture;
    if (image.isNull()) return picture;
    const detail::OnWhite decoded = detail::onWhite(image);
    picture.grey = fitted(decoded.grey);
    picture.colour = fitted(decoded.colour);
    if (picture.grey.size() != image.size()) picture.note = scaledNote(image.size(), picture.grey.size());
    return picture;
}

}  // namespace picture_file
