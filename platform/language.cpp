// The language's translators and the remembered choice.
#include "platform/language.h"

#include "platform/settings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

const QString settingName = QStringLiteral("weergave/taal");

// The translators installed now, removed again on a change.
std::unique_ptr<QTranslator>& programTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

std::unique_ptr<QTranslator>& qtTexts()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

// Installed only when loaded, so that a missing file leaves no empty
// translator behind.
bool install(std::unique_ptr<QTranslator>& slot, std::unique_ptr<QTranslator> loaded, bool ok)
{
    // The old translator is taken out and destroyed even when nothing was loaded, so switching to
    // a language that needs no translator empties the slot.
    if (slot)
        QCoreApplication::removeTranslator(slot.get());
    slot.reset();
    if (!ok)
        return false;
    slot = std::move(loaded);
    return QCoreApplication::installTranslator(slot.get());
}

}  // namespace

Language rememberedLanguage()
{
    return openSettings()->value(settingName).toString() == QLatin1String("en") ? Language::english
                                                                               : Language::dutch;
}

void rememberLanguage(Language language)
{
    // rememberedLanguage compares with exactly "en"; another spelling here would bring English
    // back as Dutch.
    openSettings()->setValue(settingName, language == Language::english ? QStringLiteral("en") : QStringLiteral("nl"));
}

bool useLanguage(Language language)
{
    const bool english = language == Language::english;
    auto program = std::make_unique<QTranslator>();
    // For Dutch the load is never tried, and install then only clears the slot, so the Dutch
    // source texts show through. The result is stored before the translator is moved away.
    const bool programLoaded = english && program->load(QStringLiteral(":/i18n/brokkel_en.qm"));
    install(programTexts(), std::move(program), programLoaded);
    auto qt = std::make_unique<QTranslator>();
    const bool qtLoaded = !english
        && qt->load(QLocale(QLocale::Dutch), QStringLiteral("qt"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // install stands first so that it also runs for English, where it removes Qt's Dutch
    // translator and returns false; `|| english` turns that into success.
    return install(qtTexts(), std::move(qt), qtLoaded) || english;
}

}  // namespace platform
