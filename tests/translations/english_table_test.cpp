// The command line's English table against the compiled translation the
// window loads, the lookup's choice of language, and how its texts name the
// window's controls.
#include <gtest/gtest.h>

#include <QTranslator>

#include <regex>
#include <string>

#include "translations/english.h"
#include "translations/english_table.h"
#include "translations/marker.h"

namespace {

TEST(EnglishTable, everyTextHasTheEnglishOfTheCompiledTranslation) {
    QTranslator compiled;
    ASSERT_TRUE(compiled.load(QStringLiteral(":/i18n/brokkel_en.qm")));
    ASSERT_FALSE(texts::englishTexts().empty());
    texts::useEnglish(true);
    for (const texts::EnglishText& t : texts::englishTexts()) {
        const std::string dutch(t.dutch);
        EXPECT_EQ(compiled.translate(BROKKEL_TEXT_CONTEXT, dutch.c_str()).toStdString(), t.english) << dutch;
        EXPECT_EQ(texts::translate(dutch.c_str()), t.english) << dutch;
    }
    texts::useEnglish(false);
}

// english() answers in English whichever language translate() speaks.
TEST(EnglishTable, translateFollowsTheChoiceAndKeepsUnknownTexts) {
    struct Case {
        bool english;
        const char* marked;
        const char* shown;
    };
    const Case cases[] = {
        {true, "uniek", "unique"},
        {false, "uniek", "uniek"},
        {true, "geen tekst van het programma", "geen tekst van het programma"},
        {true, "", ""},
    };
    for (const Case& c : cases) {
        texts::useEnglish(c.english);
        EXPECT_EQ(texts::translate(c.marked), c.shown) << c.marked;
    }
    texts::useEnglish(false);
    EXPECT_EQ(texts::english("uniek"), "unique");
}

// The window's captions read "hint", "digits", "solve..": an English text
// that tells to click or tick a control names it as its caption reads,
// never by a name in capitals that no caption has.
TEST(EnglishTable, noTextTellsToClickAControlByANameInCapitals) {
    const std::regex capitals(R"(\b(click|tick|select)\s+[A-Z]{2,})");
    for (const texts::EnglishText& t : texts::englishTexts())
        EXPECT_FALSE(std::regex_search(std::string(t.english), capitals)) << t.english;
}

}  // namespace
