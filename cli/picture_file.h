// Pictures for `brokkel scan`: a file's bytes decoded by Qt Gui's image
// readers (PNG, JPEG, BMP, GIF), which need no display, into grey pixels.
#pragma once

#include <cstddef>
#include <string>

#include <QImage>

namespace cli {

// Files larger than this are not read.
constexpr std::size_t maxPictureBytes = std::size_t{256} << 20;
// Pictures with a longer side are scaled down to it while decoding.
constexpr int scannedSide = 4000;
// Pictures of more pixels than this are refused before decoding.
constexpr long long maxPicturePixels = 200'000'000;

struct LoadedPicture {
    QImage grey;       // Format_Grayscale8; transparent parts white
    std::string note;  // Dutch, something worth knowing (scaled, damaged); may be empty
};

// The picture `path` names. False with a Dutch message naming the file
// when it is no regular file, empty, too large, no picture Qt can decode,
// or decodes to nothing. A damaged or cut-off picture that still decodes in
// part is taken, with a note.
bool loadPicture(const std::string& path, LoadedPicture& picture, std::string& error);

}  // namespace cli
