// The one way the window writes its other files.
#include "Unit1/file_writing.h"

#include <QFileInfo>

namespace unit1 {

bool namesAFile(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !info.isDir();
}

}  // namespace unit1
