// A decoded picture read by the picture reader: the grey pixels, and the
// colour beside them where the file kept it, so that groups shown by fill
// colour are told apart. Shared by `brokkel scan` and the window.
#pragma once

#include "picture_file/picture_file.h"
#include "picture_reader/picture_reader.h"

namespace picture_file {

// Reads `picture`; a null colour image reads the grey pixels alone. Never
// throws, as the reader does not.
picture_reader::Reading readLoaded(const LoadedPicture& picture);

}  // namespace picture_file
