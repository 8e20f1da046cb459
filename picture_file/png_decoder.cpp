// PNG through libpng, set up as Qt's own reader is (the file's gamma and
// colour profile aside), so that a picture reads as it always has: a grey
// PNG straight to grey, any other to 32-bit colour that Qt then turns
// grey. libpng's faults reach our handlers alone, never the terminal, and
// end in a jump out of the decoder; each stage that can fail runs in a
// function of its own whose frame holds nothing that needs destroying.
#include <bit>
#include <cstring>
#include <vector>

#include <png.h>

#include "picture_file/decoders.h"

namespace picture_file::detail {

namespace {

// The bytes libpng reads from, and how far it has read.
struct Source {
    std::string_view bytes;
    std::size_t at = 0;
};

// libpng's reads; reading past the end is a fault, as in a cut-off file.
void readBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->bytes.size() - source->at) png_error(png, "cut off");
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
}

// libpng's faults end here, back in the stage that began.
[[noreturn]] void jumpOut(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Its warnings (a damaged text or profile) say nothing about the pixels.
void keepQuiet(png_structp, png_const_charp) {}

// Reads up to the pixels; false when the header is damaged or cut off.
bool readHeader(png_structp png, png_infop info, Source& source) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &source, readBytes);
    // Text, profiles and the like: nothing the reader uses, and text can
    // be compressed many times over.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    return true;
}

// Grey without transparency stays one byte a pixel; the rest becomes
// Qt's 32-bit colour, with alpha where the file has transparency.
bool readPixels(png_structp png, png_infop info, QImage& image, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_expand(png);
    png_set_scale_16(png);
    if (image.format() != QImage::Format_Grayscale8) {
        png_set_gray_to_rgb(png);
        if constexpr (std::endian::native == std::endian::little) {
            png_set_bgr(png);
            png_set_filler(png, 0xff, PNG_FILLER_AFTER);
        } else {
            png_set_swap_alpha(png);
            png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
        }
    }
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    png_read_image(png, rows.data());
    return true;
}

}  // namespace

Decoded decodePng(std::string_view bytes) {
    Decoded result;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOut, keepQuiet);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    Source source{bytes};
    if (info != nullptr && readHeader(png, info, source)) {
        result.size = QSize(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)));
        const png_byte type = png_get_color_type(png, info);
        const bool alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
        const bool grey = (type & PNG_COLOR_MASK_COLOR) == 0 && !alpha;
        // A byte a pixel for grey, else Qt's colour and the grey made from
        // it; libpng refuses sides beyond a million itself, as damage.
        if (!withinLimits(result.size, grey ? 1 : 5)) {
            result.outcome = Decoded::Outcome::tooLarge;
        } else {
            QImage image(result.size, grey ? QImage::Format_Grayscale8 : alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
            image.fill(Qt::white);
            std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
            for (int y = 0; y < image.height(); ++y) rows[static_cast<std::size_t>(y)] = image.scanLine(y);
            // Rows read before a fault stay in the picture; a picture
            // stopped before its first row is nothing to read.
            result.incomplete = !readPixels(png, info, image, rows);
            if (!result.incomplete || png_get_current_pass_number(png) > 0 || png_get_current_row_number(png) > 0) {
                OnWhite decoded = onWhite(std::move(image));
                result.grey = std::move(decoded.grey);
                result.colour = std::move(decoded.colour);
                result.outcome = Decoded::Outcome::read;
            }
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

}  // namespace picture_file::detail
