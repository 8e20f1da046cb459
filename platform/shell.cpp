// The desktop's opener of web addresses.
#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

bool systemUrlOpener(const QString& address)
{
    const QUrl url(address);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace platform
