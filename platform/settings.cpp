/*
 * Gives out a new handle on each call, choosing the store by one path held in a function-local
 * static, so a changed path reaches only handles opened afterwards.
 */
#include "platform/settings.h"

namespace platform {

namespace {

QString& settingsFile()
{
    static QString path;
    return path;
}

}  // namespace

std::unique_ptr<QSettings> openSettings()
{
    if (!settingsFile().isEmpty())
        return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("brokkel-helper"), QStringLiteral("brokkel-helper"));
}

void useSettingsFile(const QString& path)
{
    settingsFile() = path;
}

}  // namespace platform
