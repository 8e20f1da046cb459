// The embedded English translation read through Qt's translator, for use
// without a QCoreApplication.
#include "translations/english.h"

#include "translations/marker.h"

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

std::string translate(const char* marked)
{
    if (english()) {
        const QString text = english()->translate(BROKKEL_TEXT_CONTEXT, marked);
        if (!text.isEmpty())
            return text.toStdString();
    }
    return marked;
}

// One pass from left to right: a value that holds "%2" is never filled in
// again.
std::string fill(std::string pattern, std::initializer_list<std::string> values)
{
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t number = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '0') : 0;
        if (pattern[i] == '%' && number >= 1 && number <= values.size() && number <= 9) {
            result += values.begin()[number - 1];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

bool namesEnglish(const std::string& value)
{
    return value.rfind("en", 0) == 0;
}

}  // namespace texts
