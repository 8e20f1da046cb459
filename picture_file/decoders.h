// The decoders behind loadPicture, one for each kind of picture read, and
// the kind a file's first bytes tell. Each turns a file's bytes into grey
// pixels within the limits of picture_file.h, or says why it cannot.
#pragma once

#include <string_view>

#include <QImage>
#include <QSize>

namespace picture_file::detail {

enum class PictureKind { none, png, jpeg, bmp, gif };

// The kind of picture `bytes` begin with, by their signature alone; none
// for anything else, whatever the file is called.
PictureKind kindOf(std::string_view bytes);

struct Decoded {
    enum class Outcome { read, damaged, tooLarge };
    Outcome outcome = Outcome::damaged;
    QSize size;                // the picture's own size, once its header was read
    QImage grey;               // Format_Grayscale8 when read; white where nothing decoded
    QImage colour;             // the same in 32-bit colour, 0xffRRGGBB, when decoded in colour; else null
    bool incomplete = false;   // part of the picture was damaged or missing
};

// JPEG straight to grey, with no colour, at the largest power-of-two reduction the
// decoder can make that keeps the longer side at detailSide or more.
Decoded decodeJpeg(std::string_view bytes);

// PNG to grey, transparent parts on white, at full size.
Decoded decodePng(std::string_view bytes);

// BMP or GIF through Qt's readers of that format alone, to grey on white
// at full size.
Decoded decodeWithQt(std::string_view bytes, PictureKind kind);

// The image with its transparent parts on white: in grey, and in 32-bit
// colour (0xffRRGGBB) unless it is grey already.
struct OnWhite {
    QImage grey;
    QImage colour;
};
OnWhite onWhite(QImage image);

// Whether a picture of `size` keeps within the limits when its decoding
// takes `bytesPerPixel` bytes a pixel: no more pixels than
// maxPicturePixels, no more memory than maxDecodeBytes.
bool withinLimits(QSize size, double bytesPerPixel);

}  // namespace picture_file::detail
