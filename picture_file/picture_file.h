// Pictures for the picture reader, from `brokkel scan` and the window: a
// file's bytes or an image decoded into grey pixels. Only the raster kinds
// the help names are read (PNG, JPEG, BMP, GIF), told by their first bytes
// rather than their name, by decoders that need no display, with their
// memory and the picture's size checked before decoding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>

#include "translations/marked_text.h"

namespace picture_file {

// Files larger than this are not read.
constexpr std::size_t maxPictureBytes = std::size_t{256} << 20;
// Pictures with a longer side are scaled down to it.
constexpr int scannedSide = 4000;
// JPEG pictures are decoded at a reduced scale as long as their longer side
// stays at least this: enough for the reader to find and read any grid
// that fills a fair part of the picture.
constexpr int detailSide = 2000;
// Pictures of more pixels than this are refused before decoding.
constexpr long long maxPicturePixels = 200'000'000;
// Pictures whose decoding would take more memory than this are refused
// before decoding.
constexpr std::size_t maxDecodeBytes = std::size_t{256} << 20;

struct LoadedPicture {
    QImage grey;       // Format_Grayscale8; transparent parts white
    // The same in 32-bit colour (0xffRRGGBB), for the reader to tell groups
    // shown by fill colour; null for grey pictures and JPEG, which is
    // decoded straight to grey.
    QImage colour;
    texts::MarkedText note;  // something worth knowing (scaled, damaged); may be empty
};

// The picture `path` names. False with a message whose first value is
// `path` when it is no regular file (refused before any reading), empty,
// too large, not one of the kinds read, or damaged beyond decoding. A
// damaged or cut-off picture that still decodes in part is taken, with a
// note.
bool loadPicture(const std::string& path, LoadedPicture& picture, texts::MarkedText& error);

// As loadPicture, for a picture's bytes that came from elsewhere (the
// clipboard's encoded picture); `name` stands for the file in messages.
bool decodePicture(std::string_view bytes, const std::string& name, LoadedPicture& picture,
                   texts::MarkedText& error);

// The name suffixes of the kinds read, in lower case, for file dialogs.
const std::vector<std::string>& pictureSuffixes();
// True when `bytes` start as a picture of a kind read, a cut-off one too.
bool startsAsPicture(std::string_view bytes);

// An image already decoded (from the clipboard) as loadPicture leaves it:
// on white, in grey, scaled down to scannedSide with a note. A null image
// gives a null picture.
LoadedPicture greyPicture(const QImage& image);

}  // namespace picture_file
