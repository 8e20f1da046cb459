// The reader's views on a decoded picture.
#include "picture_file/read_loaded.h"

#include <cstdint>

namespace picture_file {

// Wraps the picture's grey and colour pixels in place, without copying, and passes both views to
// the reader.
picture_reader::Reading readLoaded(const LoadedPicture& picture)
{
    const QImage& grey = picture.grey;
    picture_reader::ColourPicture colour;
    // The colour view carries only pixels and stride, no size, so colour of another size than the
    // grey is left out.
    if (!picture.colour.isNull() && picture.colour.size() == grey.size())
        colour = {reinterpret_cast<const std::uint32_t*>(picture.colour.constBits()), picture.colour.bytesPerLine()};
    return picture_reader::readPicture({grey.constBits(), grey.width(), grey.height(), grey.bytesPerLine()}, colour);
}

}  // namespace picture_file
