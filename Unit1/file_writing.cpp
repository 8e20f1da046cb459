// The one way the window writes its other files.
#include "Unit1/file_writing.h"

#include "Unit1/unsaved_changes.h"

#include <QFileInfo>

namespace unit1 {

bool namesAFile(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    // The folder check looks at the disk, so a name that does not exist yet passes.
    return !name.isEmpty() && name != QStringLiteral(".") && name != QStringLiteral("..") && !info.isDir();
}

QString proposedName()
{
    const QString caption = captionWithoutMark();
    const QString prefix = QStringLiteral("brokkel-helper:");
    if (!caption.startsWith(prefix))
        return QStringLiteral("brokkel-helper");
    // Only the last suffix goes: "brokkel-helper:a.b.txt" gives "a.b". A name such as ".txt"
    // leaves nothing, hence the fallback below.
    const QString name = QFileInfo(caption.mid(prefix.size())).completeBaseName();
    return name.isEmpty() ? QStringLiteral("brokkel-helper") : name;
}

}  // namespace unit1
