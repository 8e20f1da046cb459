#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {

bool openWithDesktop(const QString& address)
{
    const QUrl url(address);
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))
        return false;
    return QDesktopServices::openUrl(url);
}

}  // namespace

UrlOpener& urlOpener()
{
    static UrlOpener opener = openWithDesktop;
    return opener;
}

void useSystemUrlOpener()
{
    urlOpener() = openWithDesktop;
}

bool openUrl(const QString& address)
{
    return urlOpener()(address);
}

}  // namespace platform
