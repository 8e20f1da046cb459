// Loading the Dutch translations that Qt ships.
#include "platform/dutch_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

bool useDutchQtTexts(QCoreApplication& app)
{
    // The application is the parent, so an installed translator lives as long as the application
    // does; a translator that failed to load is deleted at once instead of lingering there unused.
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Dutch), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace platform
