// The kind of picture a file holds, from its signature: the file's name
// and Qt's guesses play no part, so that nothing else (a drawing that
// fetches other files, a compressed document) reaches a decoder.
#include <cstdint>

#include "picture_file/decoders.h"

namespace picture_file::detail {

namespace {

bool startsWith(std::string_view bytes, std::string_view signature) { return bytes.substr(0, signature.size()) == signature; }

// "BM" alone is common at the start of text; a BMP's second header starts
// with its own length, one of the few the format knows. A file too short
// to hold it is taken as a BMP cut off.
bool bmpHeader(std::string_view bytes) {
    if (!startsWith(bytes, "BM")) return false;
    if (bytes.size() < 18) return true;
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    const std::uint32_t length = byte(14) | byte(15) << 8 | byte(16) << 16 | byte(17) << 24;
    for (const std::uint32_t known : {12u, 16u, 40u, 52u, 56u, 64u, 108u, 124u})
        if (length == known) return true;
    return false;
}

}  // namespace

PictureKind kindOf(std::string_view bytes) {
    using namespace std::string_view_literals;
    if (startsWith(bytes, "\x89PNG\r\n\x1a\n"sv)) return PictureKind::png;
    if (startsWith(bytes, "\xff\xd8\xff"sv)) return PictureKind::jpeg;
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a")) return PictureKind::gif;
    if (bmpHeader(bytes)) return PictureKind::bmp;
    return PictureKind::none;
}

}  // namespace picture_file::detail
