// The program's settings store: the user's own settings of this program,
// or a file a test names instead, so tests never touch the user's store.
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace platform {

// A handle on the store in use; what is set is written at the latest when
// the handle goes.
std::unique_ptr<QSettings> openSettings();

// `path` empty: the user's own settings (the default); otherwise an INI file
// at `path`, made when first written.
void useSettingsFile(const QString& path);

}  // namespace platform
