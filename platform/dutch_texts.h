// Qt's own texts in Dutch: the file, print and message dialogs and the
// standard buttons speak the program's language.
#pragma once

class QCoreApplication;

namespace platform {

// Installs Qt's Dutch translations from the folder Qt keeps them in; false
// when they are not installed there (Qt's texts then stay English).
bool useDutchQtTexts(QCoreApplication& app);

}  // namespace platform
