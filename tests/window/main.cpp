// Runs every registered window test class; fails when any of them fails.
#include "window_fixture.h"

#include "platform/language.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // As the program does: Qt's own dialogs and buttons in Dutch.
    platform::useLanguage(platform::Language::dutch);
    int failures = 0;
    for (const auto& make : window_test::registry()) {
        auto test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
