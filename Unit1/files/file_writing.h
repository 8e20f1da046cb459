// Files the window writes besides puzzle files: the text form, exported
// pictures and printed PDF files. Each goes through one careful write.
#pragma once

#include "platform/dialogs.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace unit1 {

class TForm1;

// Runs the save `dialog` until a file is chosen or the user cancels.
// `written` gives the name actually written for a chosen one (a prefix or
// suffix added); an existing file of that name is asked about before it is
// replaced through `replace`, unless it is `own`, the puzzle's own file.
// Declining opens the dialog again on the chosen name. The chosen name as
// the dialog gave it, or nothing when cancelled.
std::optional<QString> chooseFileToWrite(platform::FileDialog& dialog,
                                         const std::function<QString(const QString&)>& written, const QString& own,
                                         const platform::ReplaceQuestion& replace);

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
