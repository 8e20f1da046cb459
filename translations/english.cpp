// The embedded English translation read through Qt's translator, for use
// without a QCoreApplication.
#include "translations/english.h"

#include "translations/marker.h"
#include "translations/marked_text.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace texts {

namespace {

std::unique_ptr<QTranslator>& english()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

void useEnglish(bool on)
{
    english().reset();
    if (!on)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/i18n/brokkel_en.qm")))
        english() = std::move(translator);
}

void shareWithQt()
{
    if (!english() || QCoreApplication::instance() == nullptr)
        return;
    QCoreApplication::removeTranslator(english().get());
    QCoreApplication::installTranslator(english().get());
}

std::string translate(const char* marked)
{
    if (english()) {
        const QString text = english()->translate(BROKKEL_TEXT_CONTEXT, marked);
        if (!text.isEmpty())
            return text.toStdString();
    }
    return marked;
}

std::string fill(std::string pattern, std::initializer_list<std::string> values)
{
    return filled(pattern, std::vector<std::string>(values));
}

std::string translate(const MarkedText& text)
{
    return rendered(text, [](const char* pattern) { return translate(pattern); });
}

bool namesEnglish(const std::string& value)
{
    return value.rfind("en", 0) == 0;
}

}  // namespace texts
