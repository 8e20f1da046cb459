#include "platform/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {

void openWithDesktop(const QString& address)
{
    QDesktopServices::openUrl(QUrl(address));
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

void openUrl(const QString& address)
{
    urlOpener()(address);
}

}  // namespace platform
