// A Qt translator that answers from the command line's English table.
#include "translations/share_with_qt.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstring>
#include <memory>

#include "translations/english.h"
#include "translations/marker.h"

namespace texts {

namespace {

// Asks usesEnglish() at every text, so that it follows the choice without
// being installed again; an empty answer leaves the Dutch text.
class TableTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (!usesEnglish() || context == nullptr || source == nullptr ||
            std::strcmp(context, BROKKEL_TEXT_CONTEXT) != 0)
            return {};
        return QString::fromStdString(texts::translate(source));
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

void shareWithQt() {
    static std::unique_ptr<TableTranslator> translator;
    if (QCoreApplication::instance() == nullptr) return;
    if (!translator) translator = std::make_unique<TableTranslator>();
    QCoreApplication::removeTranslator(translator.get());
    QCoreApplication::installTranslator(translator.get());
}

}  // namespace texts
