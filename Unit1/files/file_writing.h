// Files the window writes besides puzzle files: the text form, exported
// pictures and printed PDF files. Each goes through one careful write.
#pragma once

#include <QByteArray>
#include <QString>

namespace unit1 {

class TForm1;

// False for a name without a file part: empty, ending in a slash, "." or
// "..", or naming a folder. Such a name must not become a hidden file such
// as "folder/.png".
bool namesAFile(const QString& path);

// Writes `bytes` as the whole file at `path` through the one careful write
// of the puzzle files: the old file stays as it was on any failure (a full
// disk included) and no device, pipe or socket is written to. Empty on
// success, else the path and the reason, as "<path>: schrijffout: schijf vol".
QString writeWholeFile(const QString& path, const QByteArray& bytes);

// The name proposed for a picture or a printed file of the puzzle: its
// file name without folder and suffix, else "brokkel-helper". Never holds
// the caption's changed mark.
QString proposedName(TForm1& form);

}  // namespace unit1
