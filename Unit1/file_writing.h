// Files the window writes besides puzzle files: the text form, exported
// pictures and printed PDF files. Each goes through one careful write.
#pragma once

#include <QString>

namespace unit1 {

// False for a name without a file part: empty, ending in a slash, "." or
// "..", or naming a folder. Such a name must not become a hidden file such
// as "folder/.png".
bool namesAFile(const QString& path);

// The name proposed for a picture or a printed file of the puzzle: its
// file name without folder and suffix, else "brokkel-helper". Never holds
// the caption's changed mark.
QString proposedName();

}  // namespace unit1
